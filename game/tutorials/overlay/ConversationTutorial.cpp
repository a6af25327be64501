#include "game/tutorials/overlay/ConversationTutorial.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "game/core/setting/Screens.h"
#include "game/tutorials/overlay/ControlsInSight.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

constexpr float kTabletScale = 0.8f;
constexpr int kMouthTrack = 1;
/// Where a screen leaves her no room, she steps back, but never so far that her words would be
/// drawn under the game's least text size.
constexpr float kLeastTextSize = 20;
/// How far the tail reaches out of her bubble, and how far from a corner it may start.
constexpr float kTailReach = 30;
constexpr float kTailFromCorner = 44;
/// She keeps this far inside the screen's edges.
constexpr float kEdge = 6;
/// The hint to tap hangs this far past the middle of her bubble's edge.
constexpr float kHintBelow = 6;
/// The hint to tap swells this much as it breathes.
constexpr float kHintBreath = 1.04f;
/// Tails turn from pointing left, the way that the picture draws them.
constexpr float kTailDown = 90, kTailUp = -90;

Rect Mirrored(const Rect& rect) { return {{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}}; }

Rect PlacedRect(const Node& node) {
  const Rect local = node.LocalRect();
  return {node.LocalPosition() + local.min, node.LocalPosition() + local.max};
}

}  // namespace

REGISTER_COMPONENT(ConversationTutorial);

void ConversationTutorial::OnConversation(Vec2 position, const engine::Phrase& words,
                                          float facing) {
  const bool isRepeat = panel->IsActiveSelf() && said == words;
  isShown = true;
  wanted = position;
  dir = facing < 0 ? -1 : 1;
  panel->SetActive(true);
  if (isRepeat) return;

  said = words;
  txtTutorial->SetPhrase(words);
  animMC->SetAnimation(kMouthTrack, "talk", false);
  AudioManage::PlayShowBubble();
  bubble->SetScale(0.7f);
  Tween(bubble).Scale(1, 0.25f).Ease(Ease::OutBack).IgnoreTimeScale();
}

void ConversationTutorial::Follow(std::vector<Rect> focus, bool asksForTap) {
  // Hiding waits until now, so that she does not leave and come back between two steps.
  panel->SetActive(isShown);
  if (!isShown) return;
  tapToContinue->SetActive(asksForTap);
  if (!natural) {
    natural = Natural{.figure = PlacedRect(*figure),
                      .bubble = PlacedRect(*bubble),
                      .text = txtTutorial->GetNode().Size(),
                      .tailHeight = bubble->LocalPosition().y + tail->LocalPosition().y};
  }
  MeasureWords();

  Node& node = GetNode();
  const Affine toOverlay = node.Parent()->ToWorld().Inverse();
  Inputs inputs{.around = {.screen = Rect::Around(Vec2{0}, node.Parent()->Size() - 2 * kEdge),
                           .focus = std::move(focus),
                           .landmarks = Landmark::Areas(),
                           .controls = ControlsInSight(*node.Parent())},
                .wanted = wanted,
                .dir = dir,
                .words = measured,
                .asksForTap = asksForTap};
  for (Landmark::Area& landmark : inputs.around.landmarks)
    landmark.rect = toOverlay.Bounds(landmark.rect);
  for (Rect& control : inputs.around.controls) control = toOverlay.Bounds(control);
  if (placedFor == inputs) return;
  Place(inputs.around);
  placedFor = std::move(inputs);
}

void ConversationTutorial::Place(const GuideSurroundings& around) {
  // A screen full of what she speaks of can leave no room for her as she stands. Rather than
  // stand on it, she turns her bubble to her other side, over or under her, or speaks from out of
  // sight; her words wrap narrower; and only then she grows smaller, as far as they stay readable.
  using enum Side;
  static constexpr Pose kPoses[] = {
      {Beside, 0}, {Across, 0}, {Above, 0}, {Beside, 1}, {Across, 1},
      {Above, 1},  {Below, 0},  {Below, 1}, {Beside, 2}, {Across, 2},
      {Above, 2},  {Below, 2},  {Alone, 0}, {Alone, 1},  {Alone, 2},
  };
  std::vector<GuideShape> shapes;
  for (const Pose& pose : kPoses) shapes.push_back(ShapeOf(LayoutOf(pose)));
  const engine::Label& label = txtTutorial->GetLabel();
  const float full = GameSetting::isSceneIPAD ? kTabletScale : 1;
  const float smallest =
      std::min(full, kLeastTextSize / label.fontSize.value_or(label.Look().fontSize));
  const GuideSpot spot = PlaceGuide(wanted * full, shapes, full, smallest, around);

  Apply(LayoutOf(kPoses[spot.shape]));
  GetNode().SetScale(spot.scale);
  GetNode().SetLocalPosition(spot.at);
}

void ConversationTutorial::MeasureWords() {
  engine::Label& label = txtTutorial->GetLabel();
  if (label.Text() == measured) return;
  measured = label.Text();
  Node& box = txtTutorial->GetNode();
  const Vec2 before = box.Size();
  for (size_t wrap = 0; wrap < kWraps.size(); ++wrap) {
    box.SetSize({natural->text.x * kWraps[wrap], natural->text.y});
    textHeights[wrap] = label.PreferredSize().y;
  }
  box.SetSize(before);
}

ConversationTutorial::Layout ConversationTutorial::LayoutOf(Pose pose) const {
  const Natural& was = *natural;
  Layout layout;
  layout.text = {was.text.x * kWraps[pose.wrap], std::max(was.text.y, textHeights[pose.wrap])};
  const Vec2 size = was.bubble.Size() - was.text + layout.text;
  const Rect& figure = was.figure;
  const float middle = figure.Centre().x;
  switch (pose.side) {
    case Side::Beside:
    case Side::Across:
    case Side::Alone: {
      // Her bubble's top stays level with her hat; its tail, with her mouth.
      const Vec2 corner{was.bubble.min.x, was.bubble.max.y};
      layout.bubble = {corner - Vec2{0, size.y}, corner + Vec2{size.x, 0}};
      const float half = size.y / 2 - kTailFromCorner;
      layout.tail = {0, std::clamp(was.tailHeight - layout.bubble.Centre().y, -half, half)};
      break;
    }
    case Side::Above:
      layout.bubble = Rect::Around({middle, figure.max.y + kTailReach + size.y / 2}, size);
      layout.tail = {size.x / 2, -size.y / 2};
      layout.tailTurn = kTailDown;
      break;
    case Side::Below:
      layout.bubble = Rect::Around({middle, figure.min.y - kTailReach - size.y / 2}, size);
      layout.tail = {size.x / 2, size.y / 2};
      layout.tailTurn = kTailUp;
      break;
  }
  layout.isMirrored = (pose.side == Side::Across) != (dir < 0);
  layout.hasFigure = pose.side != Side::Alone;
  return layout;
}

GuideShape ConversationTutorial::ShapeOf(const Layout& layout) const {
  // From where they stand, not as drawn: the bubble's scale springs as it appears.
  GuideShape shape;
  if (layout.hasFigure) shape.push_back(natural->figure);
  shape.push_back(layout.bubble);
  // The hint to tap hangs out of her bubble, over whatever lies there.
  if (tapToContinue->IsActiveSelf()) {
    const Vec2 at =
        layout.bubble.Centre() + GroupText->LocalPosition() + Vec2{0, HintOffset(layout)};
    shape.push_back(Rect::Around(at, tapToContinue->Size() * kHintBreath));
  }
  for (Rect& part : shape) {
    if (layout.isMirrored) part = Mirrored(part);
    part.min += panel->LocalPosition();
    part.max += panel->LocalPosition();
  }
  return shape;
}

void ConversationTutorial::Apply(const Layout& layout) {
  // The words are turned back, so that they read the right way round.
  panel->scale.x = GroupText->scale.x = layout.isMirrored ? -1 : 1;
  for (Node* part : panel->Children()) {
    if (part != &*bubble) part->SetActive(layout.hasFigure);
  }
  // Its pivot is on its left edge, where its tail meets her.
  bubble->SetSize(layout.bubble.Size());
  bubble->SetLocalPosition({layout.bubble.min.x, layout.bubble.Centre().y});
  txtTutorial->GetNode().SetSize(layout.text);
  tail->SetActive(layout.hasFigure);
  tail->rotation = layout.tailTurn;
  tail->SetLocalPosition(layout.tail);
  tapToContinue->SetLocalPosition({0, HintOffset(layout)});
}

float ConversationTutorial::HintOffset(const Layout& layout) {
  // The hint to tap hangs from the edge that has no tail.
  const float edge = layout.bubble.Size().y / 2 + kHintBelow;
  return layout.tailTurn == kTailDown ? edge : -edge;
}

}  // namespace game
