#include "game/map/MapSite.h"

#include <cmath>

#include "engine/text/Label.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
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

namespace {

/// Inside the view's edge, so that a plate that glides in stands clear of it.
constexpr float kNameInset = 8;
/// How quickly the plate glides: nearly there in a quarter of a second.
constexpr float kGlideRate = 12;
/// Nearer than this, in the plate's units, it is there.
constexpr float kThere = 0.25f;

}  // namespace

Rect MapSite::NamePlateAtHome() const {
  const Rect shown = plate->WorldRect();
  const Vec2 by = plate->Parent()->ToWorld().Direction({nameShift, 0});
  return {shown.min - by, shown.max - by};
}

float MapSite::ShiftIntoView(const Node& view) const {
  const Affine toView = view.ToWorld().Inverse();
  const Rect home = toView.Bounds(NamePlateAtHome());
  const Rect inside = view.LocalRect();
  if (!home.Overlaps(inside) || home.Size().x > inside.Size().x - 2 * kNameInset) return 0;
  float by = 0;  // In the view's units.
  if (home.min.x < inside.min.x) by = inside.min.x + kNameInset - home.min.x;
  if (home.max.x > inside.max.x) by = inside.max.x - kNameInset - home.max.x;
  const Affine toParent = plate->Parent()->ToWorld().Inverse() * view.ToWorld();
  return toParent.Direction({by, 0}).x;
}

void MapSite::LateUpdate() {
  const ScrollView* scroll = GetNode().GetInParents<ScrollView>();
  if (!scroll) return;
  const bool rests = !scroll->IsDragged() && lastOffset == scroll->Offset();
  lastOffset = scroll->Offset();
  const float wanted = rests ? ShiftIntoView(scroll->GetNode()) : 0;
  nameShift += (wanted - nameShift) * (1 - std::exp(-kGlideRate * Time::RealDelta()));
  if (std::abs(wanted - nameShift) < kThere) nameShift = wanted;
  plate->position.x = plateHome + nameShift;
}

void MapSite::OnDisabled() {
  // A district out of view is culled: it comes back with its names over their buildings.
  nameShift = 0;
  lastOffset.reset();
  plate->position.x = plateHome;
}

void MapSite::Build(const SitePlan& site, int firstLevel) {
  plan = site;
  level = firstLevel;
  GetNode().name = plan.restaurant ? fmt::format("Restaurant{}", plan.restaurant)
                                   : fmt::format("Landmark{}", level);
  GetNode().position = plan.at;
  picture->Show(plan);
  txtName->SetTerm(plan.name);
  plateHome = plate->position.x;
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
