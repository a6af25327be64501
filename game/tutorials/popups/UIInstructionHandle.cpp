/*
 * Slides a recipe card out from the side of a level and back again. Moves go through SlideTo,
 * which replaces the running slide and drops a pending return. A button press holds isLock until a
 * slide completes, and an outward press also times the return. Each frame LateUpdate puts the bar
 * in or under the top row, which decides how far down OutPosition lies.
 */
#include "game/tutorials/popups/UIInstructionHandle.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/level/hud/TopRowRoom.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(UIInstructionHandle);

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kReadingSeconds = 2;
constexpr std::string_view kReturn = "return";

}  // namespace

void UIInstructionHandle::OnEnabled() {
  if (!Instance) Instance = this;
}

void UIInstructionHandle::OnStarted() {
  // The button stays off until a first slide has completed, since SlideTo is what turns it on.
  btnBar->interactable = false;
  imgBar->position = startBarPosX;
}

// The top row makes room for the tab where the window has it to spare; the row is asked each frame,
// since its badges and the window's size can change.
void UIInstructionHandle::LateUpdate() {
  const Ref<TopRowRoom> room = TopRowRoom::Instance;
  if (!room) return;
  StandInRow(room->MakeRoom(GetNode().Parent()->ToWorld() * Vec2{TuckedRight(), 0}));
}

TweenHandle UIInstructionHandle::SlideTo(Vec2 position) {
  // A return left over from an earlier press would otherwise pull the card in during or after this
  // move.
  CancelTimer(kReturn);
  slide.Kill();
  return slide = Tween(imgBar).Move(position, kSlideSeconds).OnComplete([this] {
    btnBar->interactable = true;
    isLock = false;
  });
}

void UIInstructionHandle::OnMoveOut() {
  if (!isLock) SlideTo(OutPosition());
}

void UIInstructionHandle::OnMoveIn() { SlideTo(startBarPosX).Ease(Ease::OutBack); }

void UIInstructionHandle::OnClickInstructionButton() {
  if (isLock) return;
  AudioManage::PlayButtonNormalClick();
  isLock = true;
  // Only x tells whether the card is out, because its y depends on the row. A card caught halfway,
  // at -100 say, slides out again.
  if (imgBar->position.x >= endBarPosX.x) return OnMoveIn();
  SlideTo(OutPosition());
  // Must follow SlideTo, which cancels the timer of this name. It starts along with the slide,
  // hence the sum: 2.5 seconds leave 2 for reading.
  StartTimer(kReturn, kSlideSeconds + kReadingSeconds, 0, [this] { OnMoveIn(); });
}

void UIInstructionHandle::OnSetInstruction(SpritePtr spriteItem,
                                           std::span<const SpritePtr> spriteIngredients) {
  imgItem->SetSprite(std::move(spriteItem));
  const int count = std::min<int>(spriteIngredients.size(), imgIngredient.Size());
  for (int slot = 0; slot < imgIngredient.Size(); ++slot) {
    imgIngredient[slot]->SetActive(slot < count);
    if (slot < count) imgIngredient[slot]->SetSprite(spriteIngredients[slot]);
  }
  // A plus needs a filled slot on both sides: three ingredients show pluses 0 and 1, and one shows
  // none.
  for (int slot = 0; slot < imgPlus.Size(); ++slot) imgPlus[slot]->SetActive(slot + 1 < count);
}

float UIInstructionHandle::TuckedRight() const {
  const Node& arrow = btnBar->GetNode();
  const Affine toParent = GetNode().Parent()->ToWorld().Inverse();
  // Taking this off gives the tucked edge even while the card is out: at -24, from a start of
  // -285, it is 261.
  const float slid = imgBar->position.x - startBarPosX.x;
  return toParent.Bounds(arrow.WorldRect()).max.x - slid;
}

void UIInstructionHandle::StandInRow(bool inRow) {
  // Saved before the first move only, as later the position may already hold rowY.
  if (!underRowAt) underRowAt = GetNode().position;
  GetNode().position = inRow ? Vec2{underRowAt->x, rowY} : *underRowAt;
}

Vec2 UIInstructionHandle::OutPosition() const {
  // Out of the top row, the card comes down under it: across the row it would lie on the combo
  // and put its arrow on the board.
  const float drop = underRowAt ? underRowAt->y - GetNode().position.y : 0;
  // With the template at y 200 and rowY at 260, the drop is -60 in the row and 0 under it.
  return endBarPosX + Vec2{0, drop};
}

void UIInstructionHandle::ShowSample() {
  using Resources::LoadSprite;
  const SpritePtr ingredients[] = {LoadSprite("Donut/Up1/cake"), LoadSprite("Donut/Up1/socola"),
                                   LoadSprite("Donut/Up1/hat1")};
  OnSetInstruction(LoadSprite("Donut/FoodDone/cake5_1_1_1"), ingredients);
  OnMoveOut();
}

void UIInstructionHandle::Describe(Attributes& attributes) {
  attributes.Add("startBarPosX", startBarPosX).Add("endBarPosX", endBarPosX).Add("rowY", rowY);
}

}  // namespace game
