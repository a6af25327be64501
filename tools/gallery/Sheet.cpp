/*
 * Lays out captioned cells on a page and saves each page as a PNG. Add begins a page when there is
 * none, and saves a full one only when another cell is asked for, so the caller must end with
 * Finish to get the last page.
 */
#include "tools/gallery/Sheet.h"

#include <fmt/core.h>

#include "engine/render/Rasteriser.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"

namespace tools {
namespace {

using namespace engine;

constexpr float kGap = 3;
constexpr float kMargin = 4;
constexpr float kCaptionHeight = 18;
constexpr float kMostZoom = 1.5f;

// Both outlines and white effects show on this grey.
constexpr char kPage[] = R"(<Canvas><Image solid="true" anchor="fill" color="#4a5663"/></Canvas>)";
constexpr char kCell[] = R"(
  <Image solid="true" color="#8494a3">
    <Node id="picture"/>
    <Label anchor="fill-x bottom" pivot="bottom" height="18" look="Plain" color="#fff" fontSize="12"
           minFontSize="6" literal="true" wrap="false" order="1"/>
  </Image>)";

}  // namespace

Sheet::Sheet(App& app, std::filesystem::path name, int columns, int rows)
    : app{app}, name{std::move(name)}, columns{columns}, rows{rows} {}

Node& Sheet::Add(std::string_view caption, const Rect& bounds) {
  if (cellsOnPage == columns * rows) Finish();
  if (!page) page = InstantiateText(kPage);
  const Vec2 grid{columns, rows};
  // Cells fill from the top left, and y grows upwards: with 4 columns and 2 rows, the sixth cell
  // gets (1, 0), the second place of the bottom row.
  const Vec2 place{cellsOnPage % columns, rows - 1 - cellsOnPage / columns};
  ++cellsOnPage;

  Node& cell = InstantiateText(kCell, page.Get());
  cell.SetSize(Screen::CanvasSize() / grid - kGap);
  cell.position = ((place + 0.5f) / grid - 0.5f) * Screen::CanvasSize();
  cell.GetInChildren<Label>()->SetText(caption);

  const Vec2 room = cell.Size() - Vec2{0, kCaptionHeight} - 2 * kMargin;
  // The minimum of 1 keeps empty bounds from dividing by zero. Bounds of 400 by 50 in a room of
  // 300 by 100 give 0.75 and 2, so the scale becomes 0.75.
  const Vec2 zooms = room / glm::max(bounds.Size(), Vec2{1});
  Node& picture = *cell.Find("picture");
  picture.SetScale(std::min({zooms.x, zooms.y, kMostZoom}));
  // Brings the centre of the bounds to the middle of the area above the caption.
  picture.position = Vec2{0, kCaptionHeight / 2} - bounds.Centre() * picture.scale;
  return picture;
}

void Sheet::Finish() {
  // A sheet to which nothing was added writes no file.
  if (!page) return;
  ++pagesSaved;
  SavePicture(app, name.string() + (pagesSaved > 1 ? fmt::format("-{}", pagesSaved) : ""));
  page->Destroy();
  app.Frame();
  cellsOnPage = 0;
}

void SavePicture(App& app, const std::filesystem::path& name) {
  const std::string file = name.string() + ".png";
  std::filesystem::create_directories(name.parent_path());
  SavePng(Rasterise(app.Draw()), file);
  fmt::print("{}\n", file);
}

}  // namespace tools
