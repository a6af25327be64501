/*
 * Turns the XML index of a folder's baked pages into sprites that share one texture per page, and
 * finds them by name. The constructor checks the size given for each page and leaves a reader with
 * its texture, which does the reading and decoding later. CheckPages builds the same textures but
 * decodes each page at once. Find is a binary search, so it relies on the sort that ends the
 * constructor.
 */
#include "engine/assets/Atlas.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/PageCodec.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kArt[] = "art/";
constexpr char kIndex[] = "atlas.xml";
/// Its columns, and the rows of its top and bottom edges at either side.
constexpr size_t kNumbersOfAStrip = 6;

// The view points into the sprite, so it must not outlive it.
std::string_view NameOf(const SpritePtr& sprite) { return sprite->name; }

Bitmap Decode(const std::string& path, std::string_view bytes) {
  try {
    return DecodePage(bytes);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error{path + ": " + error.what()};
  }
}

std::shared_ptr<Texture> TextureOf(const XmlElement& page, const std::string& path,
                                   Atlas::PageReader read) {
  const Vec2 pixels = page.Get<Vec2>("pixels");
  // A NaN fails both comparisons and is refused too, before the casts below, which need a value
  // that fits an int.
  const auto fits = [](float side) { return side >= 1 && side <= kLongestPageSide; };
  if (!fits(pixels.x) || !fits(pixels.y)) page.Fail("a page cannot have that size");
  const int width = static_cast<int>(pixels.x);
  const int height = static_cast<int>(pixels.y);
  // Captured by copy, since the texture calls this long after the arguments are gone.
  return std::make_shared<Texture>(width, height, [=] { return Decode(path, read()); });
}

SpritePtr SpriteOf(const XmlElement& entry, const fs::path& folder,
                   const std::shared_ptr<Texture>& texture) {
  const Vec2 page{texture->width, texture->height};
  const Vec2 corner = entry.Get<Vec2>("at");
  const Rect bounds{entry.Get<Vec2>("min"), entry.Get<Vec2>("max")};
  // Its part without a clear pixel, which is drawn without mixing.
  if (const auto solid = entry.Get("solid", std::vector<float>{}); solid.size() == 4) {
    const Vec2 from = corner + Vec2{solid[0], solid[1]};
    // Kept on the shared texture as fractions of the page: on a page of 1000 by 500, "at" 100, 50
    // with "solid" 4, 4, 20, 10 runs from 0.104, 0.108 to 0.124, 0.128.
    texture->solid.push_back({from / page, (from + Vec2{solid[2], solid[3]}) / page});
  }
  auto slice = entry.Get("slice", std::vector<float>{});
  // Missing numbers become zero, so an entry without a slice has no borders.
  slice.resize(4);
  const Vec2 pixels = entry.Get<Vec2>("pixels");
  Rect shown{Vec2{0}, Vec2{1}};
  if (const auto part = entry.Get("shown", std::vector<float>{}); part.size() == 4) {
    // Given as corner and size in pixels, kept as two corners in fractions of the sprite.
    shown = {Vec2{part[0], part[1]} / pixels, Vec2{part[0] + part[2], part[1] + part[3]} / pixels};
  }
  std::vector<Sprite::Strip> strips;
  const auto numbers = entry.Get("strips", std::vector<float>{});
  if (numbers.size() % kNumbersOfAStrip != 0) entry.Fail("strips take six numbers each");
  for (size_t i = 0; i < numbers.size(); i += kNumbersOfAStrip) {
    const auto across = [&](size_t at) { return numbers[i + at] / pixels.x; };
    const auto down = [&](size_t at) { return numbers[i + at] / pixels.y; };
    strips.push_back({across(0), across(1), down(2), down(3), down(4), down(5)});
  }
  float stripsArea = 0;
  for (const Sprite::Strip& strip : strips) {
    // The two side heights together: half their sum times the width is the area of a strip with
    // slanted edges. A strip 0.5 wide with sides of 0.8 and 1 covers 0.45.
    const float heights = strip.bottomLeft - strip.topLeft + strip.bottomRight - strip.topRight;
    stripsArea += (strip.right - strip.left) * heights / 2;
  }
  // Without strips nothing counts as left out. Rounding could make the strips' sum exceed the
  // shown part, hence the floor of zero.
  const float leftOut =
      strips.empty() ? 0 : std::max(shown.Size().x * shown.Size().y - stripsArea, 0.0f);
  // The pivot is where the origin falls within the bounds: from -20, -10 to 60, 30 it is 0.25,
  // 0.25.
  return std::make_shared<const Sprite>(Sprite{.name = folder / entry.Get<std::string>("name"),
                                               .texture = texture,
                                               .uv = {corner / page, (corner + pixels) / page},
                                               .size = bounds.Size(),
                                               .pivot = -bounds.min / bounds.Size(),
                                               .slice = {slice[0], slice[1], slice[2], slice[3]},
                                               .shown = shown,
                                               .strips = std::move(strips),
                                               .stripsLeaveOut = leftOut});
}

std::string PagePath(std::string_view folder, const XmlElement& page) {
  // Folders in the entry are dropped: "baked/0.png" in the index of "ui" gives "art/ui/0.png".
  return kArt / fs::path{folder} / fs::path{page.Get<std::string>("file")}.filename();
}

}  // namespace

std::string Atlas::IndexPath(std::string_view folder) { return kArt / fs::path{folder} / kIndex; }

std::optional<std::string> Atlas::FolderOf(std::string_view path) {
  if (!path.starts_with(kArt) || fs::path{path}.filename() != kIndex) return std::nullopt;
  return fs::path{path.substr(std::string_view{kArt}.size())}.parent_path();
}

Atlas::Atlas(std::string_view folder, const XmlElement& index,
             PageReader (*readerOf)(const std::string& path)) {
  for (const XmlElement& page : index.children) {
    const std::string path = PagePath(folder, page);
    const std::shared_ptr<Texture> texture = TextureOf(page, path, readerOf(path));
    for (const XmlElement& entry : page.children) {
      sprites.push_back(SpriteOf(entry, folder, texture));
    }
  }
  // Must order by the same key as Find. Of sprites with equal names, which comes first is
  // unspecified.
  std::ranges::sort(sprites, {}, NameOf);
}

void Atlas::CheckPages(std::string_view folder, const XmlElement& index,
                       PageReader (*readerOf)(const std::string& path)) {
  for (const XmlElement& page : index.children) {
    const std::string path = PagePath(folder, page);
    const std::shared_ptr<Texture> texture = TextureOf(page, path, readerOf(path));
    const Bitmap pixels = Decode(path, readerOf(path)());
    // Sprites divide their corners by the index's size, so a page of another size would show the
    // wrong pixels.
    if (pixels.width != texture->width || pixels.height != texture->height) {
      page.Fail("the page is not of this size");
    }
  }
}

SpritePtr Atlas::Find(std::string_view name) const {
  const auto found = std::ranges::lower_bound(sprites, name, {}, NameOf);
  // The search stops at the first name not less than the wanted one, which may be a different
  // sprite or the end.
  return found != sprites.end() && NameOf(*found) == name ? *found : nullptr;
}

}  // namespace engine
