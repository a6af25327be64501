/*
 * Turns the SVG sheets of each art folder into pages of packed sprites, with an atlas.xml that
 * says where each sprite lies. PlanAtlases groups the sheets by folder and gives each group one
 * job; nothing is read or drawn until the job runs. MakeAtlas then packs the sizes, renders the
 * pages in parallel and describes them last, because the description needs the Parts that
 * rendering fills in. Drawings, sizes, groups and Parts share one index, which each place on a
 * page carries as its item.
 */
#include <fmt/format.h>

#include <map>

#include "tools/bake/Drawings.h"
#include "tools/bake/Job.h"
#include "tools/bake/Packing.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Rasterise.h"
#include "tools/bake/Solid.h"

namespace tools {
namespace {

using engine::Bitmap;

/// Each sprite's edge is repeated this far, so that filtering never reaches its neighbour.
constexpr int kExtrusion = 1;
/// A renderer draws a solid part without mixing it with what is below. Smaller ones are not worth
/// the look-up.
constexpr int kSmallestSolidPart = 64 * 64;
/// A sprite whose clear margins make up less than this share of it is drawn whole.
constexpr float kSmallestMargins = 0.1f;

/// What each sprite holds besides its pixels.
struct Parts {
  // Set only when it covers at least kSmallestSolidPart, which is 4096 pixels.
  PixelRect solid;
  PixelRect shown;            ///< Empty when the sprite is drawn whole.
  std::vector<Strip> strips;  ///< None when the shown part does as well.
};

std::string FolderOf(const File& file) { return file.path.substr(0, file.path.rfind('/')); }

// The character after the folder's slash decides: in "art/res2/_food.svg" the folder has 8
// characters, so index 9 is the underscore. The path must contain a slash.
bool IsShared(const File& file) {
  return file.path == "art/palette.svg" || file.path[FolderOf(file).size() + 1] == '_';
}

/// The shared files of a folder and of those above it, outermost first.
std::vector<const File*> SharedWith(const std::string& folder, std::span<const File> sources) {
  std::vector<const File*> shared;
  for (const File& file : sources) {
    // The added slashes keep art/res2 from passing as a folder above art/res20. A folder counts as
    // above itself.
    if (IsShared(file) && (folder + '/').starts_with(FolderOf(file) + '/')) shared.push_back(&file);
  }
  // These folders all lie on one path, so a shorter name is a folder further out. ReadDrawings
  // lets later files win, which makes the nearest folder's definitions count.
  std::ranges::stable_sort(shared, {}, [](const File* file) { return FolderOf(*file).size(); });
  return shared;
}

// `place` is the corner of the padded box. For a sprite 10 pixels wide, x runs from 0 to 11 and
// reads columns 0, 0, 1 and so on to 9, 9.
void Paste(const Bitmap& sprite, const PackedPage::Place& place, Bitmap& page) {
  for (int y = 0; y < sprite.height + 2 * kExtrusion; ++y) {
    const int row = std::clamp(y - kExtrusion, 0, sprite.height - 1);
    for (int x = 0; x < sprite.width + 2 * kExtrusion; ++x) {
      const int column = std::clamp(x - kExtrusion, 0, sprite.width - 1);
      std::copy_n(sprite.At(column, row), 4, page.At(place.x + x, place.y + y));
    }
  }
}

/// Also finds each sprite's solid part, and the part that is not clear.
std::string RenderPage(const PackedPage& layout, std::span<const Drawing> drawings,
                       const Cache& cache, std::span<Parts> parts) {
  Bitmap page{layout.size.width, layout.size.height};
  // Threads share the page and `parts` without a lock. That holds while places do not overlap and
  // no item has two places.
  InParallel(layout.places.size(), [&](size_t i) {
    const size_t item = layout.places[i].item;
    const Drawing& drawing = drawings[item];
    const auto render = [&] { return engine::EncodePage(Rasterise(drawing)); };
    // A fresh render is encoded and decoded like a cached one, so both give the same pixels. The
    // SVG text is the whole recipe, so whatever changes the pixels must show in it or in
    // kBakeVersion.
    const Bitmap sprite = engine::DecodePage(cache.Get(drawing.svg, render));
    Paste(sprite, layout.places[i], page);
    if (const PixelRect solid = SolidPart(sprite); solid.Area() >= kSmallestSolidPart) {
      parts[item].solid = solid;
    }
    const PixelRect shown = ShownPart(sprite);
    // A sprite of 100 by 100 gets a shown part only below about 9000 pixels. One that is wholly
    // clear has an area of 0 and gets none.
    if (shown.Area() > 0 && shown.Area() < (1 - kSmallestMargins) * sprite.width * sprite.height) {
      parts[item].shown = shown;
    }
    // A sliced sprite is stretched by its parts, never drawn whole.
    if (drawing.slice.empty()) parts[item].strips = ShownStrips(sprite);
  });
  return engine::EncodePage(page);
}

std::string DescribeSprite(const Drawing& drawing, const PackedPage::Place& place,
                           const Parts& parts) {
  const PixelRect& solid = parts.solid;
  const auto [min, max] = drawing.bounds;
  // The position skips the repeated edge and names the sprite's own first pixel.
  std::string text =
      fmt::format(R"(    <Sprite name="{}" at="{} {}" pixels="{} {}")", drawing.name,
                  place.x + kExtrusion, place.y + kExtrusion, drawing.width, drawing.height);
  text += fmt::format(R"( min="{} {}" max="{} {}")", min.x, min.y, max.x, max.y);
  if (!drawing.slice.empty()) text += fmt::format(R"( slice="{}")", fmt::join(drawing.slice, " "));
  if (solid.Area() > 0) {
    text += fmt::format(R"( solid="{} {} {} {}")", solid.x, solid.y, solid.width, solid.height);
  }
  if (const PixelRect& shown = parts.shown; shown.Area() > 0) {
    text += fmt::format(R"( shown="{} {} {} {}")", shown.x, shown.y, shown.width, shown.height);
  }
  if (!parts.strips.empty()) {
    // Six numbers a strip in one flat list, so two strips give twelve. The order here is the
    // format.
    std::vector<int> numbers;
    for (const Strip& strip : parts.strips) {
      numbers.insert(numbers.end(), {strip.left, strip.right, strip.topLeft, strip.topRight,
                                     strip.bottomLeft, strip.bottomRight});
    }
    text += fmt::format(R"( strips="{}")", fmt::join(numbers, " "));
  }
  return text + "/>\n";
}

std::string DescribeAtlas(std::span<const PackedPage> pages, std::span<const Drawing> drawings,
                          std::span<const Parts> parts) {
  std::string text = "<Atlas>\n";
  for (size_t i = 0; i < pages.size(); ++i) {
    // The index is also the file name that MakeAtlas gives the page, so the two must count alike.
    text += fmt::format("  <Page file=\"{}.page\" pixels=\"{} {}\">\n", i, pages[i].size.width,
                        pages[i].size.height);
    for (const auto& place : pages[i].places) {
      text += DescribeSprite(drawings[place.item], place, parts[place.item]);
    }
    text += "  </Page>\n";
  }
  return text + "</Atlas>\n";
}

std::vector<File> MakeAtlas(const std::string& folder, std::span<const Drawing> drawings,
                            const Cache& cache) {
  std::vector<Extent> sizes;
  std::vector<std::string> groups;
  for (const Drawing& drawing : drawings) {
    // Room for the repeated edge on both sides: a sprite of 30 by 20 takes 32 by 22.
    sizes.push_back({drawing.width + 2 * kExtrusion, drawing.height + 2 * kExtrusion});
    groups.push_back(drawing.page);
  }
  const std::vector<PackedPage> pages = Pack(sizes, groups);
  // Both vectors have their full size before the threads start, so each can write by index and
  // nothing moves.
  std::vector<File> files(pages.size());
  std::vector<Parts> parts(drawings.size());
  InParallel(pages.size(), [&](size_t i) {
    files[i] = {fmt::format("{}/{}.page", folder, i), RenderPage(pages[i], drawings, cache, parts)};
  });
  files.push_back({folder + "/atlas.xml", DescribeAtlas(pages, drawings, parts)});
  return files;
}

}  // namespace

std::vector<Job> PlanAtlases(std::span<const File> sources, const Cache& cache) {
  std::map<std::string, std::vector<const File*>> sheetsByFolder;
  for (const File& file : sources) {
    if (file.path.ends_with(".svg") && !IsShared(file)) {
      sheetsByFolder[FolderOf(file)].push_back(&file);
    }
  }
  std::vector<Job> jobs;
  for (const auto& [folder, sheets] : sheetsByFolder) {
    const std::vector<const File*> shared = SharedWith(folder, sources);
    // The job runs after this function returns, so it copies the lists. The files they point to
    // and the cache are not copied and must outlive it.
    Job job{folder, shared, [folder = folder, sheets = sheets, shared, &cache] {
              return MakeAtlas(folder, ReadDrawings(shared, sheets), cache);
            }};
    // Run hashes this text into the job's key, so another page side or quad size makes the atlas
    // again. So does any change of the wording.
    job.settings =
        fmt::format("{} with solid and shown parts, and strips that meet, at {} pixels a quad",
                    kPageSide, kPixelsOfAQuad);
    // The shared files are in the list already, so editing one remakes the atlas of each folder
    // that sees it.
    job.sources.insert(job.sources.end(), sheets.begin(), sheets.end());
    jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace tools
