// The game's pictures, read as primitive lists and rendered into the
// picture area's image at both layout sizes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "engine/advlib.h"
#include "picture/picture.h"
#include "picture/picture_list.h"
#include "script/dining_kitchen_pictures.h"
#include "script/ending_pictures.h"
#include "script/phone_and_pc_pictures.h"
#include "script/tour.h"
#include "script/strongbox_pictures.h"
#include "script/western_room_pictures.h"
#include "ui/image_platform.h"
#include "ui/title_lettering.h"
#include "quoted_pictures.h"

using advlib::Primitive;
using advlib::ReadPicture;

namespace {

// The short pictures the scenes draw as literals.
using namespace quoted;

// ---------------------------------------------------------------------------
// Primitive lists.

struct Layer {
    // Taken from the first character of the picture string: '1' draws in the foreground colour,
    // '0' erases by drawing in the background colour.
    bool foreground;
    std::vector<Primitive> primitives;
};

// Goes through the same ReadPicture that the counts and structure tests use, so the first
// character of the string must be the colour digit. Callers that want a bare primitive have to put
// a "1" in front of it.
Layer Read(const std::string& picture) {
    const advlib::PictureText text = ReadPicture(picture);
    return {text.foreground, text.primitives};
}

std::vector<Layer> ReadAll(const std::vector<std::string>& pictures) {
    std::vector<Layer> out;
    for (const auto& p : pictures) out.push_back(Read(p));
    return out;
}

// Rounds a stored float back to a whole number so that primitives can be compared exactly. Fields
// hold ten times the digits in the string: "275" is held as 2750.
int Field(const Primitive& p, int i) { return static_cast<int>(std::lround(p.field[i])); }

// Compares the four fields in order, so a line with its two ends swapped is not the same
// primitive. For a circle the unused fourth field counts too, which is why RecordingPlatform
// stores 0 there.
bool Same(const Primitive& a, const Primitive& b) {
    if (a.kind != b.kind) return false;
    for (int i = 0; i < 4; ++i) {
        if (Field(a, i) != Field(b, i)) return false;
    }
    return true;
}

// Writes a primitive back in the notation it was read from, dividing each field by ten: a box with
// the fields 2100, 2750, 2150, 3000 gives "B210275215300". A circle has three fields and takes 10
// characters, a line or box has four and takes 13. No separator is added here; callers append the
// blank.
std::string Text(const Primitive& p) {
    char buf[64];
    if (p.kind == 'C') {
        std::snprintf(buf, sizeof buf, "C%03d%03d%03d", Field(p, 0) / 10, Field(p, 1) / 10, Field(p, 2) / 10);
    } else {
        std::snprintf(buf, sizeof buf, "%c%03d%03d%03d%03d", p.kind, Field(p, 0) / 10, Field(p, 1) / 10,
                      Field(p, 2) / 10, Field(p, 3) / 10);
    }
    return buf;
}

// The picture string with one blank after every primitive.
std::string Text(bool foreground, const std::vector<Primitive>& primitives) {
    std::string s = foreground ? "1" : "0";
    for (const auto& p : primitives) s += Text(p) + " ";
    return s;
}

// Like the two-argument Text but without the colour digit, for failure messages about lists that
// have no colour of their own.
std::string Describe(const std::vector<Primitive>& primitives) {
    std::string s;
    for (const auto& p : primitives) s += Text(p) + " ";
    return s;
}

// Takes coordinates in field units, ten times the digits in a picture string, because Edges and
// Subtract feed it values that come from Field.
Primitive Line(int x1, int y1, int x2, int y2) {
    return {'L', {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2)}};
}

// A line of no length passes as well, since both comparisons hold for it. Boxes and circles never
// do, so Subtract refuses them.
bool AxisParallelLine(const Primitive& p) {
    return p.kind == 'L' && (Field(p, 0) == Field(p, 2) || Field(p, 1) == Field(p, 3));
}

// The four edges of a box, in the order the picture area draws them.
std::vector<Primitive> Edges(const Primitive& box) {
    // The edges run round the box from its first corner: with B240185345425 the first goes from x
    // 240 to 345 at y 185, then down to y 425, back to x 240, and up again. Subtract keeps the
    // direction of the line it cuts, so the direction given here carries over to the pieces that
    // Without renders.
    const int x1 = Field(box, 0), y1 = Field(box, 1), x2 = Field(box, 2), y2 = Field(box, 3);
    return {Line(x1, y1, x2, y1), Line(x2, y1, x2, y2), Line(x2, y2, x1, y2), Line(x1, y2, x1, y1)};
}

// If the axis-parallel line `part` is a stretch of the axis-parallel line
// `whole`, the pieces of `whole` left when `part` is taken away (each
// running the way `whole` runs; the pieces keep the end points they share
// with `part`).
bool Subtract(const Primitive& whole, const Primitive& part, std::vector<Primitive>& rest) {
    // Returns false with `rest` untouched when `part` is no stretch of `whole`. On success `rest`
    // holds up to two pieces: taking 240 to 345 out of a horizontal line from 100 to 400 leaves
    // 100 to 240 and 345 to 400.
    if (!AxisParallelLine(whole) || !AxisParallelLine(part)) return false;
    const int wx1 = Field(whole, 0), wy1 = Field(whole, 1), wx2 = Field(whole, 2), wy2 = Field(whole, 3);
    const int px1 = Field(part, 0), py1 = Field(part, 1), px2 = Field(part, 2), py2 = Field(part, 3);
    // A line of no length has equal x and equal y, and the second condition makes it count as
    // horizontal. Such a point is therefore never found on a vertical line.
    const bool vertical = wx1 == wx2 && wy1 != wy2;
    const bool partVertical = px1 == px2 && py1 != py2;
    if (vertical != partVertical) return false;
    // Along the line: t; across: the fixed coordinate.
    const int across = vertical ? wx1 : wy1;
    // Both lines now run the same way, so they lie on one another only if they share the fixed
    // coordinate: x for vertical lines, y for horizontal ones.
    if ((vertical ? px1 : py1) != across || (vertical ? px2 : py2) != across) return false;
    const int w1 = vertical ? wy1 : wx1, w2 = vertical ? wy2 : wx2;
    // Sorting the ends lets the containment test ignore which way either line was drawn. The
    // original order stays in w1 and w2, where it decides the direction of the pieces.
    const int lo = std::min(w1, w2), hi = std::max(w1, w2);
    const int p1 = std::min(vertical ? py1 : px1, vertical ? py2 : px2);
    const int p2 = std::max(vertical ? py1 : px1, vertical ? py2 : px2);
    // `part` has to lie wholly inside `whole`, though it may touch either end. A line that
    // overlaps but sticks out is refused, since erasing it would also touch pixels that `whole`
    // never drew.
    if (p1 < lo || p2 > hi) return false;
    auto make = [&](int a, int b) { return vertical ? Line(across, a, across, b) : Line(a, across, b, across); };
    rest.clear();
    // Pieces are listed in the order and direction in which `whole` is drawn. For a line from 400
    // down to 100 with 240 to 345 removed, they are 400 to 345 and then 240 to 100.
    if (w1 <= w2) {
        // The comparison is strict, so a part that reaches the end of the line leaves no piece of
        // zero length there. When `part` covers the whole line, `rest` ends up empty and the
        // result is still true.
        if (lo < p1) rest.push_back(make(lo, p1));
        if (p2 < hi) rest.push_back(make(p2, hi));
    } else {
        if (p2 < hi) rest.push_back(make(hi, p2));
        if (lo < p1) rest.push_back(make(p1, lo));
    }
    return true;
}

// Whether `erased` lies on `drawn`: the same primitive, or (where stretches
// are allowed) an axis-parallel stretch of a line or of a box edge.
bool LiesOn(const Primitive& erased, const Primitive& drawn, bool stretches) {
    // An identical primitive is accepted for any kind, and it is the only way a box or circle can
    // match. Stretches apply to erased lines alone, because Subtract refuses anything else.
    if (Same(erased, drawn)) return true;
    if (!stretches) return false;
    // Subtract needs somewhere to put the pieces, but here just its yes or no matters.
    std::vector<Primitive> rest;
    if (drawn.kind == 'L') return Subtract(drawn, erased, rest);
    if (drawn.kind == 'B') {
        // A stretch must fit on a single edge; the four edges are tried one by one.
        for (const auto& edge : Edges(drawn)) {
            if (Subtract(edge, erased, rest)) return true;
        }
    }
    return false;
}

// The picture as it should look once `erase` has been drawn over `below`:
// each erased primitive taken out of the latest foreground layer that draws
// it, or cut out of the line or box edge it is a stretch of.  Primitives
// that nothing below draws are reported in `missing`.
std::vector<Layer> Without(std::vector<Layer> below, const Layer& erase, std::string& missing) {
    // Each erased primitive removes one occurrence. The whole-primitive search runs through all
    // foreground layers before any line is cut, so an exact match in an early layer wins over a
    // longer line in a later one. `below` is a copy, so the caller's layers stay as they are.
    for (const auto& e : erase.primitives) {
        bool done = false;
        for (auto layer = below.rbegin(); layer != below.rend() && !done; ++layer) {
            // Earlier erasures in `below` stay in the list as background layers. They are no
            // candidates for removal, but Render still draws them in their place.
            if (!layer->foreground) continue;
            auto& prims = layer->primitives;
            for (auto it = prims.begin(); it != prims.end(); ++it) {
                if (Same(*it, e)) {
                    // Erasing invalidates the iterator, so the search must leave the loop at once;
                    // `done` then stops the loop over the layers and skips the cutting pass.
                    prims.erase(it);
                    done = true;
                    break;
                }
            }
        }
        for (auto layer = below.rbegin(); layer != below.rend() && !done; ++layer) {
            if (!layer->foreground) continue;
            auto& prims = layer->primitives;
            for (std::size_t i = 0; i < prims.size() && !done; ++i) {
                // A box is treated as its four edges so that a stretch of one edge can be cut out.
                // Cutting the middle of an edge turns the box into five lines: three whole edges
                // and two pieces. Later erased primitives can then cut those lines further, which
                // is how one erasure takes stretches from two edges of the same box.
                std::vector<Primitive> pieces = prims[i].kind == 'B' ? Edges(prims[i]) : std::vector<Primitive>{prims[i]};
                for (std::size_t k = 0; k < pieces.size(); ++k) {
                    std::vector<Primitive> rest;
                    if (!Subtract(pieces[k], e, rest)) continue;
                    // The edge that was cut gives way to what is left of it at the same index, so
                    // the order of drawing is kept.
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(k));
                    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(k), rest.begin(), rest.end());
                    // The original primitive is replaced in its own position by its remaining
                    // pieces. Both vectors have changed by now, so the `break` and `done` end the
                    // search before another index is used.
                    prims.erase(prims.begin() + static_cast<std::ptrdiff_t>(i));
                    prims.insert(prims.begin() + static_cast<std::ptrdiff_t>(i), pieces.begin(), pieces.end());
                    done = true;
                    break;
                }
            }
        }
        // Nothing below matched, either whole or as a stretch. The text is collected rather than
        // asserted, so each test decides what an unmatched primitive means.
        if (!done) missing += Text(e) + " ";
    }
    return below;
}

// ---------------------------------------------------------------------------
// Rendering.

QImage Render(const std::vector<Layer>& layers, bool normal) {
    // Draws primitives straight onto the platform without advlib::DrawPicture, giving the tests an
    // expected image that does not depend on the renderer. Layers must come in drawing order,
    // since a background layer paints over what came before it.
    ImagePlatform window(normal);
    for (const auto& layer : layers) {
        // The colour is chosen once per layer, matching the single colour of a picture string.
        const advlib::Colour c = layer.foreground ? window.ForeColour() : window.BackColour();
        for (const auto& p : layer.primitives) {
            const float* f = p.field;
            if (p.kind == 'L') window.DrawLine(f[0], f[1], f[2], f[3], c);
            if (p.kind == 'B') window.DrawBox(f[0], f[1], f[2], f[3], c);
            if (p.kind == 'C') window.DrawCircle(f[0], f[1], f[2], c);
        }
    }
    return window.picture.Image();
}

// Through the renderer itself.
QImage Draw(const std::vector<std::string>& pictures, bool normal) {
    ImagePlatform window(normal);
    // The renderer draws to whichever platform is set, so the window has to be installed before
    // the first picture. It is a local object and must be taken out again before the function
    // returns, or the library would keep a pointer to a destroyed window.
    advlib::SetPlatform(&window);
    for (const auto& p : pictures) advlib::DrawPicture(p);
    advlib::SetPlatform(nullptr);
    return window.picture.Image();
}

// Masks off the alpha byte, so any pixel that is not pure black counts as lit, whatever its
// colour.
bool Lit(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) != 0; }

int LitCount(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += Lit(image, x, y);
    return n;
}

// Splits the differences between two images by direction, because they mean different things: a
// stray pixel is a remnant of the erased detail, a cut one is damage to something that should have
// stayed.
struct Comparison {
    int stray = 0;         // lit in the actual image, dark in the expected one
    int cutElsewhere = 0;  // dark in the actual image, lit in the expected one, off the detail
    // Coordinates of the first eight pixels of each kind, for the failure message; the counts go
    // on beyond eight.
    std::string where, cutWhere;
};

// `detail` is what was meant to be erased: a pixel that the erasure takes
// from a crossing primitive is one of its pixels.
Comparison Compare(const QImage& actual, const QImage& expected, const QImage& detail) {
    // All three images are read at the same coordinates, so they must have the same size. Callers
    // ensure this by rendering them with the same `normal` flag.
    Comparison c;
    auto at = [](int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ") "; };
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const bool a = Lit(actual, x, y), e = Lit(expected, x, y);
            // The increment is the last step of the condition, so it happens just for pixels that
            // are lit but should be dark. From the ninth on the count still rises but the position
            // is no longer listed.
            if (a && !e && ++c.stray <= 8) c.where += at(x, y);
            // A dark pixel that should be lit is forgiven if it belongs to the detail: where
            // another line crosses the erased shape, the erasure takes the shared pixel with it.
            if (!a && e && !Lit(detail, x, y) && ++c.cutElsewhere <= 8) c.cutWhere += at(x, y);
        }
    }
    return c;
}

// Pixels lit in `before` and dark in `after`.
int Removed(const QImage& before, const QImage& after) {
    // Tests use this to prove that a detail was visible at all; without that, an erasure check
    // could pass on a picture where there was nothing to see.
    int n = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) n += Lit(before, x, y) && !Lit(after, x, y);
    return n;
}

// ---------------------------------------------------------------------------
// Playing.

void PlayAll(const std::vector<std::string>& steps) {
    // An unknown step fails the test but the remaining steps are still played, so one run reports
    // each misspelt step.
    for (const auto& s : steps) EXPECT_TRUE(script::PlayStep(s)) << "unknown step " << s;
}

// ---------------------------------------------------------------------------
// 1. What each drawn picture is made of.

struct CountCase {
    // Doubles as the test name through the name generator, so it may hold only letters, digits and
    // underscores and must be unique in the table.
    const char* name;
    const char* picture;
    int lines, boxes, circles;
    // Expected first character of the string: '1' for a drawing, '0' for an eraser.
    char colour;
};

// Columns after the picture are lines, boxes, circles and the colour digit. Some rows depend on
// each other: CakeErase has one line fewer than Cake, and FrameErase and FrameMoved have the same
// 12 lines and 4 boxes, the 16 primitives that the frame tests below cut from the end of
// DoorWallWest.
const CountCase kCounts[] = {
    {"DoorWall", pictures::DoorWall, 13, 8, 1, '1'},
    {"DoorOpening", pictures::DoorOpening, 7, 3, 1, '1'},
    {"KitchenWall", pictures::KitchenWall, 44, 9, 5, '1'},
    {"OpenIcebox", pictures::OpenIcebox, 13, 4, 0, '1'},
    {"Cake", pictures::Cake, 13, 0, 0, '1'},
    {"CakeErase", pictures::CakeErase, 12, 0, 0, '0'},
    {"BlueKeyOnShelf", pictures::BlueKeyOnShelf, 10, 0, 0, '1'},
    {"EntranceWall", pictures::EntranceWall, 33, 25, 3, '1'},
    {"DeskWall", pictures::DeskWall, 32, 11, 0, '1'},
    {"ScreenText", pictures::ScreenText, 31, 0, 0, '1'},
    {"WindowWall", pictures::WindowWall, 29, 9, 2, '1'},
    {"TvFace", pictures::TvFace, 34, 0, 0, '1'},
    {"ClosetWall", pictures::ClosetWall, 5, 6, 0, '1'},
    {"OpenCloset", pictures::OpenCloset, 20, 2, 0, '1'},
    {"DoorWallWest", pictures::DoorWallWest, 17, 8, 0, '1'},
    {"FrameErase", pictures::FrameErase, 12, 4, 0, '0'},
    {"FrameMoved", pictures::FrameMoved, 12, 4, 0, '1'},
    {"StrongboxFront", pictures::StrongboxFront, 40, 4, 2, '1'},
    {"StrongboxOpen", pictures::StrongboxOpen, 34, 3, 0, '1'},
    {"MirrorWall", pictures::MirrorWall, 40, 4, 0, '1'},
    {"MirrorLettering", pictures::MirrorLettering, 36, 1, 0, '1'},
    {"PictureBook", pictures::PictureBook, 47, 0, 7, '1'},
    {"Fin", pictures::Fin, 31, 0, 1, '1'},
    {"Title1", pictures::Title1, 36, 0, 0, '1'},
    {"Title2", pictures::Title2, 39, 0, 0, '1'},
    {"Title3", pictures::Title3, 42, 1, 0, '1'},
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class PictureCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(PictureCounts, HaveTheirLinesBoxesAndCircles) {
    const CountCase& c = GetParam();
    const auto text = ReadPicture(c.picture);
    int lines = 0, boxes = 0, circles = 0;
    for (const auto& p : text.primitives) {
        // Each comparison adds 0 or 1, so a primitive of some other kind would raise none of the
        // three counts.
        lines += p.kind == 'L';
        boxes += p.kind == 'B';
        circles += p.kind == 'C';
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(circles, c.circles);
    // Stops an empty string here, before its first character is compared with the expected colour.
    ASSERT_FALSE(std::string(c.picture).empty());
    EXPECT_EQ(c.picture[0], c.colour);
}

INSTANTIATE_TEST_SUITE_P(Table, PictureCounts, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

// Every picture in the list of named pictures.
class NamedPictures : public ::testing::TestWithParam<advlib::NamedPicture> {};

// Strictly well formed: three decimal digits to a field, within the area's
// ranges; exactly one blank after each primitive, the last one's optional;
// nothing after the last primitive; and the renderer reads every primitive.
TEST_P(NamedPictures, AreWellFormed) {
    // Walks the string by itself instead of trusting the reader, and compares the two counts at
    // the end. The loop stops at the first primitive with a problem, whose text then appears in
    // the failure message. The colour digit at index 0 is skipped.
    const std::string s = GetParam().text;
    std::size_t i = 1;  // index of the next letter
    int primitives = 0;
    std::string problem;
    while (i < s.size() && problem.empty()) {
        const char letter = s[i];
        // Zero fields marks a character that starts no primitive. A second blank in a row ends up
        // here too, because the loop steps over exactly one.
        const int fields = letter == 'C' ? 3 : (letter == 'L' || letter == 'B') ? 4 : 0;
        if (fields == 0) {
            problem = "no primitive letter at index " + std::to_string(i);
            break;
        }
        // Makes sure the letter and its digits fit before they are read. A circle at index 1 needs
        // 1 + 1 + 9 = 11 characters; reaching the end exactly is allowed, because the last
        // primitive may go without its blank.
        if (i + 1 + 3 * fields > s.size()) {
            problem = "primitive cut short at index " + std::to_string(i);
            break;
        }
        int value[4] = {0, 0, 0, 0};
        for (int f = 0; f < fields; ++f) {
            for (int k = 0; k < 3; ++k) {
                // Digit k of field f lies 1 + 3f + k places after the letter: the second digit of
                // the third field is at i + 8.
                const char d = s[i + 1 + 3 * f + k];
                if (d < '0' || d > '9') problem = "non-digit in a field at index " + std::to_string(i);
                value[f] = value[f] * 10 + (d - '0');
            }
        }
        if (letter == 'C') {
            // Limits are in the units of the string, not in the tenfold field units. The third
            // value of a circle is its radius, so it has a range of its own instead of the
            // coordinate limit.
            if (value[0] > 750 || value[1] > 505 || value[2] < 5 || value[2] > 70)
                problem = "circle out of range at index " + std::to_string(i);
        } else if (value[0] > 750 || value[2] > 750 || value[1] > 505 || value[3] > 505) {
            problem = "coordinate out of range at index " + std::to_string(i);
        }
        ++primitives;
        // Lands on the separator: 10 places after the letter of a circle, 13 after that of a line
        // or box.
        std::size_t next = i + 1 + 3 * fields;
        if (next == s.size()) break;  // the last primitive, without a separator
        if (s[next] != ' ') {
            problem = "separator is not a blank at index " + std::to_string(next);
            break;
        }
        ++next;
        i = next;
    }
    EXPECT_EQ(problem, "");
    // If the reader dropped a primitive or found an extra one, its count would differ from the one
    // made here, even though the string looks well formed.
    EXPECT_EQ(static_cast<std::size_t>(primitives), ReadPicture(s).primitives.size());
}

INSTANTIATE_TEST_SUITE_P(List, NamedPictures, ::testing::ValuesIn(advlib::NamedPictures()),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards the case where the last primitive has no blank after it: a reader that waited for the
// separator would lose the circle.
TEST(PictureText, DoorWallEndsInItsCircleWithoutASeparator) {
    const std::string s = pictures::DoorWall;
    const std::string end = "C505165005";
    ASSERT_GE(s.size(), end.size());
    EXPECT_EQ(s.substr(s.size() - end.size()), end);
    const auto prims = ReadPicture(s).primitives;
    ASSERT_FALSE(prims.empty());
    // The "1" in front is the colour digit that Read expects; the rest is the ending checked
    // above.
    EXPECT_TRUE(Same(prims.back(), Read("1C505165005").primitives.at(0))) << "the circle is still drawn";
}

TEST(PictureText, EntranceWallIsTheLongestPicture) {
    const std::size_t longest = std::string(pictures::EntranceWall).size();
    // The length follows from the counts in the table: 33 lines and 25 boxes at 14 characters with
    // their blank are 812, 3 circles at 11 are 33, and the colour digit makes 846. The string is
    // one shorter because its last primitive has no blank.
    EXPECT_EQ(longest, 845u);
    for (const auto& c : kCounts) {
        EXPECT_LE(std::string(c.picture).size(), longest) << c.name;
    }
    // Covers the list of named pictures as well as the table above, since neither is taken to
    // contain the other.
    for (const auto& named : advlib::NamedPictures()) {
        EXPECT_LE(std::string(named.text).size(), longest) << named.name;
    }
}

// ---------------------------------------------------------------------------
// 2. Pictures that have to fit one another.

bool Contains(const std::vector<Primitive>& prims, const std::string& primitive) {
    // Parses the wanted primitive through the same reader, so both sides of the comparison are in
    // the same tenfold units.
    const Primitive want = Read("1" + primitive).primitives.at(0);
    return std::any_of(prims.begin(), prims.end(), [&](const Primitive& p) { return Same(p, want); });
}

// Order matters as well as content. The size check is an ASSERT because the loop indexes both
// lists by the same i; it leaves only this helper, and the calling test goes on.
void ExpectSameList(const std::vector<Primitive>& actual, const std::vector<Primitive>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << "actual:   " << Describe(actual) << "\nexpected: " << Describe(expected);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_TRUE(Same(actual[i], expected[i])) << "primitive " << i << ": " << Text(actual[i]) << " instead of "
                                                  << Text(expected[i]);
    }
}

TEST(PictureStructure, DoorWallHasTheLeftHandleThatTheOpenDoorErases) {
    const auto prims = ReadPicture(pictures::DoorWall).primitives;
    EXPECT_TRUE(Contains(prims, "B210275215300"));
    // Also looks for the handle in the text itself, with its separator, so the check does not rest
    // on the reader alone.
    EXPECT_NE(std::string(pictures::DoorWall).find("B210275215300 "), std::string::npos);
}

TEST(PictureStructure, KitchenWallHasWhatTheOpenIceboxErasesOrCuts) {
    const auto prims = ReadPicture(pictures::KitchenWall).primitives;
    // Handle box and line, then the refrigerator's body, then the floor line. The opening erases
    // the first two whole and cuts stretches from the other two, so a change to any of them in
    // KitchenWall must be matched in the erase string.
    for (const char* p : {"B325300335340", "L330300330340", "B240185345425", "L100400240400"}) {
        EXPECT_TRUE(Contains(prims, p)) << p;
    }
}

TEST(PictureStructure, ClosetWallEndsWithTheRightPanelsHandle) {
    const auto prims = ReadPicture(pictures::ClosetWall).primitives;
    ASSERT_GE(prims.size(), 2u);
    // The closet's erase string and the OpenCloset221 case both rely on these two boxes; the case
    // takes them with Last(..., 2), so nothing may be appended after them.
    ExpectSameList({prims.end() - 2, prims.end()}, Read("1B440260425295 B435265430290 ").primitives);
}

TEST(PictureStructure, WesternDoorWallHasTheRightHandle) {
    EXPECT_TRUE(Contains(ReadPicture(pictures::DoorWallWest).primitives, "B550275555300"));
}

TEST(PictureStructure, FrameEraseIsTheFrameAtTheEndOfTheDoorWall) {
    const std::string wall = pictures::DoorWallWest;
    const auto prims = ReadPicture(wall).primitives;
    ASSERT_GE(prims.size(), 16u);
    // Index of the 16th primitive from the end.
    std::size_t i = 1;
    // Adds up the text length of everything before the frame, starting at 1 for the colour digit:
    // 11 characters for a circle, 14 for a line or box. With the 17 lines and 8 boxes of this
    // wall, 9 primitives precede the frame and i becomes 1 + 9 * 14 = 127.
    for (std::size_t k = 0; k + 16 < prims.size(); ++k) i += prims[k].kind == 'C' ? 11 : 14;
    // Compares text, not just primitives, so the eraser must repeat the end of the wall character
    // for character, including whether a blank follows the last primitive.
    EXPECT_EQ(std::string(pictures::FrameErase), "0" + wall.substr(i));
    const auto erase = ReadPicture(pictures::FrameErase);
    EXPECT_FALSE(erase.foreground);
    ExpectSameList(erase.primitives, {prims.end() - 16, prims.end()});
}

TEST(PictureStructure, FrameMovedIsTheSameFrameFurtherRight) {
    const auto prims = ReadPicture(pictures::DoorWallWest).primitives;
    ASSERT_GE(prims.size(), 16u);
    std::vector<Primitive> moved(prims.end() - 16, prims.end());
    for (auto& p : moved) {
        // 600 in field units is 60 in the string, so a corner at x 100 would move to x 160. The y
        // fields stay as they are.
        p.field[0] += 600;
        // For a line or box field 2 is the second x and moves along; for a circle it is the radius
        // and must not.
        if (p.kind != 'C') p.field[2] += 600;
    }
    const auto text = ReadPicture(pictures::FrameMoved);
    EXPECT_TRUE(text.foreground);
    ExpectSameList(text.primitives, moved);
}

TEST(PictureStructure, CakeEraseLeavesThePlatesFrontOnTheShelfEdge) {
    const auto cake = ReadPicture(pictures::Cake);
    ASSERT_EQ(cake.primitives.size(), 13u);
    std::vector<Primitive> expected = cake.primitives;
    // Index 9 is the tenth line, the front of the plate. It lies on the shelf edge, so erasing it
    // would cut the shelf; leaving it out takes the eraser from 13 lines to 12.
    expected.erase(expected.begin() + 9);
    const auto erase = ReadPicture(pictures::CakeErase);
    EXPECT_TRUE(cake.foreground);
    EXPECT_FALSE(erase.foreground);
    ExpectSameList(erase.primitives, expected);
}

TEST(PictureStructure, BlueKeyOnShelfStartsWithTheKeyThatIsTaken) {
    const auto key = ReadPicture(pictures::BlueKeyOnShelf).primitives;
    const auto taken = Read(kBlueKeyErase).primitives;
    ASSERT_EQ(taken.size(), 8u);
    ASSERT_GE(key.size(), 8u);
    // The key has to come first, because the EatCake122 and TakeBlueKey123 cases cut it from the
    // start of the string. The two lines after it belong to the shelves and must survive when the
    // key is taken.
    ExpectSameList({key.begin(), key.begin() + 8}, taken);
}

// ---------------------------------------------------------------------------
// 3. Erasures leave nothing behind, in both layouts.

struct EraseCase {
    // Becomes part of the test name, with a layout suffix added. The full drawing sequence of a
    // case is `below`, then `erase`, then `after`, while `removed` never gets drawn as a step: it
    // serves to compute the expected image and the mask for pixels that may be lost.
    const char* name;
    std::vector<std::string> setup;    // steps from the start of a game up to the erasing step
    std::vector<std::string> below;    // what the picture area shows then
    std::string step;                  // the erasing step
    std::string erase;                 // what it erases with
    std::vector<std::string> after;    // what it draws after the erasure
    std::vector<std::string> settled;  // the picture once drawn, if not `below` less `removed` + `after`
    std::string removed;               // the detail meant to go, as drawn below (or the stretches cut)
};

// The last n primitives of a picture, as a foreground picture.
std::string Last(const std::string& picture, std::size_t n) {
    const auto prims = ReadPicture(picture).primitives;
    // Asking for more primitives than there are gives the whole picture, where a plain subtraction
    // of unsigned sizes would wrap around.
    const std::size_t from = prims.size() >= n ? prims.size() - n : 0;
    return Text(true, {prims.begin() + static_cast<std::ptrdiff_t>(from), prims.end()});
}

// What CakeErase is meant to take away, built from Cake itself so that the case does not compare
// the eraser with its own text.
std::string CakeLessTenthLine() {
    auto prims = ReadPicture(pictures::Cake).primitives;
    if (prims.size() >= 10) prims.erase(prims.begin() + 9);
    return Text(true, prims);
}

std::vector<EraseCase> EraseCases() {
    const std::vector<std::string> kitchen = {"new", "key right"};
    const std::vector<std::string> west230 = {"new", "cmd open door", "key up", "key down"};
    const std::vector<std::string> west220 = {"new", "cmd open door", "key up", "key right"};
    // The first eight primitives of the picture are lines of 14 characters each with their blank,
    // so 112 characters after the colour digit are the key without the two shelf lines.
    const std::string keyLines = "1" + std::string(pictures::BlueKeyOnShelf).substr(1, 8 * 14);
    // EatCake122 spells out its settled picture. The plate line that the eraser spares and the
    // shelf lines that the key picture redraws both lie on edges of the open refrigerator, so the
    // result should look as if just the refrigerator and the key had been drawn. For OpenIcebox121
    // the removed detail is the erase string with its colour digit switched to '1'.
    return {
        {"OpenDoor111", {"new"}, {pictures::DoorWall}, "cmd open door", kDoorHandleErase, {pictures::DoorOpening}, {},
         "1B210275215300 "},
        {"OpenIcebox121",
         kitchen,
         {pictures::KitchenWall, kSinkHandle},
         "cmd open icebox",
         kIceboxOpening,
         {pictures::OpenIcebox, pictures::Cake},
         {},
         "1" + kIceboxOpening.substr(1)},
        {"EatCake122",
         {"new", "key right", "cmd open icebox"},
         {pictures::KitchenWall, kSinkHandle, kIceboxOpening, pictures::OpenIcebox, pictures::Cake},
         "cmd eat cake",
         pictures::CakeErase,
         {pictures::BlueKeyOnShelf},
         {pictures::KitchenWall, kSinkHandle, kIceboxOpening, pictures::OpenIcebox, keyLines},
         CakeLessTenthLine()},
        {"TakeBlueKey123",
         {"new", "key right", "cmd open icebox", "cmd eat cake"},
         {pictures::KitchenWall, kSinkHandle, kIceboxOpening, pictures::OpenIcebox, pictures::Cake, pictures::CakeErase,
          pictures::BlueKeyOnShelf},
         "cmd take blue_key",
         kBlueKeyErase,
         {},
         {},
         keyLines},
        {"KickSink125",
         kitchen,
         {pictures::KitchenWall, kSinkHandle},
         "cmd kick sink",
         kSinkHandleErase,
         {kSinkDoorOnFloor, kKnife},
         {},
         kSinkHandle},
        {"TakeKnife126",
         {"new", "key right", "cmd kick sink"},
         {pictures::KitchenWall, kSinkHandle, kSinkHandleErase, kSinkDoorOnFloor, kKnife},
         "cmd take knife",
         kKnifeErase,
         {},
         {},
         kKnife},
        {"TakeRedKey145",
         {"new", "key left", "cmd push button", "cmd use pc", "code ELK", "cmd open drawer"},
         {kDeskCloseUp, kRedKey},
         "cmd take red_key",
         kRedKeyErase,
         {},
         {},
         kRedKey},
        {"OpenCloset221", west220, {pictures::ClosetWall}, "cmd open closet", kClosetHandleErase, {pictures::OpenCloset}, {},
         Last(pictures::ClosetWall, 2)},
        {"TakeYellowKey223",
         {"new", "key right", "cmd kick sink", "cmd take knife", "key left", "cmd open door", "key up", "key right",
          "cmd open closet", "cmd use knife"},
         {pictures::ClosetWall, kClosetHandleErase, pictures::OpenCloset, kPillowTear, kYellowKey},
         "cmd take yellow_key",
         kYellowKeyErase,
         {},
         {},
         kYellowKey},
        {"OpenDoor231", west230, {pictures::DoorWallWest}, "cmd open door", kWestDoorHandleErase, {kWestDoorOpening}, {},
         "1B550275555300 "},
        {"MovePicture232",
         west230,
         {pictures::DoorWallWest},
         "cmd move picture",
         pictures::FrameErase,
         {pictures::FrameMoved, kStrongbox},
         {},
         Last(pictures::DoorWallWest, 16)},
    };
}

struct EraseParam {
    EraseCase c;
    bool normal;
};

// Each case runs in both layouts, because coordinates land on different pixels at each size and an
// erasure that is exact in one could leave traces in the other. The 11 cases make 22 parameters.
std::vector<EraseParam> EraseParams() {
    std::vector<EraseParam> out;
    for (const auto& c : EraseCases()) {
        out.push_back({c, true});
        out.push_back({c, false});
    }
    return out;
}

class Erasures : public ::testing::TestWithParam<EraseParam> {};

// The scene draws what the case says it draws.
TEST_P(Erasures, SceneDrawsTheseStrings) {
    const EraseCase& c = GetParam().c;
    const bool normal = GetParam().normal;
    // Game state lives outside the window and would carry over from the previous test, so it is
    // reset before the setup steps, which assume a game that has not begun.
    advlib::ResetState();
    ImagePlatform window(normal);
    advlib::SetPlatform(&window);
    PlayAll(c.setup);
    const QImage shown = window.picture.Image();
    PlayAll({c.step});
    const QImage stepped = window.picture.Image();
    advlib::SetPlatform(nullptr);

    // Ties the table to the script: whole images are compared, so anything the scene draws in
    // addition, leaves out or draws in another colour shows up here. The two pixel tests below
    // work from the table alone and depend on this match.
    EXPECT_TRUE(shown == Draw(c.below, normal)) << "before " << c.step;
    std::vector<std::string> all = c.below;
    all.push_back(c.erase);
    all.insert(all.end(), c.after.begin(), c.after.end());
    EXPECT_TRUE(stepped == Draw(all, normal)) << "after " << c.step;
}

// Right after the erase string: exactly the picture without the detail,
// except where the erasure cuts another primitive that crosses the detail
// or shares its pixels; it cuts nowhere else.
TEST_P(Erasures, LeaveNoStrayPixel) {
    const EraseCase& c = GetParam().c;
    const bool normal = GetParam().normal;
    const Layer erase = Read(c.erase);
    // A foreground string here would draw the detail a second time instead of removing it.
    ASSERT_FALSE(erase.foreground);
    ASSERT_FALSE(erase.primitives.empty()) << "nothing to erase";

    std::string missingErased, missingDetail;
    // The resulting layers are dropped; this call serves only to find erased primitives that
    // nothing below draws.
    Without(ReadAll(c.below), erase, missingErased);
    EXPECT_EQ(missingErased, "") << "erased primitives not drawn below";
    // The expected picture comes from `removed`, not from `erase`, so an eraser that takes too
    // little or too much shows up as a difference.
    const std::vector<Layer> expectedLayers = Without(ReadAll(c.below), Read(c.removed), missingDetail);
    EXPECT_EQ(missingDetail, "") << "the detail is not drawn below";

    std::vector<std::string> erased = c.below;
    erased.push_back(c.erase);
    const QImage actual = Draw(erased, normal);
    // Rendered as if the detail had never been drawn, whereas `actual` draws it and then paints
    // over it. Both should agree outside the pixels of the detail.
    const QImage expected = Render(expectedLayers, normal);
    const QImage before = Draw(c.below, normal);
    // The detail alone, in the foreground colour, used as a mask for pixels that the erasure may
    // take from crossing lines.
    const QImage detail = Render({{true, Read(c.removed).primitives}}, normal);

    // Without a visible detail the two checks that follow would prove nothing.
    EXPECT_GT(Removed(before, expected), 0) << "the detail was not visible";
    const Comparison cmp = Compare(actual, expected, detail);
    EXPECT_EQ(cmp.stray, 0) << "stray pixels of the erased detail at " << cmp.where;
    EXPECT_EQ(cmp.cutElsewhere, 0) << "cut away from the detail at " << cmp.cutWhere;
}

// Once the step has drawn what comes after the erasure.
TEST_P(Erasures, SettledPictureHasNoStrayPixel) {
    const EraseCase& c = GetParam().c;
    const bool normal = GetParam().normal;
    std::vector<Layer> expectedLayers;
    // The usual case: remove the detail from the layers below, then draw what the step adds. A
    // case with its own settled picture bypasses this.
    if (c.settled.empty()) {
        std::string missing;
        expectedLayers = Without(ReadAll(c.below), Read(c.removed), missing);
        EXPECT_EQ(missing, "");
        for (const auto& a : c.after) expectedLayers.push_back(Read(a));
    } else {
        expectedLayers = ReadAll(c.settled);
    }
    std::vector<std::string> all = c.below;
    all.push_back(c.erase);
    all.insert(all.end(), c.after.begin(), c.after.end());
    const QImage actual = Draw(all, normal);
    const QImage expected = Render(expectedLayers, normal);
    // Two blank images would match perfectly, so the expected one must contain something.
    EXPECT_GT(LitCount(expected), 0);
    const Comparison cmp = Compare(actual, expected, Render({{true, Read(c.removed).primitives}}, normal));
    EXPECT_EQ(cmp.stray, 0) << "stray pixels at " << cmp.where;
    EXPECT_EQ(cmp.cutElsewhere, 0) << "cut away from the detail at " << cmp.cutWhere;
}

void PrintTo(const EraseParam& p, std::ostream* os) { *os << p.c.name << (p.normal ? " normal" : " maximised"); }

// The suffix keeps the names unique, since each case appears twice with the same name.
INSTANTIATE_TEST_SUITE_P(Table, Erasures, ::testing::ValuesIn(EraseParams()), [](const auto& info) {
    return std::string(info.param.c.name) + (info.param.normal ? "_Normal" : "_Maximised");
});

// The frame leaves nothing at its old place but the strongbox.
TEST(FrameMove, OldPlaceShowsOnlyTheStrongbox) {
    for (const bool normal : {true, false}) {
        SCOPED_TRACE(normal ? "normal" : "maximised");
        const QImage actual = Draw({pictures::DoorWallWest, pictures::FrameErase, pictures::FrameMoved, kStrongbox}, normal);
        std::string missing;
        // Here the eraser itself names what to remove, which works because it lists the 16 frame
        // primitives whole, with no stretches.
        std::vector<Layer> rest = Without(ReadAll({pictures::DoorWallWest}), Read(pictures::FrameErase), missing);
        EXPECT_EQ(missing, "");
        // Same order as in the drawing above: the moved frame first, the strongbox last.
        rest.push_back(Read(pictures::FrameMoved));
        rest.push_back(Read(kStrongbox));
        // Mask for pixels that the old frame shared with other parts of the wall; those may go
        // dark with it.
        const QImage frame = Render({{true, Read(Last(pictures::DoorWallWest, 16)).primitives}}, normal);
        const Comparison cmp = Compare(actual, Render(rest, normal), frame);
        EXPECT_EQ(cmp.stray, 0) << cmp.where;
        EXPECT_EQ(cmp.cutElsewhere, 0) << cmp.cutWhere;
        // And the frame really was there before.
        EXPECT_GT(Removed(Draw({pictures::DoorWallWest}, normal), Render(rest, normal)), 0);
    }
}

// ---------------------------------------------------------------------------
// 5. Every erased primitive is one the picture beneath draws.

struct SharedCase {
    const char* name;
    std::string erase;
    std::vector<std::string> beneath;
    // Set just for the icebox, whose opening cuts pieces out of longer lines. The other erasers
    // must repeat whole primitives exactly, with the same order of coordinates.
    bool stretches;  // may erase stretches of lines and box edges
};

const SharedCase kShared[] = {
    {"Door111", kDoorHandleErase, {pictures::DoorWall}, false},
    {"Icebox121", kIceboxOpening, {pictures::KitchenWall}, true},
    {"Cake122", pictures::CakeErase, {pictures::Cake}, false},
    {"BlueKey123", kBlueKeyErase, {pictures::BlueKeyOnShelf}, false},
    {"SinkHandle125", kSinkHandleErase, {kSinkHandle}, false},
    {"Knife126", kKnifeErase, {kKnife}, false},
    {"RedKey145", kRedKeyErase, {kRedKey}, false},
    {"Closet221", kClosetHandleErase, {pictures::ClosetWall}, false},
    {"YellowKey223", kYellowKeyErase, {kYellowKey}, false},
    {"Door231", kWestDoorHandleErase, {pictures::DoorWallWest}, false},
    {"Frame232", pictures::FrameErase, {pictures::DoorWallWest}, false},
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

class SharedPrimitives : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedPrimitives, ErasedLieOnWhatIsDrawnBeneath) {
    const SharedCase& c = GetParam();
    const Layer erase = Read(c.erase);
    EXPECT_FALSE(erase.foreground);
    ASSERT_FALSE(erase.primitives.empty());
    // Lying on a primitive means something only if that primitive is drawn in the foreground, so
    // an eraser listed under `beneath` is rejected.
    for (const auto& p : c.beneath) ASSERT_EQ(p.at(0), '1');
    for (const auto& e : erase.primitives) {
        bool on = false;
        for (const auto& b : c.beneath) {
            // Searches all pictures beneath; once a match is found, the short circuit skips
            // further LiesOn calls.
            for (const auto& d : ReadPicture(b).primitives) on = on || LiesOn(e, d, c.stretches);
        }
        EXPECT_TRUE(on) << Text(e) << " lies on nothing drawn beneath";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SharedPrimitives, ::testing::ValuesIn(kShared),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SharedPrimitives, IceboxEraseCutsExactlyTheNamedStretches) {
    // The handle goes whole; the body's left and bottom edges and the floor
    // line lose one stretch each.
    const auto kitchen = ReadPicture(pictures::KitchenWall).primitives;
    const auto erase = Read(kIceboxOpening).primitives;
    // The checks below address the primitives by position: 0 and 1 are the handle, 2 and 3 the
    // edges of the body, 4 the floor line.
    ASSERT_EQ(erase.size(), 5u);
    EXPECT_TRUE(Contains(kitchen, Text(erase[0])));
    EXPECT_TRUE(Contains(kitchen, Text(erase[1])));
    const Primitive body = Read("1B240185345425").primitives.at(0);
    const Primitive floor = Read("1L100400240400").primitives.at(0);
    EXPECT_TRUE(LiesOn(erase[2], body, true));
    EXPECT_TRUE(LiesOn(erase[3], body, true));
    EXPECT_TRUE(LiesOn(erase[4], floor, true));
    // The floor line is at y 400 and ends at x 240, where it meets the left edge of the body, but
    // the body's bottom edge is at y 425. The stretch must therefore come from the floor line and
    // from no edge of the box.
    EXPECT_FALSE(LiesOn(erase[4], body, true));
}

// The two shelf lines that the key picture redraws are lines of the open
// refrigerator, and the cake's line that is not erased lies on one of them.
TEST(PictureStructure, BlueKeyOnShelfRedrawsTheShelfEdges) {
    const auto key = ReadPicture(pictures::BlueKeyOnShelf).primitives;
    const auto icebox = ReadPicture(pictures::OpenIcebox).primitives;
    ASSERT_EQ(key.size(), 10u);
    for (std::size_t i = 8; i < 10; ++i) {
        bool on = false;
        // Tried both ways round, because either line may be the longer one: the redrawn line can
        // be a stretch of the refrigerator's edge or can contain it.
        for (const auto& d : icebox) on = on || LiesOn(key[i], d, true) || LiesOn(d, key[i], true);
        EXPECT_TRUE(on) << Text(key[i]) << " redraws no edge of the open refrigerator";
    }
}

// ---------------------------------------------------------------------------
// 4. The whole script.

// Records each DrawPicture call's primitives.  The renderer reads the
// picture area's colour once per string, before its first primitive, so
// every colour read begins a new string.
class RecordingPlatform : public ImagePlatform {
public:
    // One picture string as the renderer drew it, opened by a colour read and filled by the
    // drawing calls that follow.
    struct Call {
        bool foreground;
        std::vector<Primitive> primitives;
        int clears;  // picture clears before this call
        // The colour handed out at the read, kept so that Record can check that each primitive is
        // drawn with it.
        advlib::Colour colour;
    };
    std::vector<Call> calls;
    int clears = 0;
    int mismatchedColours = 0;
    // Primitives that arrived without a colour read since the last clear, and so belong to no
    // recorded string.
    int orphanPrimitives = 0;

    RecordingPlatform() : ImagePlatform(true) {}

    void ClearPicture() override {
        // Raises the counter without dropping recorded calls. Calls with equal `clears` values
        // were drawn on the same picture, which is how the erasure test tells what was still on
        // display.
        ++clears;
        ImagePlatform::ClearPicture();
    }
    advlib::Colour ForeColour() override {
        const advlib::Colour c = ImagePlatform::ForeColour();
        // The call is recorded with an empty primitive list, so a string that draws nothing still
        // leaves a trace.
        calls.push_back({true, {}, clears, c});
        return c;
    }
    advlib::Colour BackColour() override {
        const advlib::Colour c = ImagePlatform::BackColour();
        calls.push_back({false, {}, clears, c});
        return c;
    }
    void DrawLine(float x1, float y1, float x2, float y2, advlib::Colour c) override {
        // Recorded first, then passed on to the base class, so the picture is really drawn while
        // it is being logged.
        Record({'L', {x1, y1, x2, y2}}, c);
        ImagePlatform::DrawLine(x1, y1, x2, y2, c);
    }
    void DrawBox(float x1, float y1, float x2, float y2, advlib::Colour c) override {
        Record({'B', {x1, y1, x2, y2}}, c);
        ImagePlatform::DrawBox(x1, y1, x2, y2, c);
    }
    void DrawCircle(float x, float y, float r, advlib::Colour c) override {
        // The fourth field is set to 0 so that the primitive has defined values in all four places
        // that Same compares.
        Record({'C', {x, y, r, 0}}, c);
        ImagePlatform::DrawCircle(x, y, r, c);
    }

private:
    void Record(const Primitive& p, advlib::Colour c) {
        // Drawing before any colour read, or after a clear without a new one, has no string to
        // belong to; it is counted and left out of the record.
        if (calls.empty() || calls.back().clears != clears) {
            ++orphanPrimitives;
            return;
        }
        // A wrong colour is counted but the primitive is still kept, so the record of the string
        // stays complete.
        if (c != calls.back().colour) ++mismatchedColours;
        calls.back().primitives.push_back(p);
    }
};

struct TourRecord {
    std::vector<RecordingPlatform::Call> calls;
    int orphanPrimitives;
    int mismatchedColours;
    std::int16_t lastScene;
    int boxes;
};

TourRecord PlayTour() {
    advlib::ResetState();
    RecordingPlatform window;
    advlib::SetPlatform(&window);
    for (const script::TourStep& step : script::WholeGame()) {
        // EXPECT is used because a fatal assertion needs a function that returns void; a failing
        // step is reported with its text and the tour goes on.
        EXPECT_TRUE(script::PlayStep(step.step)) << step.step;
    }
    // The window is local, so the library must let go of it before the function returns. Its
    // recorded calls are copied into the result.
    advlib::SetPlatform(nullptr);
    return {window.calls, window.orphanPrimitives, window.mismatchedColours, advlib::SceneNo, window.boxesShown};
}

TEST(WholeScript, TourReachesTheFinalScreen) {
    const TourRecord tour = PlayTour();
    // Read after the last step, so it shows that the tour got all the way through the story and
    // did not stop in an earlier scene.
    EXPECT_EQ(tour.lastScene, 991);
    EXPECT_EQ(tour.boxes, 1) << "the wife's voice";
    EXPECT_EQ(tour.orphanPrimitives, 0) << "primitives drawn outside a picture string";
    EXPECT_EQ(tour.mismatchedColours, 0) << "a string drawn in more than one colour";
}

// Each call of a whole game: the named picture it reads as, or its
// primitives written out.
std::set<std::string> DrawnPictures(const TourRecord& tour) {
    std::map<std::string, std::string> namedFor;  // written-out text -> the named picture's own text
    for (const auto& named : advlib::NamedPictures()) {
        const auto t = ReadPicture(named.text);
        // Keyed by the rewritten form, which has a blank after each primitive. DoorWall ends
        // without one, so its own text would never equal what is written out from a recorded call;
        // the map leads back from the normalised text to the original.
        namedFor[Text(t.foreground, t.primitives)] = named.text;
    }
    std::set<std::string> drawn;
    for (const auto& call : tour.calls) {
        const std::string written = Text(call.foreground, call.primitives);
        const auto it = namedFor.find(written);
        // Strings that match no named picture, such as the short literals in the scenes, are kept
        // in their written-out form. The set drops repeats, so a picture drawn in several scenes
        // counts once.
        drawn.insert(it != namedFor.end() ? it->second : written);
    }
    return drawn;
}

TEST(WholeScript, EveryNamedPictureIsDrawnSomewhereInAWholeGame) {
    const std::set<std::string> drawn = DrawnPictures(PlayTour());
    const auto named = advlib::NamedPictures();
    ASSERT_FALSE(named.empty());
    for (const auto& picture : named) {
        // A set holds a string at most once, so 1 means drawn at least once during the tour, not
        // exactly once.
        EXPECT_EQ(drawn.count(picture.text), 1u) << picture.name << " is never drawn";
    }
}

// The tour's pictures as designed: how many differ, how many erase, and
// that the longest is the entrance wall.
TEST(WholeScript, TourDrawsTheDesignedPicturesAndErasers) {
    const std::set<std::string> drawn = DrawnPictures(PlayTour());
    // The colour digit comes first in both kinds of entry, the named texts and the written-out
    // ones, so it is enough to tell the erasers.
    const int erasers = static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [](const std::string& s) { return s[0] == '0'; }));
    std::size_t longest = 0;
    for (const auto& s : drawn) longest = std::max(longest, s.size());
    // Counts distinct strings, not calls. Adding, splitting or merging a picture in a scene on the
    // tour changes this number or the one below.
    EXPECT_EQ(drawn.size(), 47u);
    EXPECT_EQ(erasers, 11);
    EXPECT_EQ(longest, std::string(pictures::EntranceWall).size());
    EXPECT_EQ(longest, 845u);
}

// Whatever an erase string removes, the picture drawn since the last clear
// draws in the foreground, whole or as the line or box edge it is part of.
TEST(WholeScript, EveryErasureRemovesSomethingDrawn) {
    const TourRecord tour = PlayTour();
    int erasures = 0;
    for (std::size_t i = 0; i < tour.calls.size(); ++i) {
        const auto& call = tour.calls[i];
        if (call.foreground) continue;
        ++erasures;
        EXPECT_FALSE(call.primitives.empty()) << "an empty erase string";
        for (const auto& e : call.primitives) {
            bool on = false;
            for (std::size_t k = 0; k < i; ++k) {
                const auto& before = tour.calls[k];
                // Considers earlier foreground calls on the same picture. Once the area has been
                // cleared, what was drawn before is gone and cannot justify an erasure.
                if (!before.foreground || before.clears != call.clears) continue;
                // Stretches are allowed for each call, because a recorded call does not say which
                // scene it came from and the icebox opening needs them.
                for (const auto& d : before.primitives) on = on || LiesOn(e, d, true);
            }
            EXPECT_TRUE(on) << Text(e) << " of " << Text(false, call.primitives) << " lies on nothing drawn";
        }
    }
    // Counts calls, which may repeat, so this is a lower bound, while the test above fixes the
    // number of different erasers at 11.
    EXPECT_GE(erasures, 11);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so the variable has
    // to be set first. The offscreen plugin lets the tests run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before any test runs and outlive them all, since the tests paint images through
    // Qt's GUI classes.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
