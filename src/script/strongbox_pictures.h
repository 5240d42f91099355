// Western room: the door wall with its framed picture, and the strongbox.
#pragma once

namespace pictures {

inline constexpr char DoorWallWest[] = "1";
inline constexpr char FrameErase[] = "1";
inline constexpr char FrameMoved[] = "1";
inline constexpr char StrongboxFront[] = "1";
inline constexpr char StrongboxOpen[] = "1";

}  // namespace pictures
