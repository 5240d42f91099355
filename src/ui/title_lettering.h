// The title lettering of the start screen.
#pragma once

namespace pictures {

inline constexpr char Title1[] = "1";
inline constexpr char Title2[] = "1";
inline constexpr char Title3[] = "1";

}  // namespace pictures
