#include "tools/drive/Cream.h"

#include <algorithm>
#include <optional>

#include "engine/input/PointerTarget.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneWalk.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace tools {
namespace {

using namespace engine;

/// What of a framed picture is its frame, in canvas units, out to the inner edge of its border
/// line: a panel's teal frame is deeper at the foot, where its shadow is, as are a card's and a
/// lane's lips, and a sunken field's rim is thin.
struct Rim {
  float sides, top, bottom;
};

struct FramedPicture {
  std::string_view sprite;
  Rim rim;
};

constexpr Rim kPanelsFrame{21, 21, 32}, kInsetsRim{8, 8, 8}, kCardsRim{3.5f, 3.5f, 10.5f},
    kLanesFrame{15.5f, 13.5f, 21.5f};
constexpr FramedPicture kFramed[] = {
    {"ui/panel", kPanelsFrame},
    {"ui/panel-hard", kPanelsFrame},
    {"ui/panel-superhard", kPanelsFrame},
    {"ui/inset", kInsetsRim},
    {"ui/inset-light", kInsetsRim},
    {"ui/card", kCardsRim},
    {"events/pass-lane-premium", kLanesFrame},
    {"events/pass-lane-free", kLanesFrame},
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
  float pixels;    ///< To a canvas unit.
  size_t drawnAt;  ///< Its place in the order of drawing.
  Rect visible;    ///< What a scrolling list around it leaves of it.
};

/// The framed picture that a control stands on without being inside it, as a reward's button
/// stands on the lane that the rewards slide over: the last one drawn before it under it, beside
/// it in the same screen.
const Frame* StoodOn(const Node& control, size_t drawnAt, const Rect& seen,
                     const std::vector<Frame>& frames) {
  const Frame* under = nullptr;
  for (const Frame& frame : frames) {
    if (frame.drawnAt >= drawnAt || !seen.Overlaps(frame.drawn)) continue;
    const Node* beside = frame.node->Parent();
    if (beside && control.IsInside(*beside)) under = &frame;
  }
  return under && !control.IsInside(*under->node) ? under : nullptr;
}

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

/// The framed picture nearest above a node, which the node is drawn on.
const Frame* FrameAround(const Node& node, const std::vector<Frame>& frames) {
  const Frame* around = nullptr;
  for (const Frame& frame : frames) {
    if (&node != frame.node && node.IsInside(*frame.node) &&
        (!around || frame.node->IsInside(*around->node)))
      around = &frame;
  }
  return around;
}

bool Covers(const Rect& outer, const Rect& inner) { return outer.Union(inner) == outer; }

/// Where a page laid over a list begins in the order of drawing: the first picture drawn after
/// the list, outside it, that covers all of it, as a veil or a panel does.
size_t PageOver(const std::vector<SceneWalk::Entry>& shown, size_t listAt, const Rect& window) {
  for (size_t at = listAt + 1; at < shown.size(); ++at) {
    const SceneWalk::Entry& entry = shown[at];
    if (entry.opacity > 0 && !entry.node->IsInside(*shown[listAt].node) &&
        !SceneWalk::GraphicsOf(*entry.node).empty() && Covers(Drawn(entry), window))
      return at;
  }
  return shown.size();
}

/// The controls around a scrolling list on the same panel that reach into it: a row that scrolls
/// there would show behind them. The controls of a page laid over the list do not count.
void OverLists(const std::vector<SceneWalk::Entry>& shown, const std::vector<Frame>& frames,
               std::vector<OffTheCream>& off) {
  for (size_t listAt = 0; listAt < shown.size(); ++listAt) {
    const SceneWalk::Entry& list = shown[listAt];
    const ScrollView* view = list.node->Get<ScrollView>();
    const Frame* panel = view && view->IsLive() ? FrameAround(*list.node, frames) : nullptr;
    if (!panel) continue;
    const Rect window = Drawn(list).Intersection(list.clip);
    const size_t page = PageOver(shown, listAt, window);
    for (size_t at = 0; at < page; ++at) {
      const SceneWalk::Entry& entry = shown[at];
      const Node& node = *entry.node;
      if (entry.opacity <= 0 || !IsControl(node) || node.IsInside(*list.node) ||
          !node.IsInside(*panel->node))
        continue;
      const Rect seen = Seen(entry, shown);
      if (!seen.Overlaps(window) || Covers(seen, window)) continue;
      const Rect inside = seen.Intersection(window);
      const float reach = std::min(inside.Size().x, inside.Size().y);
      if (reach > kSlack) off.push_back({node.Path(), list.node->Path(), reach / panel->pixels});
    }
  }
}

/// The marks laid on a card to tell its state: claimed, or locked.
constexpr std::string_view kMarks[] = {"events/pass-tick", "ui/tick", "events/premium-lock",
                                       "events/pass-lock"};

bool IsMark(const Node& node) {
  const Image* image = node.Get<Image>();
  return image && image->IsLive() && image->GetSprite() &&
         std::ranges::find(kMarks, image->GetSprite()->name) != std::end(kMarks);
}

/// The words shown by a label, in window pixels, if it shows any.
std::optional<Rect> Words(const SceneWalk::Entry& entry) {
  const Label* label = entry.node->Get<Label>();
  if (!label || !label->IsLive() || entry.opacity <= 0 || label->Text().empty()) return {};
  const Rect words = entry.toScreen.Bounds(label->TextRect()).Intersection(entry.clip);
  return words.IsEmpty() ? std::nullopt : std::optional{words};
}

std::vector<Frame> FramesShown(const std::vector<SceneWalk::Entry>& shown) {
  std::vector<Frame> frames;
  for (size_t at = 0; at < shown.size(); ++at) {
    const SceneWalk::Entry& entry = shown[at];
    const Rim* rim = RimOf(*entry.node);
    if (entry.opacity <= 0 || !rim || entry.node->Size().y <= 0) continue;
    const Rect rect = Drawn(entry);
    const float pixels = rect.Size().y / entry.node->Size().y;
    frames.push_back({entry.node,
                      rect,
                      {rect.min + Vec2{rim->sides, rim->top} * pixels,
                       rect.max - Vec2{rim->sides, rim->bottom} * pixels},
                      pixels,
                      at,
                      rect.Intersection(entry.clip)});
  }
  return frames;
}

/// Calls `visit` with each control shown, its place in the order of drawing and what shows of it.
template <class Visit>
void EachControl(const std::vector<SceneWalk::Entry>& shown, const Visit& visit) {
  for (size_t at = 0; at < shown.size(); ++at) {
    const SceneWalk::Entry& entry = shown[at];
    if (entry.opacity > 0 && IsControl(*entry.node)) visit(at, *entry.node, Seen(entry, shown));
  }
}

/// Whether the two belong to one screen: a popup and the map's buttons beside it do not.
bool OnOneScreen(const Node& a, const Node& b) {
  constexpr int kScreenDepth = 3;  // The canvas, its layer, and the screen.
  int depth = 0;
  for (const Node* shared = &a; shared; shared = shared->Parent()) {
    if (!b.IsInside(*shared)) continue;
    for (const Node* up = shared; up; up = up->Parent()) ++depth;
    break;
  }
  return depth >= kScreenDepth;
}

/// Whether something drawn after it hides all of it, as a veil or a page does.
bool IsHiddenLater(const std::vector<SceneWalk::Entry>& shown, size_t controlAt, const Rect& seen) {
  for (size_t at = controlAt + 1; at < shown.size(); ++at) {
    const SceneWalk::Entry& entry = shown[at];
    if (entry.opacity > 0 && !entry.node->IsInside(*shown[controlAt].node) &&
        !SceneWalk::GraphicsOf(*entry.node).empty() &&
        Covers(Drawn(entry).Intersection(entry.clip), seen))
      return true;
  }
  return false;
}

}  // namespace

std::vector<OffTheCream> ControlsPeekingOut() {
  SceneWalk walk;
  const std::vector<SceneWalk::Entry>& shown = walk.Run(SceneWalk::Filter::All);
  const std::vector<Frame> frames = FramesShown(shown);
  std::vector<OffTheCream> peeking;
  EachControl(shown, [&](size_t at, const Node& node, const Rect& seen) {
    if (seen.IsEmpty() || IsHiddenLater(shown, at, seen)) return;
    for (const Frame& frame : frames) {
      if (frame.drawnAt <= at || node.IsInside(*frame.node) || frame.node->IsInside(node) ||
          !OnOneScreen(node, *frame.node) || frame.visible.IsEmpty() ||
          !seen.Overlaps(frame.visible))
        continue;
      // A tab that stands out of its page's top, tucked under it, is drawn so on purpose.
      const Vec2 under = frame.visible.min - seen.min, over = seen.max - frame.visible.max;
      const float reach = std::max({under.x, over.x, over.y});
      if (reach > kSlack)
        peeking.push_back({node.Path(), frame.node->Path(), reach / frame.pixels});
    }
  });
  return peeking;
}

std::vector<OffTheCream> BubblesCut() {
  SceneWalk walk;
  std::vector<OffTheCream> cut;
  for (const SceneWalk::Entry& entry : walk.Run(SceneWalk::Filter::All)) {
    const Image* image = entry.node->Get<Image>();
    if (entry.opacity <= 0 || !image || !image->IsLive() || !image->GetSprite() ||
        image->GetSprite()->name != "ui/bubble")
      continue;
    const Rect drawn = Drawn(entry);
    const Rect seen = drawn.Intersection(entry.clip).Intersection(Screen::Viewport());
    const float pixels = drawn.Size().y / std::max(entry.node->Size().y, 1.0f);
    const Vec2 lost = drawn.Size() - (seen.IsEmpty() ? Vec2{0} : seen.Size());
    const float reach = std::max(lost.x, lost.y);
    if (reach > kSlack) cut.push_back({entry.node->Path(), {}, reach / pixels});
  }
  return cut;
}

std::vector<Covered> MarksOverWords() {
  SceneWalk walk;
  const std::vector<SceneWalk::Entry>& shown = walk.Run(SceneWalk::Filter::All);
  const std::vector<Frame> frames = FramesShown(shown);
  std::vector<Covered> covered;
  for (size_t wordsAt = 0; wordsAt < shown.size(); ++wordsAt) {
    const std::optional<Rect> words = Words(shown[wordsAt]);
    const Node& label = *shown[wordsAt].node;
    const Frame* panel = words ? FrameAround(label, frames) : nullptr;
    if (!panel) continue;
    for (size_t at = wordsAt + 1; at < shown.size(); ++at) {
      const SceneWalk::Entry& mark = shown[at];
      if (mark.opacity <= 0 || !IsMark(*mark.node) || FrameAround(*mark.node, frames) != panel)
        continue;
      const Rect hidden = Drawn(mark).Intersection(mark.clip).Intersection(*words);
      const float reach = hidden.IsEmpty() ? 0 : std::min(hidden.Size().x, hidden.Size().y);
      if (reach > kSlack)
        covered.push_back({mark.node->Path(), label.Path(), reach / panel->pixels});
    }
  }
  return covered;
}

std::vector<OffTheCream> ControlsOffTheCream() {
  SceneWalk walk;
  const std::vector<SceneWalk::Entry>& shown = walk.Run(SceneWalk::Filter::All);
  const std::vector<Frame> frames = FramesShown(shown);
  std::vector<OffTheCream> off;
  EachControl(shown, [&](size_t at, const Node& node, const Rect& seen) {
    if (IsCloseButton(node)) return;
    const Frame* stoodOn = StoodOn(node, at, seen, frames);
    for (const Frame& frame : frames) {
      // One that hangs wholly beside the panel, as the map's own buttons stand, is not on it.
      const bool holds = &frame == stoodOn || (&node != frame.node && node.IsInside(*frame.node));
      if (!holds || !seen.Overlaps(frame.drawn)) continue;
      const Vec2 under = frame.cream.min - seen.min, over = seen.max - frame.cream.max;
      const float reach = std::max({under.x, under.y, over.x, over.y});
      if (reach > kSlack) off.push_back({node.Path(), frame.node->Path(), reach / frame.pixels});
    }
  });
  OverLists(shown, frames, off);
  return off;
}

}  // namespace tools
