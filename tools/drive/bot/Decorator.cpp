#include "tools/drive/bot/Decorator.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Tables.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/TableFile.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/DecorationArea.h"
#include "game/decoration/DecorationPopups.h"
#include "game/decoration/DecorationProgress.h"
#include "game/decoration/MissionController.h"
#include "game/decoration/SelectOptionController.h"
#include "game/decoration/itemDecorate.h"
#include "game/maphub/UIMapHandle.h"
#include "game/rewards/BoxReward2020.h"
#include "game/startup/download/DownloadHandle.h"

namespace tools {
namespace {

using namespace game;

constexpr float kLookSeconds = 1;
/// The card's flight to the object and the picker's arrival.
constexpr float kPickerSeconds = 2.5f;
/// A build's animation, and the big mission's bar.
constexpr float kBuildSeconds = 2.5f;
constexpr int kMostRounds = 200;
constexpr float kReadSeconds = 0.5f;
/// Long enough to open an object's looks.
constexpr float kHoldSeconds = 0.8f;
constexpr float kVideoSeconds = 20;
constexpr int kMostDrags = 8;
constexpr int kMostPopups = 10;
/// The lake's download and the scene's loading.
constexpr float kArrivalSeconds = 120;
constexpr float kChooserSeconds = 10;
/// Tries at the chooser's buttons, a second or a whole download apart.
constexpr int kMostDownloads = 30;

// The resort's lessons take the player there and build the first object themselves.
bool KnowsTheResort() { return GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_DECORATE); }

int Cards() { return DataManager::GetInstance().GetDataCurrency().TotalCard; }

/// The area's missions as the save has them, fitted to the content as the resort fits them.
std::vector<ProcessMission> Progress(const DecorationArea& area) {
  auto starting = ConnectDB::ReadTable<std::vector<ProcessMission>>(area.startingProgress)
                      .value_or(std::vector<ProcessMission>{});
  const std::string saved = DataManager::GetInstance().GetDataDecorate().*area.progress;
  if (saved.empty()) return starting;
  try {
    return DecorationProgress::FitToContent(
        FromJson<std::vector<ProcessMission>>(Json::Parse(saved)), starting);
  } catch (const std::exception&) {
    return starting;
  }
}

}  // namespace

int NextBuildCost(int id) {
  const DecorationArea& area = AreaOf(id);
  const std::vector<ProcessMission> progress = Progress(area);
  const int phase = DecorationProgress::CurrentPhase(progress);
  if (phase == 0) return 0;
  const auto rows = ConnectDB::ReadTable<ConnectDB::RowsById<MisionData>>(area.missions)
                        .value_or(ConnectDB::RowsById<MisionData>{});
  int cheapest = 0;
  for (const ProcessMission& mission : progress) {
    const auto row = rows.find(mission.ID);
    if (mission.Builted || mission.Phase != phase || row == rows.end()) continue;
    if (cheapest == 0 || row->second.Card < cheapest) cheapest = row->second.Card;
  }
  return cheapest;
}

bool IsResortComplete(int area) {
  return DecorationProgress::IsAreaComplete(Progress(AreaOf(area)));
}

int BuiltCount(int area) {
  return static_cast<int>(
      std::ranges::count(Progress(AreaOf(area)), true, &ProcessMission::Builted));
}

bool IsResortOpen(int area) {
  if (area != 2) return KnowsTheResort();
  return KnowsTheResort() &&
         !DataManager::GetInstance().GetDataWorld(GameConstan::id_map2).FIRSTPLAYMAP2.empty();
}

bool IsResortButtonFree(const Driver& driver) {
  const std::optional<Shown> button = driver.Find("btnResort");
  // A restaurant being fetched would hold up the lake's download and open over the chooser.
  return button && button->IsTappable() && UIMapHandle::LstpopupInited().empty() &&
         DownloadHandle::CheckStateDownload();
}

bool CanBuild(int area) {
  const int cost = NextBuildCost(area);
  return IsResortOpen(area) && cost > 0 && cost <= Cards();
}

bool WantsCards(int area) { return IsResortOpen(area) && NextBuildCost(area) > Cards(); }

int Decorator::Visit(int area) {
  Open(area);
  const int built = BuildWhatTheCardsAllow();
  Leave();
  return built;
}

void Decorator::Leave() {
  driver.Tap("btnBackMap");
  const auto isOnMap = [] {
    const int scene = Scenes::ActiveIndex();
    return scene == GameConstan::id_map1 || scene == GameConstan::id_map2;
  };
  if (!driver.WaitFor(isOnMap, 30)) {
    throw std::runtime_error{"the resort never led back to the map"};
  }
  driver.Wait(2);
}

void Decorator::Open(int area) {
  // What the map opens by itself (the next level, an offer) is put away first.
  for (int popup = 0; !IsResortButtonFree(driver); ++popup) {
    if (popup == kMostPopups) throw std::runtime_error{"the resort button never came to the front"};
    const std::optional<Shown> close = driver.Find("btnClose");
    if (close && close->IsTappable()) driver.Tap("btnClose");
    driver.Wait(kLookSeconds);
  }
  driver.Tap("btnResort");
  driver.WaitFor([&] { return driver.IsShown("Area1/btnGo") || DecorateController::Instance; },
                 kChooserSeconds);
  driver.Wait(kLookSeconds);
  const auto isIn = [area] {
    return DecorateController::Instance && DecorateController::Instance->IDDecorate == area &&
           Scenes::ActiveIndex() == AreaOf(area).scene;
  };
  // Once the second world is known the button offers both areas; the lake may need fetching, and a
  // failed download offers itself again.
  const std::string download = fmt::format("Area{}/btnDownload", area);
  for (int attempt = 0; driver.IsShown("Area1/btnGo") && !isIn(); ++attempt) {
    if (attempt == kMostDownloads) break;
    const std::string go = fmt::format("Area{}/btnGo", area);
    const std::optional<Shown> fetch = driver.Find(download), enter = driver.Find(go);
    const bool isMissing = fetch && fetch->IsTappable();
    if (!isMissing && !(enter && enter->IsTappable())) {
      // Something has opened over the chooser, such as a restaurant's opening gift or the news
      // of a new restaurant: a player takes it and goes on.
      for (const char* button : {"btnClaim", "btnOK"}) {
        const std::optional<Shown> take = driver.Find(button);
        if (take && take->IsTappable()) {
          driver.Tap(button);
          break;
        }
      }
      driver.Wait(kLookSeconds);
      TakeGifts();
      continue;
    }
    downloads += isMissing;
    driver.Tap(isMissing ? download : go).Wait(kLookSeconds);
    driver.WaitFor([&] { return isIn() || driver.IsShown(download); }, kArrivalSeconds);
  }
  if (!driver.WaitFor(isIn, kArrivalSeconds)) {
    std::string over;  // What stood in the way, for whoever reads the failure.
    for (const Shown& shown : driver.Tree()) {
      const std::string path = shown.node ? shown.node->Path() : "";
      if (shown.IsTappable() && path.starts_with("Canvas/Popups/")) over += " " + path;
    }
    throw std::runtime_error{fmt::format("area {} never opened; tappable:{}", area, over)};
  }
  driver.Until("btnMission", 30).Wait(2);
}

int Decorator::BuildWhatTheCardsAllow() {
  const int area = DecorateController::Instance->IDDecorate;
  int built = 0;
  for (int round = 0; round < kMostRounds; ++round) {
    TakeGifts();
    driver.Tap("btnMission").Wait(kLookSeconds);
    if (!MissionController::Instance) {
      if (IsResortComplete(area)) return built;
      throw std::runtime_error{"the missions list never opened"};
    }
    if (ClaimBigMission()) continue;
    const auto& rows = MissionController::Instance->lstItemmissionClone;
    const auto affordable = std::ranges::find_if(
        rows, [](const auto& row) { return row->numberCard > 0 && row->numberCard <= Cards(); });
    if (affordable == rows.end()) {
      driver.Tap("btnClose").Wait(kLookSeconds);
      TakeGifts();
      return built;
    }
    const int object = (*affordable)->ID;
    TapNode((*affordable)->btnDoit->GetNode());
    driver.Wait(kPickerSeconds);
    if (!SelectOptionController::Instance) throw std::runtime_error{"the look picker never opened"};
    driver.Tap(fmt::format("btnOption{}", lookOf(object))).Tap("btnChoose").Wait(kBuildSeconds);
    ++built;
    // The last object's congratulations; the last big mission is still to claim after them.
    if (IsResortComplete(area)) driver.Until("CongratDecorate", 30);
  }
  throw std::runtime_error{"the resort kept asking for builds"};
}

/// Once the bar is full, as the scene counts it: its label only catches up after its animation.
bool Decorator::ClaimBigMission() {
  const auto& progress = DecorateController::Instance->lstProcessMSB;
  const auto current = std::ranges::find(progress, false, &ProcessMissionBig::Rewarded);
  if (current == progress.end() || !driver.IsShown("btnRewardMSB")) return false;
  const auto row = GameSetting::_MissionBigData.find(static_cast<int>(current - progress.begin()));
  if (row == GameSetting::_MissionBigData.end() || current->process < row->second.CountNeed) {
    return false;
  }
  driver.Tap("btnRewardMSB").Wait(kLookSeconds);
  TakeGifts();
  return true;
}

/// The box of a big mission's rewards opens and empties by taps anywhere; the congratulations on a
/// complete area close by their button.
void Decorator::TakeGifts() {
  for (int taps = 0; taps < 20 && BoxReward2020::Instance; ++taps) {
    driver.Tap(Screen::Size() / 2.0f).Wait(kLookSeconds);
  }
  if (CongratDecorate::Instance && driver.IsShown("btnOK")) {
    driver.Tap("btnOK").Wait(kLookSeconds);
    ++congratulations;
  }
}

std::string Decorator::ChangeLook(int object, int look) {
  driver.Hold(BringIntoView(object), kHoldSeconds).Until("btnOption1").Wait(kLookSeconds);
  driver.Tap(fmt::format("btnOption{}", look)).Wait(kReadSeconds);
  const std::string price = driver.Text("txtnumGem");
  driver.Tap("btnChoose");
  // A video runs before the look is granted.
  if (!driver.WaitFor([] { return !SelectOptionController::Instance; }, kVideoSeconds)) {
    throw std::runtime_error{fmt::format("the look of object {} was never granted", object)};
  }
  driver.Wait(kBuildSeconds);
  return price;
}

/// A finger drags the resort until the object stands well inside the window.
Vec2 Decorator::BringIntoView(int object) {
  const Rect window = Screen::Viewport();
  const Vec2 middle = window.Centre();
  for (int drag = 0;; ++drag) {
    const Ref<itemDecorate> item = DecorateController::Instance->lstClone.at(object - 1);
    const Vec2 spot = Camera::WorldToScreen(item->spriterenderer->GetNode().WorldRect().Centre());
    const Vec2 offset = spot - middle;
    const bool isInside =
        std::abs(offset.x) < window.Size().x / 3 && std::abs(offset.y) < window.Size().y / 3;
    if (isInside || drag == kMostDrags) return spot;
    const Vec2 reach = window.Size() / 4.0f;
    driver.Drag(middle, middle - glm::clamp(offset, -reach, reach), kLookSeconds)
        .Wait(kReadSeconds);
  }
}

void Decorator::TapNode(const Node& node) {
  driver.Tap(Camera::WorldToScreen(node.WorldRect().Centre()));
}

}  // namespace tools
