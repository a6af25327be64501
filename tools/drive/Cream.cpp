#include "tools/drive/Cream.h"

#include <algorithm>
#include <optional>

#include "engine/input/PointerTarget.h"
#include "engine/scene/SceneWalk.h"
#include "engine/ui/Image.h"

namespace tools {
namespace {

using namespace engine;

/// What of a framed picture is its frame, in canvas units: a panel's teal frame is deeper at the
/// foot, where its shadow is, and a sunken field's rim is thin.
struct Rim {
  float sides, top, bottom;
};

struct FramedPicture {
  std::string_view sprite;
  Rim rim;
};

constexpr Rim kPanelsFrame{21, 21, 32}, kInsetsRim{8, 8, 8};
constexpr FramedPicture kFramed[] = {
    {"ui/panel", kPanelsFrame},           {"ui/panel-hard", kPanelsFrame},
    {"ui/panel-superhard", kPanelsFrame}, {"ui/inset", kInsetsRim},
    {"ui/inset-light", kInsetsRim},
};
/// A rounding of the window's pixels is no reach.
constexpr float kSlack = 0.5f;

const Rim* RimOf(const Node& node) {
  const Image* image = node.Get<Image>();
  if (!image || !image->IsLive() || !image->GetSprite()) return nullptr;
  const auto framed = std::ranges::find(kFramed, image->GetSprite()->name, &FramedPicture::sprite);
  return framed == std::end(kFramed) ? nullptr : &framed->rim;
}

/// The red button that closes a panel sits on its corner, as the look draws it.
bool IsCloseButton(const Node& node) {
  const Node* face = node.Find("face");
  const Image* image = face ? face->Get<Image>() : nullptr;
  return image && image->GetSprite() && image->GetSprite()->name == "ui/close";
}

bool IsControl(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const auto* target = dynamic_cast<const PointerTarget*>(component.get());
    return target && target->IsLive() && target->IsTappable();
  });
}

struct Frame {
  const Node* node;
  Rect drawn, cream;
  float pixels;  ///< To a canvas unit.
};

Rect Drawn(const SceneWalk::Entry& entry) { return entry.toScreen.Bounds(entry.node->LocalRect()); }

/// What shows of a control: a tap area without a picture of its own shows only the pictures in
/// it, and what a scrolling list hides of a row is not shown either.
Rect Seen(const SceneWalk::Entry& control, const std::vector<SceneWalk::Entry>& shown) {
  const Node& node = *control.node;
  Rect seen = Drawn(control);
  if (SceneWalk::GraphicsOf(node).empty()) {
    std::optional<Rect> pictures;
    for (const SceneWalk::Entry& entry : shown) {
      if (entry.opacity <= 0 || SceneWalk::GraphicsOf(*entry.node).empty() ||
          !entry.node->IsInside(node))
        continue;
      pictures = pictures ? pictures->Union(Drawn(entry)) : Drawn(entry);
    }
    if (pictures) seen = *pictures;
  }
  return seen.Intersection(control.clip);
}

}  // namespace

std::vector<OffTheCream> ControlsOffTheCream() {
  SceneWalk walk;
  const std::vector<SceneWalk::Entry>& shown = walk.Run(SceneWalk::Filter::All);
  std::vector<Frame> frames;
  for (const SceneWalk::Entry& entry : shown) {
    const Rim* rim = RimOf(*entry.node);
    if (entry.opacity <= 0 || !rim || entry.node->Size().y <= 0) continue;
    const Rect rect = Drawn(entry);
    const float pixels = rect.Size().y / entry.node->Size().y;
    frames.push_back({entry.node,
                      rect,
                      {rect.min + Vec2{rim->sides, rim->top} * pixels,
                       rect.max - Vec2{rim->sides, rim->bottom} * pixels},
                      pixels});
  }
  std::vector<OffTheCream> off;
  for (const SceneWalk::Entry& entry : shown) {
    const Node& node = *entry.node;
    if (entry.opacity <= 0 || !IsControl(node) || IsCloseButton(node)) continue;
    const Rect seen = Seen(entry, shown);
    for (const Frame& frame : frames) {
      // One that hangs wholly beside the panel, as the map's own buttons stand, is not on it.
      if (&node == frame.node || !node.IsInside(*frame.node) || !seen.Overlaps(frame.drawn))
        continue;
      const Vec2 under = frame.cream.min - seen.min, over = seen.max - frame.cream.max;
      const float reach = std::max({under.x, under.y, over.x, over.y});
      if (reach > kSlack) off.push_back({node.Path(), frame.node->Path(), reach / frame.pixels});
    }
  }
  return off;
}

}  // namespace tools
