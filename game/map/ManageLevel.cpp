/*
 * Builds the level map of one world and runs what happens on it. The map is laid out once on
 * creation; after that ResetKey redraws it from the save. Arrive and CelebrateGate share the
 * ceremony handle, which IsBusy reads, so only one of them plays at a time and LeadOn waits for it
 * to end. Most jumps end in ScrollTo, which asks RestFor for a place where the target and its
 * neighbours can be seen and tapped.
 */
#include "game/map/ManageLevel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameData.h"
#include "game/core/Lessons.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/BundleCheck.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/map/Ceremonies.h"
#include "game/map/DragSelectLevel.h"
#include "game/map/Gates.h"
#include "game/map/Infokey.h"
#include "game/map/LevelEntry.h"
#include "game/map/MapSite.h"
#include "game/map/NameRoom.h"
#include "game/map/ObjectMap.h"
#include "game/map/RestingPlace.h"
#include "game/map/town/Scenery.h"
#include "game/map/town/Town.h"
#include "game/maphub/NaviSlide.h"
#include "game/maphub/UIMapHandle.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(ManageLevel);

namespace {

using namespace GameSetting;
using GameData::kLevelsPerGroup;

constexpr float kGlideSeconds = 0.6f;
/// The first world's town comes with the game, the second's in its downloaded map.
constexpr std::string_view kTowns[] = {"World1", "map2/World2"};

size_t LevelsOf(const Town& town) {
  size_t levels = 0;
  for (const Town::District& district : town.districts) levels += district.levels.size();
  return levels;
}

// Without its town, or with a town of fewer levels than the world has, the second world's map
// would stay black and its gates reach past its last node.
const BundleNeeds kWorld2Town{"map2", fmt::format("towns/{}.xml", kTowns[1])};
// Builds the town just to count its levels, and throws if the number is not the world's. Files of
// other names are passed over.
const BundleFolderCheck kWorld2Levels{
    "towns", [](const std::string& name) {
      if (name != kTowns[1]) return;
      const size_t levels = LevelsOf(BuildTown(name));
      if (levels != GameData::TOTAL_LEVEL_WORLD2) {
        throw std::runtime_error{
            fmt::format("it has {} levels of {}", levels, GameData::TOTAL_LEVEL_WORLD2)};
      }
    }};

}  // namespace

void ManageLevel::Describe(Attributes& attributes) { attributes.Add("world", world); }

void ManageLevel::OnCreated() {
  IDWorldMap = world;
  maxLevelWorld = GameData::CapLevel(world, INT_MAX);
  // Must be read before the next line clears isGamewin; Arrive needs the answer later to know
  // whether there are winnings to show.
  cameFromWin = isGamewin || isShowKey || isShowCard || isEffect3star;
  isOnPause = isGameLose = isGamewin = isTapingLandmark = false;
  UserinteractSelectLevel.clear();
  // The second world's town comes from this bundle, so it has to be loaded before LayOut.
  if (world == 2 && !IsMap2BundleOpen()) LoadBundleMap2();
  LayOut();
  Signals().levelMapRefresh.Add(this, [this] {
    if (Instance == this) ReUpdateUI();
  });
}

void ManageLevel::OnEnabled() {
  Instance = this;
  Signals().levelMap = {this, Lifetime()};
}

void ManageLevel::OnStarted() {
  PlayAllAudio();  // Every way out of a level leaves the music muted.
  MyFirebaseTracking::SetCurrentMap(IDWorldMap);
  AudioManage::SetMusicVolume(VolumeMap);
  AudioManage::PlayMusicMap();
  // Keeping the handle is what makes IsBusy true while the arrival plays.
  ceremony = StartRoutine(Arrive());
}

void ManageLevel::OnDisabled() {
  // Deactivating the map has stopped whatever was playing.
  overlay->SetActive(false);
  // A gate's ceremony that was stopped halfway never reaches its own last lines, so the overlay
  // and this flag are put back here.
  isTapingLandmark = false;
}

void ManageLevel::LayOut() {
  const Town& town = scenery->Load(kTowns[world == 1 ? 0 : 1]);
  scroll->Content().SetSize({town.width, scroll->Content().Size().y});
  const auto newDistrict = [&](float left, float right) -> Node& {
    Node& node = Node::Create("District", &scenery->GetNode());
    scenery->Cull(node, left, right);
    return node;
  };
  for (const Town::District& plan : town.districts) {
    Node& district = newDistrict(plan.left, plan.right);
    // Levels are numbered in the order they are laid: with 10 nodes placed so far, this district
    // starts at level 11. Its site and its gate take that same number.
    const int firstLevel = std::ssize(Drag_Level) + 1;
    objectMap->AddSite(plan.site, firstLevel, district);
    gates.emplace_back(&Instantiate<Infokey>("Map/Gate", &district));
    gates.back()->SetLevel(firstLevel);
    gates.back()->GetNode().position = plan.gate;
    for (const Vec2 at : plan.levels) {
      Drag_Level.emplace_back(&Instantiate<DragSelectLevel>("Map/Level", &district));
      // The node is already in the list, so the size is its own number: the first one gets 1.
      Drag_Level.back()->SetLevel(std::ssize(Drag_Level));
      Drag_Level.back()->GetNode().position = at;
    }
  }
  // The stretch to the right of the last district holds the road's end. The town must have at
  // least one district for this.
  objectMap->Furnish(newDistrict(town.districts.back().right, town.width), town.roadEnd);
}

void ManageLevel::ScrollTo(const Node& node, float seconds) {
  const Button* roadEnd =
      objectMap->endOfRoad ? objectMap->endOfRoad->GetInChildren<Button>() : nullptr;
  const Vec2 centred =
      roadEnd ? scroll->OffsetFor(node, roadEnd->GetNode()) : scroll->OffsetFor(node);
  scroll->ScrollTo({RestFor(node, roadEnd, centred.x), centred.y}, seconds);
  scenery->UpdateCulling();
}

// Brings every rectangle into the scroll's own space, sorts the level nodes by how much they
// matter to the one shown, and leaves the choice to RestingPlace. If the node shown is not a
// level, all levels count as others.
float ManageLevel::RestFor(const Node& node, const Button* roadEnd, float centred) const {
  const Affine toScroll = scroll->GetNode().ToWorld().Inverse();
  const auto placed = [&](const Node& each) { return toScroll.Bounds(each.WorldRect()); };
  std::vector<Rect> buttons;
  for (const Rect& button : HubButtons()) buttons.push_back(toScroll.Bounds(button));
  const Rect view = scroll->GetNode().LocalRect();
  const float offset = scroll->Offset().x;

  const DragSelectLevel* shown = node.Get<DragSelectLevel>();
  // Back from a win the map rests on the level just played, before the one due: the way on runs
  // past that one, so the level after it must not sit under a button either.
  const int due = Gates::CurrentLevel();
  const bool isJustBehind = shown && shown->Level() + 1 == due;
  RestingPlace::Around around;
  for (const Ref<DragSelectLevel>& level : Drag_Level) {
    if (level.Get() == shown) continue;
    // Showing level 7 with level 8 due puts 6, 8 and 9 beside it, 10 and up ahead, and 1 to 5
    // among the others.
    const bool isBeside = shown && (std::abs(level->Level() - shown->Level()) == 1 ||
                                    (isJustBehind && level->Level() == due + 1));
    const bool isAhead = shown && level->Level() > shown->Level();
    std::vector<Rect>& group = isBeside ? around.beside : isAhead ? around.ahead : around.others;
    group.push_back(placed(level->GetNode()));
  }
  for (const Ref<MapSite>& site : objectMap->GetNode().AllInChildren<MapSite>()) {
    around.names.push_back(toScroll.Bounds(site->NamePlateAtHome()));
  }
  // A ship or a building site half off the edge looks like the map's end has been cut away: the
  // scroll slid it in whole, and there it stays.
  if (roadEnd) {
    const Rect end = placed(roadEnd->GetNode());
    // The rectangles are measured at the present offset, so the road's end is moved to where it
    // would be at the centred one. From offset 100 to 300, an end at 900 to 1000 lands at 700 to
    // 800. It is kept clear only if it would then lie whole in the view.
    const Vec2 slid{centred - offset, 0};
    const Rect there{end.min - slid, end.max - slid};
    if (view.Intersection(there) == there) around.beside.push_back(end);
  }
  const RestingPlace rest{view, offset, scroll->Range().x, std::move(buttons)};
  return rest.For(placed(node), around, centred);
}

std::vector<Rect> ManageLevel::HubButtons() const {
  std::vector<Rect> buttons = NaviSlide::ButtonsAtHome();
  buttons.push_back(btnWorlds->WorldRect());
  return buttons;
}

std::vector<Rect> ManageLevel::NamesGiveWayTo(const MapSite& site) const {
  std::vector<Rect> taken = HubButtons();
  for (const Ref<DragSelectLevel>& level : Drag_Level) {
    if (level->GetNode().IsActive()) taken.push_back(level->Room());
  }
  for (const Ref<Infokey>& gate : gates) {
    if (gate->GetNode().IsActive()) taken.push_back(gate->Room());
  }
  if (objectMap->endOfRoad && objectMap->endOfRoad->IsActive()) {
    taken.push_back(ShownBounds(*objectMap->endOfRoad));
  }
  for (const Ref<MapSite>& each : objectMap->GetNode().AllInChildren<MapSite>(false)) {
    // A site's own lock, gift and button are in its way too, so they are added before the site
    // itself is skipped. Only its own plate is left out, or it would have to give way to itself.
    std::ranges::copy(each->Marks(), std::back_inserter(taken));
    if (each.Get() == &site) continue;
    if (const std::optional<Rect> plate = each->NamePlateAtRest()) taken.push_back(*plate);
  }
  return taken;
}

void ManageLevel::Scrollmapv(int idLevel) {
  // A level without a node on this map is passed over in silence.
  if (const Node* node = objectMap->GetLevelOnMap(idLevel)) ScrollTo(*node, kGlideSeconds);
}

void ManageLevel::Scrollmap1(int index) {
  if (const Node* node = objectMap->GetLevelOnMap(index + 1)) ScrollTo(*node, 0);
}

void ManageLevel::ResetKey() {
  SetlevelKey();
  for (const Ref<DragSelectLevel>& level : Drag_Level) level->Refresh();
  for (const Ref<Infokey>& gate : gates) gate->Refresh();
  objectMap->Refresh();
}

void ManageLevel::ReUpdateUI() {
  ResetKey();
  // During a ceremony the redraw still happens, but the scroll is left to the ceremony.
  if (!IsBusy()) ScrollTo(WayOn(), kGlideSeconds);
}

const Node& ManageLevel::WayOn() const {
  // The ship is shown only while the second world still stands at level 0. After that, the first
  // map goes to its current level again.
  const bool isShipWaiting = Gates::IsWorldComplete(1) && GameData::OnGetLevel(2) == 0;
  return isShipWaiting ? *objectMap->endOfRoad : *objectMap->GetLevelOnMap(Gates::CurrentLevel());
}

Routine ManageLevel::Arrive() {
  // Comes before the redraw, so that what it unlocks is drawn at once. Its gift is kept until the
  // winnings have been shown.
  const std::optional<Gates::Opened> firstRestaurant = Gates::EnterWorld();
  const bool hasPlayed = !SeclectMap && Gates::IsPlayable(Num_LevelsTmp);
  SeclectMap = false;
  ResetKey();
  ScrollTo(hasPlayed ? *objectMap->GetLevelOnMap(Num_LevelsTmp) : WayOn(), 0);
  for (int idRes = 1; ChooseRes.Has(idRes); ++idRes) {
    const Ref<MapSite> site = objectMap->SiteOf(idRes);
    // Each request is used up as it is read, so the next arrival does not repeat it. These jumps
    // take no time, so of several requests the last one wins.
    if (std::exchange(ChooseRes[idRes], false) && site) ScrollTo(site->GetNode(), 0);
  }

  overlay->SetActive(true);
  const Ref<DragSelectLevel> played = LevelNode(Num_LevelsTmp);
  if (hasPlayed && cameFromWin && played) co_await Ceremonies::ShowWinnings(played);
  if (std::exchange(IsBonusLevel, false)) ScrollTo(*objectMap->endOfRoad, kGlideSeconds);
  // Cleared only after the winnings have played: until then the gates count one key less. The
  // ResetKey at the end then draws the full count.
  isShowKey = isShowCard = isEffect3star = isEffectKeyCard = false;
  if (firstRestaurant) {
    co_await Seconds(1);
    co_await Ceremonies::OpenSite(objectMap->SiteAt(1), *firstRestaurant);
  }
  overlay->SetActive(false);
  ResetKey();
}

Ref<DragSelectLevel> ManageLevel::LevelNode(int level) const {
  return level >= 1 && level <= std::ssize(Drag_Level) ? Drag_Level[level - 1]
                                                       : Ref<DragSelectLevel>{};
}

void ManageLevel::OpenGate() {
  // A second tap while an opening or an arrival plays does nothing.
  if (!IsBusy()) ceremony = StartRoutine(CelebrateGate());
}

Routine ManageLevel::CelebrateGate() {
  // The save changes here, before anything is shown. If no gate opens, this leaves before the
  // overlay is raised.
  const std::optional<Gates::Opened> opened = Gates::Open();
  if (!opened) co_return;
  // Whole division finds the gate in the order of laying: with groups of 10, level 11 gives index
  // 1, the second gate. An index past the last gate leaves out the swing but not the gift.
  const size_t gateIndex = opened->level / kLevelsPerGroup;
  const Ref<Infokey> gate = gateIndex < gates.size() ? gates[gateIndex] : Ref<Infokey>{};
  const Ref<MapSite> site = objectMap->SiteAt(opened->level);
  isTapingLandmark = true;
  overlay->SetActive(true);
  if (const Ref<DragSelectLevel> behind = LevelNode(opened->level + 1)) {
    ScrollTo(behind->GetNode(), kGlideSeconds);
    co_await Seconds(kGlideSeconds);
  }
  if (gate) co_await gate->SwingOpen();
  // Redrawing any earlier would show the doors open before they have swung, as the save already
  // has them so.
  ResetKey();
  co_await Ceremonies::OpenSite(site, *opened);
  overlay->SetActive(false);
  isTapingLandmark = false;
}

void ManageLevel::CheckSomeStepOrAutoSelectLevel() {
  if (!leading.IsRunning()) leading = StartRoutine(LeadOn());
}

Routine ManageLevel::LeadOn() {
  // The flags below are read only once the map is at rest, so what is set during a ceremony still
  // counts.
  co_await Until([&] { return !IsBusy(); });
  // All three are used up before the first return, or one left over would steer a later call.
  const bool hasChosen = !std::exchange(UserinteractSelectLevel, {}).empty();
  const bool hasFilledGroup = std::exchange(isAutoFullStar, false);
  const bool mayLeap = std::exchange(isBreakLevelDifferentGroup, false);
  if (!isAutoShowLevel || hasChosen || !UIMapHandle::LstpopupInited().empty()) co_return;

  // Someone who is collecting stars far behind is not to be dragged to the front each time.
  const bool isFarBehind =
      Num_LevelsTmp > 0 && Num_LevelsTmp < GetKeyUnlock() - kLevelsPerGroup - 1;
  // The order decides: the world's gift goes before a gate that can be opened, and both go before
  // any further level.
  if (Gates::CanCompleteWorld()) {
    UIController::InitPopupUnlockNewWorld();
  } else if (Gates::CanOpen()) {
    LevelEntry::KnockAtGate();
  } else if (isFarBehind || Gates::IsWorldComplete(world)) {
    if (!mayLeap || !hasFilledGroup) co_return;
    if (const auto level = Gates::LevelLackingStars(Num_LevelsTmp)) LevelEntry::GoToLevel(*level);
    if (world == 2 && !Gates::LevelLackingStars(1)) UIController::InitPopupNojob();
  } else if (Gates::IsReached() && !std::exchange(hasTaughtReplay, false)) {
    Scrollmap1(Gates::CurrentLevel() - 1);
    hasTaughtReplay = Lessons::Start(TypeMoreTutorial::TutorialReplay);
    if (!hasTaughtReplay) LevelEntry::KnockAtGate();
  } else if (LevelEntry::HasHeart()) {
    LevelEntry::GoToLevel(Gates::CurrentLevel());
    // The tap made here is not the player's choice. Left in the list, it would make the next call
    // stop early.
    UserinteractSelectLevel.clear();
  }
}

void ManageLevel::ReShowLevel(int level) {
  After(0.1f, [level] {
    // Asked when the delay is over, not when the call is made, so the answer fits the save at that
    // moment.
    if (Gates::IsPlayable(level)) LevelEntry::GoToLevel(level);
  });
}

}  // namespace game
