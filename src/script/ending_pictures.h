// The money in the picture book, and the closing word.
#pragma once

namespace pictures {

inline constexpr char PictureBook[] = "1";
inline constexpr char Fin[] = "1";

}  // namespace pictures
