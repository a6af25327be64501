/*
 * Each object draws the picture for its ID and current look, and turns a held finger into a
 * request for the look picker. DecorationTouch passes presses up to its itemDecorate, Update waits
 * out the hold, and OpenPicker names the object in SelectOptionController::IDMission. Choices
 * arrive as events in SetOption, which previews a look or goes on to build, pay and Record it.
 * Progress lives in the shared MissionController::processMissions, so Entry is looked up afresh
 * rather than kept. In area 2 the pictures come from a bundle, and drawing waits until hasAtlas is
 * set.
 */
#include "game/decoration/itemDecorate.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/Lessons.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Tables.h"
#include "game/data/save/DataManager.h"
#include "game/decoration/ArrowAnim.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/DecorationArea.h"
#include "game/decoration/DecorationProgress.h"
#include "game/decoration/MissionController.h"
#include "game/decoration/PichZoom.h"
#include "game/decoration/SelectOptionController.h"
#include "game/level/GameController.h"
#include "game/maphub/TopBarMap.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(itemDecorate);
REGISTER_COMPONENT(DecorationTouch);

namespace {

constexpr float kLongPressSeconds = 0.7f;
constexpr Vec2 kPressSquash{0.05f, -0.05f};
constexpr float kPressSquashSeconds = 0.3f;
/// Daily tasks that count decorations built.
constexpr int kBuildTasks[] = {29, 30};
/// A built object arrives from this high, in canvas units (6 world units).
constexpr float kDropHeight = 6 * 72;
// With a rest height of 100, the drop starts at 532, dips to 92.8 and comes back to 100.
constexpr float kDropOvershoot = 0.1f * 72;
constexpr Color kBuildTint = kWhite.WithAlpha(125.0f / 255);
constexpr Color kPulseGrey{210.0f / 255, 210.0f / 255, 210.0f / 255, 1};
constexpr int kAreaTwoAtlases = 9;  ///< Fewer means the archive is still opening.

/// Popups during which a finger on an object means nothing.
constexpr NamePopups kBlockingPopups[] = {
    NamePopups::MissionNew,      NamePopups::SelectOption, NamePopups::Mission,
    NamePopups::ShopController,  NamePopups::ShopAI,       NamePopups::BoxReward2020,
    NamePopups::CongratDecorate, NamePopups::SpinWheel,
};

bool IsBlockedByPopup() {
  return std::ranges::any_of(kBlockingPopups,
                             [](NamePopups kind) { return PopupBase::IsOpen(kind); });
}

bool IsTutorialRunning() { return Lessons::Current() && Lessons::isTutorial; }

// Falls back to area 1 while no DecorateController exists, so a picture name can still be worked
// out.
const DecorationArea& CurrentArea() {
  return AreaOf(DecorateController::Instance ? DecorateController::Instance->IDDecorate : 1);
}

/// Whether the look picker should offer a video in place of gems.
bool CanPayWithVideo() {
  // The allowance sits in the second row. With fewer than two rows it is 0 and no video is
  // offered; with an allowance of 3, the offer stands at 2 videos watched and ends at 3.
  const auto& rows = GameSetting::_AdsDecoMission;
  const int allowed = rows.size() > 1 ? rows[1].NumAds : 0;
  return GameConstan::HasInternet() && DecorationProgress::kOptionVideosWatched.Get() < allowed;
}

}  // namespace

// The touch area.

bool DecorationTouch::Covers(Vec2 local) const {
  if (!enabled || !PointerTarget::Covers(local)) return false;
  // The pictures are rounded: their empty corners belong to whatever lies behind.
  const Rect rect = GetNode().LocalRect();
  // Scales the box to run from -1 to 1 on both axes. The middle of an edge, (1, 0), gives 1 and is
  // covered; a corner, (1, 1), gives 2 and is not.
  const Vec2 offset = (local - rect.Centre()) / (rect.Size() * 0.5f);
  constexpr float kCorner = 1.25f;  // An ellipse a little larger than the box, cut by it.
  return glm::dot(offset, offset) <= kCorner;
}

void DecorationTouch::OnPointerDown(const PointerEvent& event) {
  if (auto* item = GetNode().GetInParents<itemDecorate>()) item->PressDown(event.world);
}

void DecorationTouch::OnPointerUp(const PointerEvent&) {
  if (auto* item = GetNode().GetInParents<itemDecorate>()) item->PressUp();
}

// The object.

void itemDecorate::Describe(Attributes& attributes) {
  attributes.Add("ID", ID)
      .Add("option", option)
      .Add("isEffectColor", isEffectColor)
      .Add("EffectScale", EffectScale)
      .Add("typeAnimDeco", typeAnimDeco)
      .Add("animbuild", animbuild)
      .Add("EffectBuild", EffectBuild)
      .Add("EffectSpecial", EffectSpecial);
}

void itemDecorate::OnCreated() {
  // Taken before any drop moves the node. AnimBuild works from this stored place, so a build that
  // interrupts another still lands where the object belongs.
  restPosition = GetNode().position;
  // Comes before SetSprite because outside area 2 it sets hasAtlas at once, letting the picture be
  // drawn in the same call.
  LoadSpriteAtlas(false);
  // Both events share one handler, which tells a preview from a confirmed choice by the flag in
  // the choice.
  EventDispatcher::AddListener(EventName::ChangeOptionItemDecorate, this, &itemDecorate::SetOption);
  EventDispatcher::AddListener(EventName::ChooseOptionItemDecorate, this, &itemDecorate::SetOption);
  EventDispatcher::AddListener(EventName::BackMap, this, &itemDecorate::Backmap);
  SetSprite();
}

void itemDecorate::OnEnabled() {
  LoadSpriteAtlas(false);
  SetSprite();
  OnEffectSpecial();
}

void itemDecorate::OnDestroyed() { EventDispatcher::RemoveListeners(this); }

void itemDecorate::UpdateUI() { LoadSpriteAtlas(true); }

// The flag matters only outside area 2. There, false leaves the drawing to the caller; area 2
// ignores it and redraws when the routine finishes.
void itemDecorate::LoadSpriteAtlas(bool isLoadSprite) {
  if (CurrentArea().id != 2) {
    hasAtlas = true;  // Built in.
    if (isLoadSprite) StartRoutine(PictureRoutine());
    return;
  }
  GameSetting::LoadBundleDecorate(2);
  StartRoutine(AtlasRoutine());
}

Routine itemDecorate::AtlasRoutine() {
  // The test is strictly greater, so ten listed paths are the fewest that end the wait.
  co_await Until(
      [] { return GameSetting::lstSpriteAtlasDecorateBundle2.paths.size() > kAreaTwoAtlases; });
  // Atlases are looked up by the object's ID as text. If this one is absent, PictureRoutine keeps
  // waiting until a later load sets hasAtlas.
  hasAtlas = GameSetting::lstSpriteAtlasDecorateBundle2.Has(std::to_string(ID));
  co_await PictureRoutine();
}

Routine itemDecorate::PictureRoutine() {
  co_await Until([this] { return hasAtlas; });
  SetSprite();
}

void itemDecorate::SetSprite() {
  // Worked out even before the pictures are at hand. The waiting routine calls this method again,
  // so a look chosen meanwhile is the one drawn.
  NameSprite = CurrentArea().Picture(ID, option);
  if (!hasAtlas) return;
  spriterenderer->SetSprite(NameSprite);
  SetactiveCollider();
  ReApplycolider();
  if (Selecting) RestartPulse();
}

// Each preview restarts the pulse, which must not stack a second one on the first.
void itemDecorate::RestartPulse() {
  CancelTimer("EffectColor");
  CancelTimer("EffectAnimScale");
  // Colour wins when both effects are switched on. A colour beat lasts 0.6 of its 1 second and a
  // scale beat 1 of its 1.2, so each ends before the next starts.
  if (isEffectColor) {
    StartTimer("EffectColor", 0, 1.0f, [this] { StartRoutine(EffectColor()); });
  } else if (EffectScale) {
    StartTimer("EffectAnimScale", 0, 1.2f, [this] { StartRoutine(EffectAnimScale()); });
  }
}

// Points into the shared progress list, so a write through it changes the progress itself. Null
// when the list has no entry for this ID.
ProcessMission* itemDecorate::Entry() const {
  auto& progress = MissionController::processMissions;
  const auto found = std::ranges::find(progress, ID, &ProcessMission::ID);
  return found == progress.end() ? nullptr : &*found;
}

const MisionData* itemDecorate::Row() const {
  const auto found = GameSetting::_MissionDecorateData.find(ID);
  return found == GameSetting::_MissionDecorateData.end() ? nullptr : &found->second;
}

void itemDecorate::SetactiveCollider() {
  const ProcessMission* entry = Entry();
  // An object without a progress entry counts as unbuilt and can't be held.
  if (touchArea) touchArea->enabled = entry && entry->Builted;
}

// The touch area follows the picture by itself; only a disabled one must stay as it is.
void itemDecorate::ReApplycolider() {}

void itemDecorate::Backmap() { GetNode().SetActive(false); }

void itemDecorate::OnEffectBuild() {
  if (!EffectBuild) return;
  AudioManage::PlayUpgrade();
  for (const Ref<Particles>& effect : lstEffectbuild) effect->Play();
}

// An empty plot has nothing to sparkle about.
void itemDecorate::OnEffectSpecial() {
  const ProcessMission* entry = Entry();
  if (!EffectSpecial || !spriterenderer->GetSprite() || !entry || !entry->Builted) return;
  for (const Ref<Particles>& effect : lstEffectSpecial) effect->Play();
}

// Looks and builds.

void itemDecorate::SetOption(const DecorationOption& choice) {
  // The event reaches every listening object, so those with another ID must drop out before their
  // look changes.
  if (choice.mission != ID) return;
  option = choice.option;
  SetSprite();
  const Ref<SelectOptionController> picker = SelectOptionController::Instance;
  ProcessMission* entry = Entry();
  const MisionData* row = Row();
  if (!entry || !row) return Log::Error("Decoration {} has no mission", ID);

  // A preview changes the picture and the price bubble but spends and records nothing. For an
  // unbuilt object the bubble is switched off, and the event below still goes out so that the
  // picker can show that.
  if (!choice.flag) {
    if (!picker) return;
    picker->isShowBupbleGem = false;
    if (entry->Builted) {
      if (option < 1 || option > 3) return;
      // A price shows only for a look not yet owned that costs at least 1 gem.
      picker->isShowBupbleGem = !DecorationProgress::Owns(*entry, option) && row->Gem >= 1;
      picker->SetNumGemOption(row->Gem);
      picker->isShowBupbleAds = picker->isShowBupbleGem && CanPayWithVideo();
    }
    EventDispatcher::Dispatch(EventName::ShowBupbleGemoption);
    return;
  }
  if (!entry->Builted) {
    // Cards are tried first, then gems, then the shop. At a price of 2 cards or 50 gems, a player
    // with 3 cards pays 2 cards, one with 1 card and 60 gems pays 50 gems, and one with 1 card and
    // 40 gems is sent to the shop with nothing built.
    auto& cards = DataManager::GetInstance().GetDataCurrency().TotalCard;
    if (cards >= row->Card) return BuildWithCards(*row, option);
    if (GameConstan::GetGem() >= row->Gem) return BuildWithGems(*row, option);
    return UIController::InitShopAI(row->Gem);
  }
  ChangeLook(*row, option);
}

void itemDecorate::BuildWithCards(const MisionData& row, int look) {
  DecorateController::Instance->PlusProcessMSB();
  for (const int task : kBuildTasks) GameSetting::AddScoreDailyTask(task, 1);
  AnimBuild();
  DataManager::GetInstance().GetDataCurrency().TotalCard -= row.Card;
  // Follows the deduction so the bar is refreshed with the new total already in place.
  if (TopBarMap::Instance) TopBarMap::Instance->UpdateCard();
  // Must precede Record, which writes the progress list to JSON, and the area check, which reads
  // the same list.
  Entry()->Builted = true;
  Record(look);
  if (DecorationProgress::IsAreaComplete(MissionController::processMissions)) {
    UIController::InitCongratDecorate();
  }
}

// Gems build without counting towards the big missions, the daily tasks or the area's end.
void itemDecorate::BuildWithGems(const MisionData& row, int look) {
  GameConstan::AddGem("Decorate", "Buy_option", "", -row.Gem, true);
  // Set before AnimBuild because OnEffectSpecial plays only for an entry already marked as built.
  Entry()->Builted = true;
  AnimBuild();
  Record(look);
}

// Only for a built object, whose entry SetOption has already found. An owned look is free, a
// watched video pays for one look, and otherwise the price is taken in gems.
void itemDecorate::ChangeLook(const MisionData& row, int look) {
  if (look < 1 || look > 3) return;
  ProcessMission& entry = *Entry();
  if (DecorationProgress::Owns(entry, look)) {
    Record(look);
    return AnimBuild();
  }
  // Reading the flag also clears it, so one video can't pay for a second look.
  if (std::exchange(SelectOptionController::UserinteractRewardAds, false)) {
    Record(look);
    return AnimBuild();
  }
  if (const Ref<SelectOptionController> picker = SelectOptionController::Instance) {
    picker->isShowBupbleGem = row.Gem >= 1;
    picker->SetNumGemOption(row.Gem);
    EventDispatcher::Dispatch(EventName::ShowBupbleGemoption);
  }
  // The tutorial gives its look away, whatever the player has.
  if (!IsTutorialRunning()) {
    // Leaves before Record, so a player with 49 gems facing a price of 50 gets the shop and no
    // ownership.
    if (GameConstan::GetGem() < row.Gem) return UIController::InitShopAI(row.Gem);
    GameConstan::AddGem("Decorate", "Buy_option", "", -row.Gem, true);
    MyFirebaseTracking::TrackChangeMission("Gem");
  }
  Record(look);
  AnimBuild();
}

// Needs an existing entry and a live DecorateController, neither of which is checked here.
// Ownership is marked first so that the JSON written next includes it.
void itemDecorate::Record(int look) {
  ProcessMission* entry = Entry();
  DecorationProgress::Own(*entry, look);
  DecorateController::Instance->ParseProcessToJson(MissionController::processMissions);
  DecorateController::Instance->ChangeDataDecorateItem(ID, look, true);
}

void itemDecorate::AnimBuild() {
  // Both effects come before the animbuild test, so they can play for an object that doesn't
  // animate.
  OnEffectBuild();
  OnEffectSpecial();
  if (!animbuild) return;
  Node& node = GetNode();
  // Without an arrival the picture must not stay see-through: it shows as it is at once.
  if (typeAnimDeco == TypeAnimDeco::None) {
    spriterenderer->color = kWhite;
    return;
  }
  spriterenderer->color = kBuildTint;
  node.position = restPosition + Vec2{0, kDropHeight};
  Tween().Move(restPosition - Vec2{0, kDropOvershoot}, 0.5f).OnComplete(Weak([this] {
    Tween().Move(restPosition, 0.1f);
  }));
  node.scale = {1, 1.1f};
  StartRoutine(Squash());
  Tween(spriterenderer).Tint(kWhite, 0.5f).Ease(Ease::Linear);
}

Routine itemDecorate::Squash() {
  // The wait of 0.3 seconds plus 0.2 of flattening puts the flattest moment at 0.5, just as the
  // drop reaches its lowest point. Four smaller wobbles follow and end at scale 1.
  co_await Seconds(0.3f);
  co_await Tween().Scale(Vec2{1, 0.9f}, 0.2f);
  for (const float y : {1.05f, 0.95f, 1.025f, 1.0f}) co_await Tween().Scale(Vec2{1, y}, 0.1f);
}

// The pulse of the object whose looks are being chosen.

bool itemDecorate::IsPickerOpenForIt() const {
  return SelectOptionController::Instance && SelectOptionController::IDMission == ID;
}

Routine itemDecorate::EffectColor() {
  // Kills the last beat's tween first; left running, it could tint over the white restored below.
  tcolor.Kill();
  if (!IsPickerOpenForIt()) {
    spriterenderer->color = kWhite;
    Selecting = false;
    // The pulse stops itself here, at the first beat after the picker has closed or moved to
    // another object.
    CancelTimer("EffectColor");
    co_return;
  }
  tcolor = Tween(spriterenderer).Tint(kPulseGrey, 0.3f).Ease(Ease::Linear);
  co_await tcolor;
  // Not awaited, but its handle is kept so that the next beat can kill it.
  tcolor = Tween(spriterenderer).Tint(kWhite, 0.3f).Ease(Ease::Linear);
}

Routine itemDecorate::EffectAnimScale() {
  tscale1.Kill();
  tscale2.Kill();
  if (!IsPickerOpenForIt()) {
    GetNode().scale = Vec2{1};
    Selecting = false;
    CancelTimer("EffectAnimScale");
    co_return;
  }
  constexpr float kStep = 0.2f;
  constexpr std::array<Vec2, 5> kSteps{
      {{0.85f, 1.1f}, {1.1f, 0.9f}, {0.95f, 1.05f}, {1.03f, 0.97f}, {1, 1}}};
  for (const Vec2 step : kSteps) {
    tscale1 = Tween().ScaleX(step.x, kStep).Ease(Ease::Linear);
    tscale2 = Tween().ScaleY(step.y, kStep).Ease(Ease::Linear);
    // Both axes take the same 0.2 seconds, so waiting for one covers the pair.
    co_await tscale2;
  }
}

// The long press.

void itemDecorate::PressDown(Vec2 world) {
  if (Input::Touches().size() > 1 || IsBlockedByPopup()) return;
  if (Lessons::Current() && Lessons::CantTapAndHold) return;
  const Ref<DecorateController> scene = DecorateController::Instance;
  if (!scene) return;
  isPressed = true;
  // Skipped while selected, since the pulse may be driving the same scale.
  if (!Selecting)
    Tween().PunchScale(kPressSquash, kPressSquashSeconds);  // It gives under the finger.
  pressDeadline = Time::Deadline{kLongPressSeconds};
  // The scene holds a single arrow, so one left by an earlier press goes before the new one is
  // made.
  if (scene->Arrow) scene->Arrow->Destroy();
  const Ref<GameController> controller = GameController::Instance();
  Node* canvas =
      controller && controller->CanvasDecorate ? controller->CanvasDecorate.Get() : nullptr;
  Node& arrow = Instantiate(scene->prefabArrow, canvas);
  arrow.SetWorldPosition(world);
  scene->Arrow = &arrow;
  if (auto* aim = arrow.GetInChildren<ArrowAnim>()) aim->PlayAim();
}

// Lifting the finger before the deadline cancels the hold. After the picker has opened, the press
// is already over.
void itemDecorate::PressUp() {
  isPressed = false;
  const Ref<DecorateController> scene = DecorateController::Instance;
  if (scene && scene->Arrow) scene->Arrow->Destroy();
}

void itemDecorate::Update() {
  if (!isPressed) return;
  const Ref<DecorateController> scene = DecorateController::Instance;
  if (!scene || !scene->Arrow) {  // The camera took the finger for a drag.
    isPressed = false;
    return;
  }
  if (Input::Touches().size() > 1) {
    scene->Arrow->Destroy();
    isPressed = false;
    return;
  }
  if (!pressDeadline.HasPassed()) return;
  isPressed = false;
  scene->Arrow->Destroy();
  OpenPicker();
}

void itemDecorate::OpenPicker() {
  // Set before the picker opens, because the picker and the pulse both depend on it to know which
  // object is meant.
  SelectOptionController::IDMission = ID;
  // Starts no pulse by itself; the next SetSprite sees the flag and starts the timer.
  Selecting = true;
  if (PichZoom::instance) {
    const Vec2 at = GetNode().WorldPosition();
    PichZoom::instance->MoveCamera(at.x, at.y);
  }
  if (const auto picker = UIController::InitSelectOptionController.Open<SelectOptionController>()) {
    picker->LoadAtlast(bundlepack, ID);
  }
  EventDispatcher::Dispatch(EventName::ClickbtnDoit);
  EventDispatcher::Dispatch(EventName::EventTutDecorate);
}

}  // namespace game
