/*
 * Bakes small source trees in a temporary folder and checks the atlases, bundles, reports and
 * errors that come out, then tests the geometry behind them on its own. The `Baking` tests write
 * sources, call `Run` and look into the build folder, often several times over, as what a later
 * run does depends on the earlier ones. The rest draw bitmaps or make up sizes, and check solid
 * parts, shown parts, strips and page packing against their defining rules.
 */
#include "tools/bake/Bake.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "engine/assets/PageCodec.h"
#include "engine/assets/Xml.h"
#include "engine/storage/Files.h"
#include "engine/storage/Zip.h"
#include "tools/bake/Packing.h"
#include "tools/bake/Solid.h"

namespace tools {
namespace {

using namespace engine;
using namespace testing;

class Baking : public Test {
 protected:
  void Source(const std::string& path, std::string_view text) {
    Files::Write(folder / "sources" / path, text);
  }
  // Each run opens the cache folder anew, so whatever a second run skips it knows from disk and
  // not from memory.
  BakeReport Run() { return Bake(folder / "sources", build, Cache{folder / "cache"}); }
  bool Has(std::string_view path) const { return exists(build / path); }

  /// Measured from the top left corner of the first sprite of a folder.
  std::vector<int> Pixel(const std::string& art, int x, int y) const {
    const auto atlas = build / "content/art" / art;
    const XmlElement index = ParseXml(*Files::Read(atlas / "atlas.xml"), art);
    // Adding the sprite's place on the page lets negative coordinates reach the border around it.
    // Only page 0 is read, so the sprite has to be on that page.
    const Vec2 at = index.children.at(0).children.at(0).Get<Vec2>("at") + Vec2{x, y};
    const Bitmap page = DecodePage(*Files::Read(atlas / "0.page"));
    const uint8_t* rgba = page.At(at.x, at.y);
    return {rgba, rgba + 4};
  }

  static constexpr char kDot[] = R"(<svg viewBox="-5 -5 10 10"><circle r="3"/></svg>)";
  Files::TemporaryFolder folder;
  std::filesystem::path build = folder / "build";
};

// The sheet defines neither the layer nor the gradient, so both must be found in other files. The
// view is 8 units wide, or 16 pixels at 2x, and the rectangle fills its left half: column 7 is the
// last one painted and column 8 the first clear one. The layer's own odd viewBox must neither
// shift nor clip it.
TEST_F(Baking, ARecipeStacksLayersAtTheirOriginsWithCleanEdges) {
  Source("art/palette.svg", R"(<svg><defs>
    <linearGradient id="jam"><stop stop-color="#f00"/></linearGradient></defs></svg>)");
  Source("art/food/_layers.svg", R"svg(<svg><symbol id="left" viewBox="-9 0 1 1">
    <rect x="-4" y="-4" width="4" height="8" fill="url(#jam)" opacity=".5"/></symbol></svg>)svg");
  Source("art/food/sheet.svg", R"(<svg stroke="none">
    <symbol id="jam" viewBox="-4 -4 8 8"><use href="#left"/></symbol></svg>)");
  ASSERT_THAT(Run().errors, IsEmpty());
  EXPECT_THAT(Pixel("food", 7, 8), ElementsAre(255, 0, 0, 128)) << "straight alpha, at 2x";
  // The clear pixel still carries its neighbour's red, so that filtering across the edge does not
  // mix in black.
  EXPECT_THAT(Pixel("food", 8, 8), ElementsAre(255, 0, 0, 0)) << "bled";
  EXPECT_THAT(Pixel("food", -1, -1), ElementsAre(255, 0, 0, 128)) << "extruded";
}

// Each run is compared with the state the previous one left, so the order of the steps matters.
TEST_F(Baking, OnlyWhatChangedIsMadeAgainAndWhatWentIsRemoved) {
  for (const char* path : {"art/a/dot.svg", "art/b/dot.svg", "art/res2/dot.svg"})
    Source(path, kDot);
  Source("templates/res2/Pan.xml", "<Node/>");
  Source("skeletons/res5/pot.xml", "<Skeleton/>");
  Run();
  // Art and templates of the same `res2` name end up in one archive, and the template is not left
  // loose in the build as well.
  EXPECT_THAT(Zip::Read(build / "content/bundles/res2"),
              ElementsAre(Key("art/res2/0.page"), Key("art/res2/atlas.xml"),
                          Key("templates/res2/Pan.xml")));
  EXPECT_TRUE(Has("downloads/res5"));
  EXPECT_FALSE(Has("content/templates/res2/Pan.xml"));
  EXPECT_THAT(Run().remade, IsEmpty());

  // This file adds no sprite, yet it lies in the folder, so `art/a` has to be made again.
  Source("art/a/_shared.svg", "<svg/>");
  Source("templates/res2/Pan.xml", "<Image/>");
  remove_all(folder / "sources/art/b");
  remove_all(folder / "sources/skeletons");
  // The new template makes its bundle again but not the `res2` art inside it. Removed folders do
  // not count as remade; their outputs just go.
  EXPECT_THAT(Run().remade,
              UnorderedElementsAre("art/a", "templates/res2/Pan.xml", "content/bundles/res2"));
  EXPECT_FALSE(Has("content/art/b/atlas.xml") || Has("downloads/res5"));

  // The sources are unchanged here: a missing output alone must be enough to make the atlas again.
  remove(build / "content/art/a/0.page");
  EXPECT_THAT(Run().remade, ElementsAre("art/a"));
}

// A group can be named on a single symbol, as for `bar`, or on the root for all symbols of a file,
// as for `logo` and `hat`. Sprites of one group share a page across files, and `sky`, which has
// none, stays apart.
TEST_F(Baking, APageGroupGetsPagesOfItsOwn) {
  Source("art/a/sheet.svg", R"(<svg>
    <symbol id="sky" viewBox="-50 -50 100 100"/>
    <symbol id="bar" data-page="start" viewBox="-5 -5 10 10"/></svg>)");
  Source("art/a/logo.svg", R"(<svg data-page="start">
    <symbol id="logo" viewBox="-5 -5 10 10"/><symbol id="hat" viewBox="-5 -5 10 10"/></svg>)");
  ASSERT_THAT(Run().errors, IsEmpty());
  const XmlElement index =
      ParseXml(*Files::Read(build / "content/art/a/atlas.xml"), "art/a/atlas.xml");
  std::vector<std::vector<std::string>> pages;
  for (const XmlElement& page : index.children) {
    std::vector<std::string>& names = pages.emplace_back();
    for (const XmlElement& sprite : page.children) names.push_back(sprite.Get<std::string>("name"));
  }
  EXPECT_THAT(pages, ElementsAre(ElementsAre("sky"), UnorderedElementsAre("bar", "logo", "hat")));
  // The three sprites are 20 pixels high each at 2x, 60 even if stacked, while `sky` alone takes
  // 200. A page sized for `sky` would fail this.
  EXPECT_LT(index.children.at(1).Get<Vec2>("pixels").y, 100) << "cut to its own sprites";
}

// Each mistake sits on the second line of its file, which is why one prefix with ":2: " fits all
// the cases.
TEST_F(Baking, AMistakeNamesItsFileAndLineUntilItIsMended) {
  const struct {
    std::string path, text, reason;
  } kMistakes[] = {
      {"art/a/x.svg", "<svg viewBox='0 0 9 9'>\n<path fill='url(#no)'/></svg>", "#no"},
      {"art/a/x.svg", "<svg viewBox='0 0 9 9'>\n<g id='a'><use href='#a'/></g></svg>", "itself"},
      {"art/a/x.svg", "<svg>\n<symbol id='dot' viewBox='0 0 9 9'/></svg>", "dot.svg:1"},
      {"art/a/x.svg", "<svg>\n<symbol id='x' viewBox='0 0 0 9'/></svg>", "pixels"},
      {"templates/X.xml", "<Node>\n</Image>", "mismatch"},
      {"tables/x.json", "[1,\n,]", "syntax"},
  };
  // Needed by the third case, whose symbol takes the same name; the error is placed in the second
  // file and points back to this one.
  Source("art/a/dot.svg", kDot);
  for (const auto& [path, text, reason] : kMistakes) {
    Source(path, text);
    // The error is read from the second run: a failed file must not be cached as done, or its
    // error would vanish while the mistake remains.
    Run();
    EXPECT_THAT(Run().errors,
                ElementsAre(AllOf(StartsWith("content/" + path + ":2: "), HasSubstr(reason))));
    remove(folder / "sources" / path);
    EXPECT_THAT(Run().errors, IsEmpty());
  }
}

// Rectangles are x, y, width and height. An edge inside the bitmap is drawn in by one pixel, since
// filtering there mixes in the neighbour: a 4 by 4 block at 1,1 leaves 2 by 2 at 2,2. An edge on
// the bitmap's border stays. In the third case, four columns of full height lose one and give 3 by
// 4, which beats the 5 by 1 left of the two full rows.
TEST(SolidPart, IsTheLargestRectangleWithNoClearPixelKeptClearOfFiltering) {
  // '#' lets nothing through; '.' lets something.
  struct Case {
    std::vector<std::string> rows;
    PixelRect solid;
  };
  const Case cases[] = {
      {{"###", "###"}, {0, 0, 3, 2}},  // A page repeats the edge, so all of it.
      {{"......", ".####.", ".####.", ".####.", ".####.", "......"}, {2, 2, 2, 2}},
      {{"####.", "####.", "#####", "#####"}, {0, 0, 3, 4}},
      {{"#.#", "...", "#.#"}, {}},
      {{"...", "...", "..."}, {}},
  };
  for (const Case& each : cases) {
    Bitmap bitmap{static_cast<int>(each.rows[0].size()), static_cast<int>(each.rows.size())};
    // Alpha 254 is the closest value to opaque that must still not count as solid.
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x)
        bitmap.At(x, y)[3] = each.rows[y][x] == '#' ? 255 : 254;
    }
    EXPECT_EQ(SolidPart(bitmap), each.solid) << each.rows[0];
  }
}

// The mirror of the solid part: it grows by one pixel where that one shrinks. In the first case
// the pixels span 2 to 3 both ways, so the part runs from 1 to 4, or 4 by 4 at 1,1.
TEST(ShownPart, HoldsEveryPixelThatIsNotClearAndOneMoreAroundForFiltering) {
  // ' ' is clear; anything else is not.
  struct Case {
    std::vector<std::string> rows;
    PixelRect shown;
  };
  const Case cases[] = {
      {{"      ", "      ", "   .  ", "  ##  ", "      ", "      "}, {1, 1, 4, 4}},
      {{"#     ", "      ", "      "}, {0, 0, 2, 2}},  // Not beyond the edge.
      {{"      ", "      "}, {}},
      {{".##", "###"}, {0, 0, 3, 2}},
  };
  for (const Case& each : cases) {
    Bitmap bitmap{static_cast<int>(each.rows[0].size()), static_cast<int>(each.rows.size())};
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        const char pixel = each.rows[y][x];
        // Alpha 1 is the faintest value that must still count as shown.
        bitmap.At(x, y)[3] = pixel == ' ' ? 0 : pixel == '.' ? 1 : 255;
      }
    }
    EXPECT_EQ(ShownPart(bitmap), each.shown) << each.rows[0];
  }
}

// Strips are trapezoids with upright sides and slanted tops and bottoms. The disc and the hills
// leave much of their bounding rectangle clear, so strips pay off. The block fills its own, so
// none are expected.
TEST(ShownStrips, HoldEveryPixelThatFilteringReachesInFewerPixelsThanTheShownPart) {
  const auto disc = [](int x, int y) {
    return (x - 119.5) * (x - 119.5) + (y - 79.5) * (y - 79.5) < 78 * 78;
  };
  const auto hills = [](int x, int y) { return y > 60 + 40 * std::sin(x / 18.0); };
  const auto block = [](int x, int y) { return x > 8 && x < 180 && y > 6 && y < 120; };
  struct Case {
    const char* name;
    std::function<bool(int, int)> shows;
    bool hasStrips;
  } const cases[] = {{"disc", disc, true}, {"hills", hills, true}, {"block", block, false}};
  constexpr int kWidth = 240, kHeight = 160;
  for (const Case& each : cases) {
    Bitmap bitmap{kWidth, kHeight};
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) bitmap.At(x, y)[3] = each.shows(x, y) ? 255 : 0;
    }
    const std::vector<Strip> strips = ShownStrips(bitmap);
    // Checked before the empty case is skipped, so a shape that should have strips cannot pass by
    // having none.
    ASSERT_EQ(!strips.empty(), each.hasStrips) << each.name;
    if (strips.empty()) continue;
    int64_t twiceTheArea = 0;
    for (size_t i = 0; i < strips.size(); ++i) {
      const Strip& strip = strips[i];
      // Width times the sum of the left and right heights is twice a trapezoid's area, which keeps
      // the sum in whole numbers. The limit below is doubled to match.
      twiceTheArea += int64_t{strip.right - strip.left} *
                      (strip.bottomLeft + strip.bottomRight - strip.topLeft - strip.topRight);
      // Where two strips touch, their corners must agree, or a crack or a step would show along
      // the seam. Strips with a gap between them are free to differ.
      if (i + 1 < strips.size() && strips[i + 1].left == strip.right) {
        EXPECT_EQ(strips[i + 1].topLeft, strip.topRight) << each.name << " meet at " << i;
        EXPECT_EQ(strips[i + 1].bottomLeft, strip.bottomRight) << each.name << " meet at " << i;
      }
    }
    EXPECT_LT(twiceTheArea, 2 * 0.9 * ShownPart(bitmap).Area()) << each.name;
    // Every pixel next to one that shows lies wholly between the edges of its strip.
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Filtering can reach one pixel in each direction, diagonals included, so a clear pixel
        // beside a shown one must be covered too.
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            near |= nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight && each.shows(nx, ny);
          }
        }
        if (!near) continue;
        // The right side is exclusive, so a column at a seam belongs to one strip only.
        const auto strip = std::ranges::find_if(
            strips, [&](const Strip& s) { return s.left <= x && x < s.right; });
        ASSERT_NE(strip, strips.end()) << each.name << " " << x << "," << y;
        const int64_t width = strip->right - strip->left;
        for (const int side : {x, x + 1}) {
          // The height of the slanted edge at `side`, times the strip's width, which avoids
          // dividing. For a strip from 0 to 10 whose top goes from 5 to 15, side 4 gives 5*6 +
          // 15*4 = 90, that is 9 times 10. The edges are straight, so checking both sides of the
          // pixel covers all of it.
          const int64_t top = int64_t{strip->topLeft} * (strip->right - side) +
                              int64_t{strip->topRight} * (side - strip->left);
          const int64_t bottom = int64_t{strip->bottomLeft} * (strip->right - side) +
                                 int64_t{strip->bottomRight} * (side - strip->left);
          ASSERT_LE(top, y * width) << each.name << " " << x << "," << y;
          ASSERT_GE(bottom, (y + 1) * width) << each.name << " " << x << "," << y;
        }
      }
    }
  }
}

TEST(Packing, EveryItemGetsAPlaceOfItsOwn) {
  // The first item is wider than a page may be, to force the case of an item that has to get a
  // page to itself.
  std::vector<Extent> sizes{{kPageSide + 900, 700}};
  // The strides give many different shapes without random numbers, so a failure can be repeated:
  // item 1 is 38 by 92, item 11 is 8 by 102.
  for (int i = 1; i < 800; ++i) sizes.push_back({1 + i * 37 % 400, 1 + i * 91 % 300});
  size_t placed = 0;
  for (const PackedPage& page : Pack(sizes)) {
    // Only a page with a single item may exceed the page side.
    EXPECT_TRUE(page.places.size() == 1 ||
                std::max(page.size.width, page.size.height) <= kPageSide);
    std::vector<Rect> taken;
    for (const auto& [item, x, y] : page.places) {
      const Rect rect{{x, y}, {x + sizes[item].width, y + sizes[item].height}};
      EXPECT_TRUE(rect.max.x <= page.size.width && rect.max.y <= page.size.height);
      EXPECT_FALSE(std::ranges::any_of(taken, [&](const Rect& r) { return r.Overlaps(rect); }));
      taken.push_back(rect);
    }
    placed += taken.size();
  }
  // The checks above see only what was placed, so an item left out would show up only in this
  // count.
  EXPECT_EQ(placed, sizes.size());
}

}  // namespace
}  // namespace tools
