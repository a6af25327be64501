/*
 * Brings a resort scene to life from saved text and content tables, and writes the player's
 * changes back. Creation loads the missions and big missions, and on a first visit also makes and
 * stores the objects; enabling then fits the saved object states to the templates and applies
 * them. Three lists run in step by position: the templates in itemDecorate, their copies in
 * lstClone and the states in dataDecorates. Mission progress goes to MissionController's static
 * list, while big-mission progress stays in this object.
 */
#include "game/decoration/DecorateController.h"

#include <fmt/core.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Camera.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Tables.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/TableFile.h"
#include "game/decoration/DecorationArea.h"
#include "game/decoration/DecorationProgress.h"
#include "game/decoration/MissionController.h"
#include "game/decoration/PichZoom.h"
#include "game/decoration/itemDecorate.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(DecorateController);

namespace {

/// Half the height that the resort shows while nothing moves the camera, in world units.
constexpr float kRestingHalfHeight = 14;
/// The second area's background, and how many atlases its archive has once it is open.
constexpr std::string_view kBackgroundAtlas2 = "0";
constexpr int kBackgroundTiles2 = 8;

DataDecorateSync& Store() { return DataManager::GetInstance().GetDataDecorate(); }

template <class Entry>
std::optional<std::vector<Entry>> ParseList(const std::string& text, std::string_view what) {
  try {
    return FromJson<std::vector<Entry>>(Json::Parse(text));
  } catch (const std::exception& error) {
    Log::Error("The saved {} do not read: {}", what, error.what());
    return std::nullopt;
  }
}

template <class Entry>
std::vector<Entry> StartingList(std::string_view table) {
  return ConnectDB::ReadTable<std::vector<Entry>>(table).value_or(std::vector<Entry>{});
}

template <class Entry>
std::string Dump(const std::vector<Entry>& list) {
  // An empty string stands for failure here: the two mission progress writers test for it and
  // leave the last good save in the store.
  try {
    return ToJson(list).Dump();
  } catch (const std::exception& error) {
    Log::Error("The decoration progress cannot be written: {}", error.what());
    return {};
  }
}

}  // namespace

void DecorateController::Describe(Attributes& attributes) {
  attributes.Add("IDDecorate", IDDecorate).Add("prefabArrow", prefabArrow);
}

const DecorationArea& DecorateController::Area() const { return AreaOf(IDDecorate); }
// Area().objects is a pointer to a member and is evaluated before `.*` applies it, so this picks
// the area's text out of the shared store. It comes back by reference: assigning to the result
// changes the store.
StoredText& DecorateController::ObjectsText() const { return Store().*Area().objects; }

void DecorateController::OnCreated() {
  LoadBackground();
  if (!Instance) Instance = this;
  CoverHold::Current() = {this, Lifetime()};  // The scene that loads last is the one covered.
  LoadDataMission();
  // Empty text marks a first visit. The copies made here stay in lstClone, which is how
  // GetDataDEcorate later knows to update them instead of making a second set.
  if (ObjectsText().empty()) FirstLoadDecorate();
  ParseJsonToObjectMissions();
  ParseJsonToObjectMSB();
  ParseJonToObjectProcessMSB();
}

void DecorateController::OnEnabled() {
  if (!PichZoom::instance) {  // A resort without its camera rig still shows its middle.
    Camera::SetPosition(Vec2{0});
    Camera::SetHalfHeight(kRestingHalfHeight);
  }
  GetDataDEcorate();
  // The lake's tune comes with its archive: without it the resort stays quiet rather than fail.
  if (IDDecorate != 2 || GameSetting::IsResortBundleOpen()) {
    AudioManage::PlayMusic(Audio::Clip(Area().music));
  }
}

void DecorateController::OnDisabled() { EventDispatcher::Dispatch(EventName::BackMap); }

// A build seen in one visit must not play the big-mission bar in the next.
void DecorateController::OnDestroyed() { MissionController::UserinteractMission = false; }

// Saved progress.

void DecorateController::LoadDataMission() {
  const std::string saved = Store().*Area().progress;
  // The text is parsed here only to test it, since ParseJsonProcessToObject reports no failure. A
  // broken save then falls through to the starting list instead of leaving the static list with
  // what it held before.
  if (!saved.empty() && ParseList<ProcessMission>(saved, "missions")) {
    return ParseJsonProcessToObject(saved);
  }
  MissionController::processMissions = StartingList<ProcessMission>(Area().startingProgress);
}

void DecorateController::ParseJsonProcessToObject(const std::string& json) {
  if (auto parsed = ParseList<ProcessMission>(json, "missions")) {
    // This resolves to the overload for ProcessMission, so ids and phases also come from the
    // content. With 10 saved missions and 12 in the table, the last two are added as the table
    // starts them.
    MissionController::processMissions = DecorationProgress::FitToContent(
        std::move(*parsed), StartingList<ProcessMission>(Area().startingProgress));
  }
}

std::string DecorateController::ParseProcessToJson(const std::vector<ProcessMission>& list) {
  std::string text = Dump(list);
  if (!text.empty()) Store().*Area().progress = text;
  return text;
}

void DecorateController::ParseJsonToObjectMissions() {
  GameSetting::_MissionDecorateData = ConnectDB::ReadTable<ConnectDB::RowsById<MisionData>>(
                                          Area().missions, ConnectDB::HasNoGaps(1))
                                          .value_or(ConnectDB::RowsById<MisionData>{});
}

void DecorateController::ParseJsonToObjectMSB() {
  // The first id is 0 here, against 1 for the missions, because CountBuild uses a position in the
  // progress list as the row's key.
  GameSetting::_MissionBigData = ConnectDB::ReadTable<ConnectDB::RowsById<MissionBigData>>(
                                     Area().bigMissions, ConnectDB::HasNoGaps(0))
                                     .value_or(ConnectDB::RowsById<MissionBigData>{});
}

void DecorateController::ParseJonToObjectProcessMSB() {
  auto starting = StartingList<ProcessMissionBig>(Area().startingBigProgress);
  const std::string saved = Store().*Area().bigProgress;
  auto parsed = saved.empty() ? std::nullopt : ParseList<ProcessMissionBig>(saved, "big missions");
  lstProcessMSB =
      parsed ? DecorationProgress::FitToContent(std::move(*parsed), starting) : std::move(starting);
}

void DecorateController::ParseOBjectProcessMSBToJson(const std::vector<ProcessMissionBig>& list) {
  if (std::string text = Dump(list); !text.empty()) Store().*Area().bigProgress = text;
}

std::vector<DataDecorate> DecorateController::ParseJsonToObecjt(const std::string& json) {
  return ParseList<DataDecorate>(json, "decorations").value_or(std::vector<DataDecorate>{});
}

std::string DecorateController::ParseOBjectToJosn(const std::vector<DataDecorate>& list) {
  return Dump(list);
}

void DecorateController::SetDataDecorate() {
  // Appends without clearing, and so counts on dataDecorates being empty, as it is when
  // FirstLoadDecorate calls this during creation.
  for (const Ref<game::itemDecorate>& item : lstClone) {
    dataDecorates.push_back({.decorate_id = item->ID,
                             .option = item->option,
                             .active = item->GetNode().IsActiveSelf()});
  }
  ObjectsText() = ParseOBjectToJosn(dataDecorates);
}

// Changes the record and the store but not the object on screen; UpdateItemDecorate carries the
// new values over to it. An unknown id is logged and changes nothing.
void DecorateController::ChangeDataDecorateItem(int ID, int option, bool active) {
  const auto entry = std::ranges::find(dataDecorates, ID, &DataDecorate::decorate_id);
  if (entry == dataDecorates.end()) return Log::Error("No decoration {} to change", ID);
  entry->option = option;
  entry->active = active;
  ObjectsText() = ParseOBjectToJosn(dataDecorates);
}

void DecorateController::PlusProcessMSB() { CaculatorMSB(); }

void DecorateController::CaculatorMSB() {
  indexCurrentMSB = DecorationProgress::CountBuild(lstProcessMSB, GameSetting::_MissionBigData);
  // A negative index means there was no big mission left to count for: nothing changed, so nothing
  // is stored and the flag stays as it was.
  if (indexCurrentMSB < 0) return;
  ParseOBjectProcessMSBToJson(lstProcessMSB);
  MissionController::UserinteractMission = true;
}

// The objects.

std::vector<DataDecorate> DecorateController::StatesOfTemplates() const {
  std::vector<DataDecorate> states;
  for (const Ref<Node>& source : itemDecorate) {
    const auto& item = source->Require<game::itemDecorate>();
    states.push_back(
        {.decorate_id = item.ID, .option = item.option, .active = source->IsActiveSelf()});
  }
  return states;
}

void DecorateController::FirstLoadDecorate() {
  // Copies are made in template order because saved states are matched to objects by position, not
  // by id.
  for (const Ref<Node>& source : itemDecorate) {
    lstClone.emplace_back(&Instantiate(*source, objects.Get()).Require<game::itemDecorate>());
  }
  SetDataDecorate();
}

void DecorateController::GetDataDEcorate() {
  const std::vector<DataDecorate> saved = ParseJsonToObecjt(ObjectsText());
  // A save from before objects were added lacks theirs: they start as their templates say.
  dataDecorates = DecorationProgress::FitToContent(saved, StatesOfTemplates());
  // Fitting only adds or drops entries at the end, so an equal size means that nothing changed and
  // the store needs no write.
  if (dataDecorates.size() != saved.size()) ObjectsText() = ParseOBjectToJosn(dataDecorates);
  lstClone.empty() ? InitItemDecorate() : UpdateItemDecorate();
}

void DecorateController::InitItemDecorate() {
  // FitToContent has made dataDecorates exactly as long as itemDecorate, so one index is valid in
  // both. That holds only once GetDataDEcorate has filled the list.
  for (size_t index = 0; index < itemDecorate.size(); ++index) {
    Node& copy = Instantiate(*itemDecorate[static_cast<int>(index)], objects.Get());
    auto& item = copy.Require<game::itemDecorate>();
    item.ID = dataDecorates[index].decorate_id;
    item.option = dataDecorates[index].option;
    copy.SetActive(dataDecorates[index].active);
    lstClone.emplace_back(&item);
  }
  UpdateItemDecorate();
}

void DecorateController::UpdateItemDecorate() {
  for (size_t index = 0; index < lstClone.size() && index < dataDecorates.size(); ++index) {
    const Ref<game::itemDecorate>& item = lstClone[index];
    // A copy that no longer exists is skipped, but the index still moves on, so the later pairs
    // stay matched.
    if (!item) continue;
    item->ID = dataDecorates[index].decorate_id;
    item->option = dataDecorates[index].option;
    item->GetNode().SetActive(dataDecorates[index].active);
    // Hidden objects get their values only; UpdateUI and the collider wait until an update finds
    // them active.
    if (!dataDecorates[index].active) continue;
    item->UpdateUI();
    item->SetactiveCollider();
  }
}

void DecorateController::LoadBackground() {
  // Area 1 has nothing to fetch here, and the flag keeps a repeated call from starting a second
  // routine.
  if (IDDecorate != 2 || loadBGDecorate2) return;
  GameSetting::LoadBundleDecorate(2);
  StartRoutine(ShowBackground2());
  loadBGDecorate2 = true;  // The cover may fade now; the picture follows as soon as it is there.
}

Routine DecorateController::ShowBackground2() {
  co_await Until([] { return GameSetting::lstSpriteAtlasDecorateBundle2.Has(kBackgroundAtlas2); });
  // Tiles count from 0 and pictures from 1: child 0 gets bg-1 and child 7 gets bg-8. Fewer
  // children end the loop early, and a child without an Image still uses up its number.
  for (int tile = 0; tile < kBackgroundTiles2 && tile < sprBG->ChildCount(); ++tile) {
    if (auto* image = sprBG->Children()[tile]->Get<Image>()) {
      image->SetSprite(fmt::format("decorate2/0/bg-{}", tile + 1));
    }
  }
}

}  // namespace game
