// The computer's screen once it runs, and the drawer it unlocks.
#pragma once

#include "picture/erased.h"

namespace pictures {

// The running computer's screen: INPUT above PASS.
inline constexpr char ScreenText[] =
    "1L235152235172 L242172242152 L242152256172 L256172256152 "  // INPUT
    "L262172262152 L262152276152 L276152276162 L276162262162 "
    "L282152282172 L282172296172 L296172296152 L302152316152 "
    "L309152309172 "
    "L238207238187 L238187252187 L252187252197 L252197238197 "  // PASS
    "L258207262187 L262187268187 L268187272207 L260199270199 "
    "L292187278187 L278187278197 L278197292197 L292197292207 "
    "L292207278207 L312187298187 L298187298197 L298197312197 "
    "L312197312207 L312207298207 ";
// The desk from close by: the edge of its top across the picture, a leg and
// the drawer pulled out below it.
inline constexpr char DeskCloseUp[] =
    "1L690260550000 B000260690275 "                              // the desk top and its front edge
    "L590275700450 B700450350500 L350450250275 "                 // the drawer pulled out: its sides and front
    "B235275250500 L250440280500 L600450485275 L140275140500 ";  // a leg, the drawer's inner edges
// The red key lying in the drawer.
inline constexpr char RedKey[] =
    "1B370345400375 "                              // bow
    "L400360475360 L475360485375 L450360460375 ";  // shaft and bit
inline constexpr const char* RedKeyErase = picture::Erased<RedKey>;

}  // namespace pictures
