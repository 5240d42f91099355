// The strongbox behind the framed picture of the western room's door wall.
#pragma once

namespace pictures {

// The farmhouse picture, taken off the wall.
inline constexpr char FrameErase[] =
    "0B190140276235 B198148268227 "                             // frame
    "L198175212183 L236183268168 L198215268215 "                // hills and ground
    "L207215207192 L241215241192 L203192224170 L224170245192 "  // farmhouse
    "L203192245192 "
    "B211197218204 B225198232215 "                               // window and door
    "L257215257203 L250203257184 L257184264203 L250203264203 ";  // tree
// The farmhouse picture pushed aside to the right.
inline constexpr char FrameMoved[] =
    "1B250140336235 B258148328227 "                             // frame
    "L258175272183 L296183328168 L258215328215 "                // hills and ground
    "L267215267192 L301215301192 L263192284170 L284170305192 "  // farmhouse
    "L263192305192 "
    "B271197278204 B285198292215 "                               // window and door
    "L317215317203 L310203317184 L317184324203 L310203324203 ";  // tree
// The strongbox in the wall where the picture hung: a box within a box and
// the lock.
inline constexpr char Strongbox[] =
    "1B190165245220 B195170245215 "  // body and door
    "C205195005 ";                   // lock
// The strongbox from close by: frame, side, dial and three keyholes.
inline constexpr char StrongboxFront[] =
    "1B110040470465 B130060450445 "                       // front and door
    "L470040560090 L470465560425 L560090560425 "          // side in perspective
    "C290190065 C290190020 L308198347214 L298208314247 "  // dial
    "L282208266247 L272198233214 L272182233166 L282172266133 "
    "L298172314133 L308182347166 "
    "L283110297110 L297110290122 L290122283110 "                // the dial's mark
    "B150210162300 L140222150222 L140288150288 "                // handle
    "B215333365377 "                                            // keyhole plate
    "L237355234350 L234350237345 L237345243345 L243345246350 "  // left keyhole
    "L246350243355 L237355235366 L243355245366 L235366245366 "
    "L287355284350 L284350287345 L287345293345 L293345296350 "  // middle keyhole
    "L296350293355 L287355285366 L293355295366 L285366295366 "
    "L337355334350 L334350337345 L337345343345 L343345346350 "  // right keyhole
    "L346350343355 L337355335366 L343355345366 L335366345366 ";
// The open strongbox with the memo of the phone number inside.
inline constexpr char StrongboxOpen[] =
    "1B130060450445 "                                           // front
    "L230100390100 L390100390292 L390292230292 L230292230100 "  // inside, in perspective
    "L130060230100 L450060390100 L450445390292 L130445230292 "
    "L450060600025 L450445600485 L600025600485 "                // door swung open
    "L175428432428 L432428397330 L397330228330 L228330175428 "  // the memo
    "L222360222398 L240360240398 L222360240360 L222379240379 "  // the number on the memo
    "L222398240398 L249360249398 L258360258379 L258379276379 "
    "L276360276398 L283379293379 L300360318360 L300360300379 "
    "L300379318379 L318360318398 B325360343398 B350360368398 "
    "L375360393360 L393360393379 L393379375379 L375379375398 "
    "L375398393398 ";

// The three keys, one shape set 50 units apart, each standing slantwise in
// its keyhole of the close-up: a bow of four lines and a shaft.
inline constexpr char RedKeyTurned[] =
    "1L185400195385 L195385215405 L215405210420 L210420185400 "  // bow
    "L205395240355 ";                                            // shaft, into the left keyhole
inline constexpr char BlueKeyTurned[] =
    "1L235400245385 L245385265405 L265405260420 L260420235400 "  // bow
    "L255395290355 ";                                            // shaft, into the middle keyhole
inline constexpr char YellowKeyTurned[] =
    "1L285400295385 L295385315405 L315405310420 L310420285400 "  // bow
    "L305395340355 ";                                            // shaft, into the right keyhole
}  // namespace pictures
