// The dining-kitchen's four walls and the refrigerator.
#pragma once

#include "picture/erased.h"

namespace pictures {

// The door wall: sliding door to the western room, wall calendar.
inline constexpr char DoorWall[] =
    "1B100050650400 "                                           // back wall
    "L000000100050 L750000650050 L000495100400 L750495650400 "  // ceiling and floor corners
    "B190110450400 B200120440400 L320120320400 "                // sliding door: frame, two leaves
    "B210275215300 B425275430300 "                              // door handles
    "L485115535095 L535095585115 "                              // calendar: its hanging cord
    "B475115595285 B485125585200 L485185585185 L530185585150 "  // calendar: sheet, picture of a hillside
    "L523239527235 L527235527255 L533235543235 L543235537255 "  // calendar: the marked day
    "B519230549260 "
    "C505165005";  // calendar: the sun of its picture
// The next room through the opened left leaf.
inline constexpr char DoorOpening[] =
    "1L200120235160 L200400235350 L235160235350 L235160320160 "  // the western room through the opening
    "L235350320350 "
    "C265200012 L265200265192 L265200271200 "      // its clock
    "B270262320315 B277268320309 B255315320350 ";  // its television on the cabinet
// The left leaf's handle taken away as the leaf slides open.
inline constexpr char DoorHandleErase[] = "0B210275215300 ";  // left leaf's handle
// The kitchen wall: refrigerator, cooker, sink cabinets.
inline constexpr char KitchenWall[] =
    "1L000000100050 L750000650050 L000495100400 L750495650400 "  // ceiling and floor corners
    "L100050650050 L100050100400 L650050650400 L100400240400 "   // back wall, floor line
    "L610400650400 "
    "B240185345425 L240270345270 B325215335255 L330215330255 "  // refrigerator: body, two doors, two handles
    "B325300335340 L330300330340 "
    "L395050395150 L440050440150 L385150450150 L385150370200 "  // range hood
    "L450150465200 L370200465200 L372192463192 "
    "B495130585215 L540130540215 L495172585172 "       // window
    "C395281005 C417281005 C439281005 L395281395276 "  // cooker: three knobs
    "L417281417276 L439281439276 "
    "B375270460292 L378255457255 L375270378255 L460270457255 "  // cooker: body
    "C400263005 C435263005 "                                    // cooker: two burners
    "B345295610425 L348283375283 L460283586283 L610295586283 "  // sink cabinets: body, worktop, doors, handles
    "L345302610302 L345418610418 L480302480418 L410302410418 "
    "L414302414418 B355370360385 L545302545418 B535320540345 "
    "B550320555345 "
    "L495293575293 L499287571287 L495293499287 L575293571287 "   // sink basin
    "L535283535255 L535255556255 L556255556263 L535262545258 ";  // tap
// The sink door's handle, while the door still hangs.
inline constexpr char SinkHandle[] = "1B465370470385 ";  // sink door's handle
inline constexpr const char* SinkHandleErase = picture::Erased<SinkHandle>;
// The sink door lying flat on the floor in front of the cabinet.
inline constexpr char SinkDoorOnFloor[] = "1L440445505435 L505435520460 L520460455470 L455470440445 ";  // the door
// The fruit knife beside the sink door on the floor.
inline constexpr char Knife[] =
    "1L400450425430 L425430425435 L425435410455 L410455400450 "  // blade
    "L400450385460 L385460390465 L390465405450 ";                // handle
inline constexpr const char* KnifeErase = picture::Erased<Knife>;
// Where the refrigerator's lower door swings open: what the open door hides.
inline constexpr char IceboxDoorErase[] =
    "0B325300335340 L330300330340 "                // the closed lower door's handle
    "L240270240425 L240425250425 L200400240400 ";  // left edge, bottom edge, floor line where the door will stand
// The refrigerator's lower door open, shelves inside.
inline constexpr char OpenIcebox[] =
    "1L250270250425 L250270215283 L250425215484 L240270200283 "  // lower door swung open
    "B200283215484 "
    "L250313215339 L250366215408 "                              // door shelves
    "B250275335415 L264275264380 L250317335317 L264307335307 "  // inside: walls and shelves
    "L250317264307 L250357335357 L264342335342 L250357264342 "
    "B253380332412 B280390305395 ";  // vegetable drawer
// The cheesecake on its plate on the middle shelf.
inline constexpr char Cake[] =
    "1L276339281335 L281335315335 L315335320339 L320339315342 "  // top of the cake
    "L315342281342 L281342276339 "
    "L276339276353 L320339320353 "                              // sides
    "L266353274357 L274357322357 L322357330353 L266353330353 "  // plate
    "L276349320349 ";                                           // the cake's base
// The cake taken away (its plate's front stays on the shelf edge).
inline constexpr char CakeErase[] =
    "0L276339281335 L281335315335 L315335320339 L320339315342 "  // top of the cake
    "L315342281342 L281342276339 "
    "L276339276353 L320339320353 "                // sides
    "L266353274357 L322357330353 L266353330353 "  // plate, less its front
    "L276349320349 ";                             // the cake's base
// The blue key on the shelf, and the shelf edges mended.
inline constexpr char BlueKeyOnShelf[] =
    "1L285355290350 L290350305350 L305350305355 L305355310355 "  // the blue key
    "L310355310345 L310345305345 L305345305350 L290355295350 "
    "L264342335342 L250357335357 ";  // shelf edges mended
// The blue key taken off the shelf (the shelf edges stay).
inline constexpr char BlueKeyErase[] =
    "0L285355290350 L290350305350 L305350305355 L305355310355 "  // the blue key
    "L310355310345 L310345305345 L305345305350 L290355295350 ";

// The front door at the end of its recessed entry, the low bookcase and the cordless telephone on it.
inline constexpr char EntranceWall[] =
    "1L000000100050 L750000650050 L000495100400 L750495650400 "  // ceiling and floor corners
    "L100050650050 L100050100400 L650050650400 L100400432400 "   // back wall, floor line
    "L640400650400 "
    "B150100320400 L150100195120 L150400195360 "                // entry recess
    "B195120320360 "                                            // front door
    "C213245008 C213222005 C262160005 "                         // knob, lock and spyhole
    "B232290288304 L238297282297 "                              // letter slot
    "B440250640420 L440250432240 L432240560240 L605240620240 "  // bookcase: front, top and side
    "L640250620240 L432240432400 L432400440420 "
    "B448258632332 B448340632410 "                              // bookcase: two shelves
    "B560236605246 B568165597236 B572172593186 B572196577202 "  // telephone: base, handset, keys, aerial
    "B580196585202 B588196593202 B572207577213 B580207585213 "
    "B588207593213 L592165592140 L576176589176 "
    "B450272468332 B468266486332 B486278502332 B502290548332 "  // books on the upper shelf
    "L508302542302 B548270566332 B566276582332 L598332612328 "
    "L612328596276 L596276582280 L582280598332 "
    "B450356470410 B470350488410 B488362510410 B510352528410 "  // books on the lower shelf
    "L528358548358 L548350548410 L548350570350 L570350570410 "
    "L570364588364 L588354588410 L588354608354 L608354608410";
// The desk with the computer (screen dark), the mouse and the pedestal of three drawers.
inline constexpr char DeskWall[] =
    "1L000000100050 L750000650050 L000495100400 L750495650400 "  // ceiling and floor corners
    "L100050650050 L100050100400 L650050650400 L100400160400 "   // back wall, floor line
    "L172400188400 L194400433400 L555400650400 "
    "B150285560295 L185255200255 L356255530255 L150285185255 "  // desk top
    "L560285530255 "
    "B160295172425 L188295188400 L194295194400 "                // left leg
    "B440295555425 L440338555338 L440381555381 B487313507320 "  // pedestal of three drawers
    "B487356507363 B487399507406 "
    "L433295433400 L433400440425 "                              // pedestal side
    "B200125350274 B215137335222 B290240330245 B220245228253 "  // computer: case, screen, slot, button, side
    "L350125356133 L356133356268 L356268350274 L200262350262 "
    "B400265426282 L400272426272 L413265413272 "                // mouse
    "L413265408257 L408257390262 L390262376256 L376256366262 "  // mouse cable
    "L366262356258 ";
}  // namespace pictures
