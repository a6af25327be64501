/*
 * Draws a restaurant or landmark from its plan and keeps its name readable. Build must run first,
 * as it sets the plan and the plate's home. Refresh then follows the save, while LateUpdate
 * watches the scroll each frame and moves the plate. The plates depend on one another: PlaceAtRest
 * asks ManageLevel what is taken, and that includes where the other sites' plates rest.
 */
#include "game/map/MapSite.h"

#include <cmath>

#include "engine/text/Label.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameConstan.h"
#include "game/map/Gates.h"
#include "game/map/LevelEntry.h"
#include "game/map/ManageLevel.h"
#include "game/map/NameRoom.h"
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

// The angle comes straight from the clock, so nothing adds up over time and all such parts turn in
// step. At 24 degrees a second, a full turn takes 15 seconds.
void SitePicture::Update() { turning->GetNode().rotation = -kDegreesASecond * Time::Now(); }

namespace {

/// How quickly the plate glides and fades: nearly there in a quarter of a second.
constexpr float kGlideRate = 12;
/// Nearer than this, in the plate's units, it is there.
constexpr float kThere = 0.25f;
/// At rest, what the plate keeps clear of can still change: a level's pin comes, a gate opens, the
/// hub shows another button. It looks again this often, in seconds.
constexpr float kLookAgain = 0.5f;

}  // namespace

Rect MapSite::NamePlateAtHome() const {
  const Rect shown = plate->WorldRect();
  // The shift is kept in the units of the plate's parent. It is turned into world space as a
  // direction, so that the parent's own position is not added to it.
  const Vec2 by = plate->Parent()->ToWorld().Direction(nameShift);
  return {shown.min - by, shown.max - by};
}

std::optional<Rect> MapSite::NamePlateAtRest() const {
  // A faded plate takes no room from the others. One that has no rest yet counts as standing at
  // home.
  if (rest && !rest->isShown) return std::nullopt;
  const Rect home = NamePlateAtHome();
  const Vec2 by = plate->Parent()->ToWorld().Direction(rest ? rest->by : Vec2{0});
  return Rect{home.min + by, home.max + by};
}

std::vector<Rect> MapSite::Marks() const {
  std::vector<Rect> marks;
  for (const Node* mark : {&*padlock, &*giftBox, &*btnDownload}) {
    if (mark->IsActive()) marks.push_back(ShownBounds(*mark));
  }
  return marks;
}

MapSite::Rest MapSite::PlaceAtRest(const Node& view) const {
  const Affine toView = view.ToWorld().Inverse();
  const Rect home = toView.Bounds(NamePlateAtHome());
  // A plate wholly out of view stays at home and shown, which also saves the search.
  if (!home.Overlaps(view.LocalRect())) return {};
  std::vector<Rect> taken;
  for (const Rect& each : ManageLevel::Instance->NamesGiveWayTo(*this)) {
    taken.push_back(toView.Bounds(each));
  }
  const NameRoom room{view.LocalRect(), std::move(taken)};
  const std::optional<Vec2> by = room.For(home, toView.Bounds(btnSite->WorldRect()));
  if (!by) return {.isShown = false};
  // The shift was found in the view's space, but the plate moves in its parent's, so it goes
  // through world space from one to the other.
  const Affine toParent = plate->Parent()->ToWorld().Inverse() * view.ToWorld();
  return {.by = toParent.Direction(*by)};
}

void MapSite::LateUpdate() {
  const ScrollView* scroll = GetNode().GetInParents<ScrollView>();
  if (!scroll || !ManageLevel::Instance) return;
  // Rest takes two frames in a row with the same offset. After OnDisabled has emptied the last
  // one, the first frame counts as moving.
  const bool rests = !scroll->IsDragged() && lastOffset == scroll->Offset();
  lastOffset = scroll->Offset();
  sinceLooked += Time::RealDelta();
  if (!rests) {
    rest.reset();
  } else if (!rest || sinceLooked >= kLookAgain) {
    rest = PlaceAtRest(scroll->GetNode());
    sinceLooked = 0;
  }
  // The share of the way covered depends on the time passed, so the glide looks the same at any
  // frame rate. At 60 frames a second it is about 18% a frame, and after a quarter of a second
  // some 5% is left.
  const float glide = 1 - std::exp(-kGlideRate * Time::RealDelta());
  const Vec2 wanted = rest ? rest->by : Vec2{0};
  nameShift += (wanted - nameShift) * glide;
  // A glide like this comes ever nearer without arriving, so the last bit is jumped. The opacity
  // below ends the same way.
  if (glm::distance(wanted, nameShift) < kThere) nameShift = wanted;
  plate->position = plateHome + nameShift;
  const float opacity = rest && !rest->isShown ? 0.0f : 1.0f;
  plate->opacity += (opacity - plate->opacity) * glide;
  if (std::abs(opacity - plate->opacity) < 0.01f) plate->opacity = opacity;
}

void MapSite::OnDisabled() {
  // A district out of view is culled: it comes back with its names over their buildings.
  nameShift = Vec2{0};
  rest.reset();
  lastOffset.reset();
  plate->position = plateHome;
  plate->opacity = 1;
}

void MapSite::Build(const SitePlan& site, int firstLevel) {
  plan = site;
  level = firstLevel;
  GetNode().name = plan.restaurant ? fmt::format("Restaurant{}", plan.restaurant)
                                   : fmt::format("Landmark{}", level);
  GetNode().position = plan.at;
  picture->Show(plan);
  txtName->SetTerm(plan.name);
  // Taken while the plate is still unshifted. Every later position is counted from here.
  plateHome = plate->position;
}

bool MapSite::IsOpen() const {
  // A restaurant number of 0 marks a landmark, which opens together with the first level of its
  // district.
  return plan.restaurant ? Gates::IsRestaurantOpen(plan.restaurant) : Gates::IsPlayable(level);
}

void MapSite::Refresh() {
  const bool isOpen = IsOpen();
  picture->SetTint(isOpen ? kWhite : kShadow);
  padlock->SetActive(!isOpen && plan.restaurant);
  gift->SetActive(!isOpen && !plan.restaurant);
  // Restaurants numbered below IDRes5 never show this button, whatever is installed.
  btnDownload->SetActive(plan.restaurant >= GameConstan::IDRes5 &&
                         !Installation::CanOpen(Archive::Restaurant(plan.restaurant)));
  downloadHand->SetActive(isOpen);  // Its levels cannot be played until the button is pressed.
}

Routine MapSite::Unveil() {
  // The save is changed before the show, so the site may already be drawn lit. It goes back into
  // shadow here to be brightened again.
  picture->SetTint(kShadow);
  padlock->SetActive(false);
  gift->SetActive(false);
  plan.restaurant ? AudioManage::PlayFireNew() : AudioManage::PlayFireSound();
  AudioManage::PlayCalpCut();
  Instantiate("Map/Confetti", &GetNode());
  Tween().Number(0, 1, 0.5f, [this](float t) { picture->SetTint(Lerp(kShadow, kWhite, t)); });
  Tween(picture).PunchScale({0.06f, 0.14f}, 0.7f);
  // Outlasts the fade of 0.5 seconds and the punch of 0.7, so whoever waits for this finds the
  // picture at rest.
  co_await Seconds(1.1f);
}

void MapSite::Click() {
  // Ends a bounce still under way, so that quick taps do not add up to a bent picture.
  Tween(picture).CompleteAll();
  Tween(picture).PunchScale({0.03f, -0.05f}, 0.35f);
  if (plan.restaurant) return ObjectMap::Instance->OnClickUpgradeRes(plan.restaurant, true);
  // A landmark answers only if its gate is the next one. Otherwise the bounce is all that happens.
  if (level == Gates::Next()) LevelEntry::KnockAtGate();
}

void MapSite::Download() { ObjectMap::Instance->DownloadRes(plan.restaurant); }

}  // namespace game
