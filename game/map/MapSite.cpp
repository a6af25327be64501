#include "game/map/MapSite.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/map/Gates.h"
#include "game/map/LevelEntry.h"
#include "game/map/ObjectMap.h"
#include "game/startup/download/Installation.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(SitePicture);
REGISTER_COMPONENT(MapSite);

constexpr Color kShadow = Color::Hex(0xc0bedc);
constexpr float kDegreesASecond = 24;

void SitePicture::Show(const SitePlan& plan) {
  building->SetSprite(plan.picture);
  turning->SetActive(!plan.turning.empty());
  if (plan.turning.empty()) return;
  turning->SetSprite(plan.turning);
  turning->GetNode().position = plan.hub;
}

void SitePicture::SetTint(Color tint) { building->color = turning->color = tint; }

void SitePicture::Update() { turning->GetNode().rotation = -kDegreesASecond * Time::Now(); }

const Node& MapSite::NamePlate() const { return *txtName->GetNode().Parent(); }

void MapSite::Build(const SitePlan& site, int firstLevel) {
  plan = site;
  level = firstLevel;
  GetNode().name = plan.restaurant ? fmt::format("Restaurant{}", plan.restaurant)
                                   : fmt::format("Landmark{}", level);
  GetNode().position = plan.at;
  picture->Show(plan);
  txtName->SetTerm(plan.name);
}

bool MapSite::IsOpen() const {
  return plan.restaurant ? Gates::IsRestaurantOpen(plan.restaurant) : Gates::IsPlayable(level);
}

void MapSite::Refresh() {
  const bool isOpen = IsOpen();
  picture->SetTint(isOpen ? kWhite : kShadow);
  padlock->SetActive(!isOpen && plan.restaurant);
  gift->SetActive(!isOpen && !plan.restaurant);
  btnDownload->SetActive(plan.restaurant >= GameConstan::IDRes5 &&
                         !Installation::CanOpen(Archive::Restaurant(plan.restaurant)));
  downloadHand->SetActive(isOpen);  // Its levels cannot be played until the button is pressed.
}

Routine MapSite::Unveil() {
  picture->SetTint(kShadow);
  padlock->SetActive(false);
  gift->SetActive(false);
  plan.restaurant ? AudioManage::PlayFireNew() : AudioManage::PlayFireSound();
  AudioManage::PlayCalpCut();
  Instantiate("Map/Confetti", &GetNode());
  Tween().Number(0, 1, 0.5f, [this](float t) { picture->SetTint(Lerp(kShadow, kWhite, t)); });
  Tween(picture).PunchScale({0.06f, 0.14f}, 0.7f);
  co_await Seconds(1.1f);
}

void MapSite::Click() {
  Tween(picture).CompleteAll();
  Tween(picture).PunchScale({0.03f, -0.05f}, 0.35f);
  if (plan.restaurant) return ObjectMap::Instance->OnClickUpgradeRes(plan.restaurant, true);
  if (level == Gates::Next()) LevelEntry::KnockAtGate();
}

void MapSite::Download() { ObjectMap::Instance->DownloadRes(plan.restaurant); }

}  // namespace game
