/*
 * Reads the SVG sheets of a folder into Drawings, each with a document of its own, its size in
 * pixels and its bounds. ReadDrawings gathers the shared definitions first, ReadSheet adds those
 * of one sheet and finds its symbols, and Draw turns each into a sprite. Names are compared once
 * all sheets are read, since they must be unique across the folder.
 */
#include "tools/bake/Drawings.h"

#include <fmt/core.h>

#include <list>

#include "engine/assets/PageCodec.h"
#include "tools/bake/SvgWriter.h"

namespace tools {
namespace {

using engine::XmlElement;

// Pixels for each unit of the viewBox, where neither the sprite nor its sheet sets data-scale.
constexpr float kDefaultScale = 2;
constexpr std::string_view kOutline =
    R"(stroke="#5a2d1f" stroke-width="3" stroke-linejoin="round" stroke-linecap="round")";

XmlElement Read(const File& file) {
  return engine::ExpandXml(engine::ParseXml(file.bytes, "content/" + file.path));
}

// Symbols without a viewBox are no sprites, but those inside them are still found. The pointers
// are good only while the root element lives and is not changed.
void FindSymbols(const XmlElement& element, std::vector<const XmlElement*>& found) {
  if (element.tag == "symbol" && element.Find("viewBox")) found.push_back(&element);
  for (const XmlElement& child : element.children) FindSymbols(child, found);
}

std::vector<float> FourNumbers(const XmlElement& element, std::string_view attribute) {
  auto numbers = element.Get<std::vector<float>>(attribute);
  if (numbers.size() != 4) element.Fail(fmt::format("{} takes four numbers", attribute));
  return numbers;
}

// The borders are in units of the viewBox, not in pixels. They may meet: in a width of 40, left
// and right borders of 20 and 20 pass, and 20 and 21 fail.
std::vector<float> SliceOf(const XmlElement& sprite, engine::Vec2 size) {
  if (!sprite.Find("data-slice")) return {};
  auto slice = FourNumbers(sprite, "data-slice");
  if (slice[0] + slice[2] > size.x || slice[1] + slice[3] > size.y) {
    sprite.Fail("the borders of data-slice overlap");
  }
  return slice;
}

/// `sprite` is a symbol of the sheet `root`, or the root itself.
Drawing Draw(std::string name, const XmlElement& sprite, const XmlElement& root,
             const SvgDefinitions& definitions) {
  const std::vector<float> box = FourNumbers(sprite, "viewBox");
  const engine::Vec2 size{box[2], box[3]};
  // Rounded up to whole pixels: 10.2 units at a scale of 2 give 21. The sprite's own scale goes
  // before the sheet's.
  const engine::Vec2 pixels =
      glm::ceil(size * sprite.Get("data-scale", root.Get("data-scale", kDefaultScale)));
  constexpr int kLongest = engine::kLongestPageSide - 2;  // Its edges are extruded.
  if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLongest) {
    sprite.Fail(fmt::format("a sprite has 1 to {} pixels a side", kLongest));
  }
  // Rounding can change the proportions a little, so preserveAspectRatio is off and the drawing
  // fills its pixels. The bounds turn y upward: the viewBox "-10 -30 20 40" gives x from -10 to 10
  // and y from -10 to 30.
  return {.name = std::move(name),
          .svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" width="{}" )"
                             R"(height="{}" preserveAspectRatio="none" {}>{}</svg>)",
                             *sprite.Find("viewBox"), pixels.x, pixels.y, kOutline,
                             WriteSvg(sprite, root, definitions)),
          .bounds = {{box[0], -box[1] - size.y}, {box[0] + size.x, -box[1]}},
          .width = static_cast<int>(pixels.x),
          .height = static_cast<int>(pixels.y),
          .slice = SliceOf(sprite, size),
          .page = sprite.Get("data-page", root.Get("data-page", std::string{})),
          .file = *sprite.file,
          .line = sprite.line};
}

// `definitions` is a copy, so what this sheet adds does not reach the next one.
void ReadSheet(const File& file, SvgDefinitions definitions, std::vector<Drawing>& drawings) {
  const XmlElement root = Read(file);
  definitions.Add(root);
  std::vector<const XmlElement*> symbols;
  FindSymbols(root, symbols);
  // A sheet without symbols is one sprite, named after its file: icon.svg gives "icon".
  if (symbols.empty()) {
    drawings.push_back(Draw(std::filesystem::path{file.path}.stem(), root, root, definitions));
  }
  for (const XmlElement* symbol : symbols) {
    drawings.push_back(Draw(symbol->Get<std::string>("id"), *symbol, root, definitions));
  }
}

void RefuseDuplicates(const std::vector<Drawing>& drawings) {
  std::map<std::string_view, const Drawing*> seen;
  for (const Drawing& drawing : drawings) {
    // emplace keeps an entry that is already there, so this is the drawing that had the name
    // first, or this very one when the name is new. The keys are views of names in `drawings`,
    // which must not change meanwhile.
    const Drawing* first = seen.emplace(drawing.name, &drawing).first->second;
    if (first == &drawing) continue;
    throw engine::ContentError{
        drawing.file, drawing.line,
        fmt::format("the sprite {} is also at {}:{}", drawing.name, first->file, first->line)};
  }
}

}  // namespace

std::vector<Drawing> ReadDrawings(std::span<const File* const> shared,
                                  std::span<const File* const> sheets) {
  // A list, so that a document keeps its address while others are added. It lives until the last
  // sheet is drawn.
  std::list<XmlElement> documents;
  SvgDefinitions definitions;
  for (const File* file : shared) definitions.Add(documents.emplace_back(Read(*file)));

  std::vector<Drawing> drawings;
  for (const File* file : sheets) ReadSheet(*file, definitions, drawings);
  RefuseDuplicates(drawings);
  return drawings;
}

}  // namespace tools
