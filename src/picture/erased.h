// Erase strings made from the drawings they take away, when the program is
// compiled: the same bytes with the colour character "0", so that a detail
// and its eraser cannot drift apart.
//
//   inline constexpr char Knife[] = "1L400450425430 ...";
//   inline constexpr const char* KnifeErase = picture::Erased<Knife>;
#pragma once

#include <cstddef>

namespace picture {

// Never defined: reached only when an eraser is asked of something that is
// not a drawing in the foreground, which stops the compiler there.
void ErasedNeedsADrawingInTheForeground();

template <std::size_t N>
struct PictureBytes {
    char text[N];
};

// `drawing` in the background colour.
template <std::size_t N>
consteval PictureBytes<N> InBackground(const char (&drawing)[N]) {
    if (N < 2 || drawing[0] != '1') ErasedNeedsADrawingInTheForeground();
    PictureBytes<N> erase{};
    for (std::size_t i = 0; i < N; ++i) erase.text[i] = drawing[i];
    erase.text[0] = '0';
    return erase;
}

template <const auto& Drawing>
inline constexpr auto kInBackground = InBackground(Drawing);

// The eraser of a drawing, as a picture string that lives as long as the
// program.
template <const auto& Drawing>
inline constexpr const char* Erased = kInBackground<Drawing>.text;

}  // namespace picture
