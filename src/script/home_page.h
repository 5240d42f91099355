// Where the game lives and who to write to.
#pragma once

namespace script {

inline constexpr char kHomePage[] = "https://divudovud.example.org/";
inline constexpr char kContact[] = "divudovud@example.org";

}  // namespace script
