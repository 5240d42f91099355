// The western room's four walls, the open closet and the mirror close up.
#pragma once

#include "picture/erased.h"

namespace pictures {

// The window wall: wall clock at 12:50, television on its cabinet, window and curtain.
inline constexpr char WindowWall[] =
    "1L100050650050 L100050100400 L650050650400 L100400150400 "  // back wall, floor line
    "L340400650400 "
    "L000000100050 L750000650050 L000495100400 L750495650400 "  // ceiling and floor corners
    "C175115030 C175115026 L175115156104 L175115181102 "        // wall clock at 12:50
    "L215200195160 L255200275160 "                              // television: aerial
    "B170200320330 B183213283317 B295300308312 L295250308250 "  // television: case, screen, button, dials
    "L295262308262 "
    "B150330340420 L245335245415 B230360237380 B253360260380 "  // cabinet with two doors
    "B400090620300 B406096513294 B507096614294 L398306628306 "  // window: frame, two panes, sill
    "L338084628084 "                                            // curtain rail
    "L345088373195 L373195347318 L396088389195 L389195396318 "  // curtain, tied back
    "L347318372311 L372311396318 L360088379192 L380088384192 "
    "L378198362314 L385198384314 L371195391195 ";
// The grinning face of the commercial on the television screen.
inline constexpr char TvFace[] =
    "1L205255205283 L205283220300 L220300250300 L250300265283 "  // the face
    "L265283265255 "
    "L205255197233 L197233212245 L212245214224 L214224227242 "  // spiky hair
    "L227242235220 L235220243242 L243242256224 L256224258245 "
    "L258245273233 L273233265255 "
    "L212253226251 L244251258253 "                              // eyebrows
    "L213264219258 L219258225264 L245264251258 L251258257264 "  // eyes
    "L235262231274 L231274237274 "                              // nose
    "L215280255280 L215280223292 L223292247292 L247292255280 "  // grinning mouth and teeth
    "L225280225287 L235280235289 L245280245287 "
    "L205260198262 L198262205276 L265260272262 L272262265276 ";  // ears
// The closet wall: the closet with its two sliding panels; the last two boxes are the right panel's handle.
inline constexpr char ClosetWall[] =
    "1B100050650400 "                                           // back wall
    "L000000100050 L750000650050 L000495100400 L750495650400 "  // ceiling and floor corners
    "B130070460400 L295070295400 "                              // closet and the panels' meeting line
    "B150260165295 B155265160290 "                              // left panel's handle
    "B440260425295 B435265430290 ";                             // right panel's handle
// The right panel's handle taken away as the panel slides open.
inline constexpr char ClosetHandleErase[] = "0B440260425295 B435265430290 ";  // right panel's handle
// The right closet panel slid open: shelf, folded futon and pillow, lower compartment.
inline constexpr char OpenCloset[] =
    "1L295070308083 L460070447083 L308083447083 L308083308230 "  // upper compartment
    "L447083447230 "
    "B295298460306 "                                            // shelf board
    "L303306303390 L452306452390 L303390452390 "                // lower compartment
    "B302254457298 L302269457269 L302284457284 L302254310230 "  // folded futon
    "L457254449230 L310230376230 L424230449230 "
    "L380202420202 L420202428217 L428217420232 L420232380232 "  // pillow
    "L380232372217 L372217380202 ";
// A jagged tear across the pillow.
inline constexpr char PillowTear[] =
    "1L405210390220 L390220395230 L395230405225 L405225400220 "  // the tear
    "L400220405210 ";
// The yellow key on the futon.
inline constexpr char YellowKey[] =
    "1B375240380250 "                              // bow
    "L380245395235 L395235400240 L390240395245 ";  // shaft and bit
inline constexpr const char* YellowKeyErase = picture::Erased<YellowKey>;
// The mirror wall: standing mirror with a shelf unit beside it, and the sofa.
inline constexpr char MirrorWall[] =
    "1L100050650050 L100050100400 L650050650400 L100400150400 "  // back wall, floor line
    "L215400238400 L332400395400 L630400650400 "
    "L000000100050 L750000650050 L000495100400 L750495650400 "  // ceiling and floor corners
    "B150190215420 L150250215250 L150310215310 L150370215370 "  // shelf unit
    "B238085332395 B247094323386 L250395238425 L320395332425 "  // standing mirror on its stand
    "L230425340425 "
    "L262150298114 L266176314128 L272340312300 L262238276236 "  // glints and lettering on the glass
    "L281240294233 "
    "L405300405275 L405275410270 L410270615270 L615270620275 "  // sofa: back
    "L620275620300 "
    "L395360395305 L395305400300 L400300425300 L425300430305 "  // sofa: arms
    "L430305430360 L630360630305 L630305625300 L625300600300 "
    "L600300595305 L595305595360 "
    "L430335595335 B395360630405 L405405405418 L620405620418 ";  // sofa: seat, base and legs
// Close-up of the mirror glass with the lipstick lettering written mirror-wise.
inline constexpr char MirrorLettering[] =
    "1B690005745490 L680005680490 "                             // mirror frame's edge
    "L060110160010 L080130200010 L520470640350 L560480670370 "  // glints on the glass
    "L420120520020 L020470100390 "
    "L648150648330 L648150578150 L578150578240 L648240578240 "  // the lipstick digits, mirror-written
    "L560212500212 L500212500330 L560271500271 L560271560330 "
    "L560330500330 L482212422212 L482212482271 L482271422271 "
    "L422271422330 L482330422330 L404212344212 L404212404271 "
    "L404271344271 L344271344330 L404330344330 L326271286271 "
    "L268150268330 L268150206150 L268240219240 L268330206330 "
    "L188150188330 L188330133330 L115150115330 L050150115250 "
    "L089210050330 ";

// The door wall: the sliding door to the dining-kitchen and the farmhouse picture.
inline constexpr char DoorWallWest[] =
    "1L000000100050 L750000650050 L000495100400 L750495650400 "  // ceiling and floor corners
    "B100050650400 "                                             // back wall
    "B345190565400 L455190455400 "                               // sliding door and its leaves' meeting line
    "B360275365300 B550275555300 "                               // door handles
    "B190140276235 B198148268227 "                               // farmhouse picture: frame
    "L198175212183 L236183268168 L198215268215 "                 // hills and ground
    "L207215207192 L241215241192 L203192224170 L224170245192 "   // farmhouse
    "L203192245192 "
    "B211197218204 B225198232215 "                               // window and door
    "L257215257203 L250203257184 L257184264203 L250203264203 ";  // tree
// The right-hand panel's handle taken away as the panel slides open.
inline constexpr char WestDoorHandleErase[] = "0B550275555300 ";  // right-hand panel's handle
// The dining-kitchen through the opened panel: its far wall in perspective
// and a chair.
inline constexpr char WestDoorOpening[] =
    "1B455215520355 L520215565190 L520355565380 "  // far wall and its corners
    "B495285500365 B455350495355 B455330495335 "   // a chair from the side: its back post and three bars
    "B455310495315 ";
}  // namespace pictures
