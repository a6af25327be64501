/*
 * Plays two brief compliments. PlayAnim pops up a random word and hides the node after two
 * seconds, so it can be played again, while ExpressionsController picks its face once, on
 * starting, and is destroyed after its rise.
 */
#include "game/customers/effects/Compliments.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(PlayYummy);
REGISTER_COMPONENT(ExpressionsController);

namespace {

constexpr std::string_view kPraise[] = {"Customer/good", "Customer/tasty", "Customer/yummy"};
constexpr float kPraiseSeconds = 2;
constexpr float kFloatSeconds = 1.5f, kFloatHeight = 250;

}  // namespace

void PlayYummy::PlayAnim() {
  word->SetTerm(kPraise[Random::Range(0, int{std::size(kPraise)})]);
  word->GetNode().SetScale(0);
  Tween(word).Scale(1, 0.5f).Ease(Ease::OutElastic);
  ObjSmile->Play("smile");
  After(kPraiseSeconds, [this] { HideObject(); });
}

void ExpressionsController::OnStarted() {
  // LstSprHappy must hold at least one sprite, or at() throws.
  ExpressImage->SetSprite(LstSprHappy.at(Random::Range(0, static_cast<int>(LstSprHappy.size()))));
  Tween().Scale(0.9f, 0.9f).Ease(Ease::OutElastic);
  Tween().MoveY(kFloatHeight, kFloatSeconds);
  // The delay equals the rise, so the face goes as it reaches the top.
  GetNode().Destroy(kFloatSeconds);
}

}  // namespace game
