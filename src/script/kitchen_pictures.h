// Dining-kitchen: the door wall, the kitchen wall and the refrigerator.
#pragma once

namespace pictures {

inline constexpr char DoorWall[] = "1";
inline constexpr char DoorOpening[] = "1";
inline constexpr char KitchenWall[] = "1";
inline constexpr char OpenIcebox[] = "1";
inline constexpr char Cake[] = "1";
inline constexpr char CakeErase[] = "1";
inline constexpr char BlueKeyOnShelf[] = "1";

}  // namespace pictures
