// Western room: the window wall, the closet wall and the mirror wall.
#pragma once

namespace pictures {

inline constexpr char WindowWall[] = "1";
inline constexpr char TvFace[] = "1";
inline constexpr char ClosetWall[] = "1";
inline constexpr char OpenCloset[] = "1";
inline constexpr char MirrorWall[] = "1";
inline constexpr char MirrorLettering[] = "1";

}  // namespace pictures
