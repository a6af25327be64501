/*
 * Runs the restaurant on show from the two tables its derived class returns. Enabling it publishes
 * `Instance`, starts the music and shows or hides each food by whether it was revealed before.
 * `OpenFood` then reveals what has come due, records it in the preferences and ends in
 * `SetTutorial`, which sets play going. The foods are found by name below `kitchen`, so the tables
 * and the template have to agree.
 */
#include "game/stations/restaurants/ManageRestarant.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Prefs.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/stations/FrontOfHouse.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/StorageBase.h"
#include "game/stations/clocks/ClockJuice.h"
#include "game/stations/looks/ConfigFoodBase.h"
#include "game/stations/looks/ItemSpine.h"
#include "game/stations/looks/Upgradable.h"
#include "game/stations/sounds/ManageSoundPan.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/effects/UIEffectItem.h"

namespace game {

REGISTER_COMPONENT(ManageRestarant);

namespace {

// Shared by the move and the shrinking, so that both end together.
constexpr float kFlightSeconds = 0.25f;

/// Whoever has won the food's level has met it, even if that was on another device.
bool IsRevealed(const FoodUnlock& food) {
  const int level = GameSetting::UnlockFood[food.unlock];
  // Either is enough. The key alone keeps a food revealed when its level was opened but not won.
  return Prefs::HasKey(food.key) ||
         DataManager::GetInstance().GetLevelStage(GameSetting::IDWorldMap, level) > 0;
}

}  // namespace

void ManageRestarant::Describe(Attributes& attributes) {
  attributes.Add("restaurant", restaurant).Add("music", music);
  attributes.Add("revealDelay", revealDelay).Add("silentReveals", silentReveals);
}

void ManageRestarant::OnEnabled() {
  Instance = this;
  GameSetting::IDRestaurant = restaurant;  // Already so in a level, but not in the gallery.
  GameSetting::ResetGP();
  // Gathered once per enabling: `Update` does not freeze a skeleton that joins the kitchen later.
  cookingAnim = kitchen->AllInChildren<Skeleton>();

  AudioManage::SetMusicVolume(GameSetting::VolumeRes[restaurant]);
  AudioManage::PlayMusic(music);
  // This looks up every name in the table, so a misspelt one throws here and not in the middle of
  // a level.
  for (const FoodUnlock& food : Foods()) Show(food, IsRevealed(food));
}

void ManageRestarant::OnDisabled() {
  // If another restaurant was enabled first, `Instance` is already that one and has to stay.
  if (Instance == this) Instance = nullptr;
}

void ManageRestarant::Update() {
  const bool isHeld = ClockBase::IsKitchenHeld();
  for (const Ref<Skeleton>& skeleton : cookingAnim) skeleton->freeze = isHeld;
}

Node& ManageRestarant::Named(std::string_view name) const {
  Node* node = kitchen->Find(name);
  if (!node) throw std::out_of_range{fmt::format("the kitchen has no \"{}\"", name)};
  return *node;
}

void ManageRestarant::Show(const FoodUnlock& food, bool isShown) {
  for (const std::string_view name : food.revealed) Named(name).SetActive(isShown);
  for (const std::string_view name : food.shown) Named(name).SetActive(isShown);
}

// Shows the whole menu without writing any key, so the next enabling goes back to what was really
// revealed.
void ManageRestarant::Sample() {
  for (const FoodUnlock& food : Foods()) Show(food, true);
}

void ManageRestarant::OpenFood() {
  bool isAnyNew = false;
  for (const FoodUnlock& food : Foods()) {
    // If the table holds 5 for this food, it is passed over at `Num_Levels` 4 and goes on at 5.
    if (GameSetting::Num_Levels < GameSetting::UnlockFood[food.unlock]) continue;
    if (IsRevealed(food)) continue;
    // Written before the delay in `Reveal`. If the restaurant closes meanwhile, the food counts as
    // revealed and is simply there next time.
    Prefs::SetString(food.key, "OK");
    for (const std::string_view name : food.shown) Named(name).SetActive(true);
    for (const std::string_view name : food.revealed) StartRoutine(Reveal(Named(name)));
    isAnyNew = true;
  }
  if (isAnyNew && !silentReveals) AudioManage::PlayOpenFood();

  for (const auto& machine : kitchen->AllInChildren<ClockJuice>()) machine->PlayAnimRot();
  SetTutorial();
}

Routine ManageRestarant::Reveal(Ref<Node> food) {
  // Placed under this node by world position, since the food's own node is still inactive.
  Instantiate("Prefab/Restaurant/Reveal", &GetNode()).SetWorldPosition(food->WorldPosition());
  co_await Seconds(revealDelay);
  food->SetActive(true);
  food->GetOrAdd<UIEffectItem>().PlayEffect();
}

void ManageRestarant::SetTutorial() {
  AudioManage::ResumeMusic();
  GameSetting::OnUseBoostLevelscreen();
  GameSetting::LoadTutorials();
  UpgradeEffect::ShowDue(*kitchen);
  // Set before `KitchenOpened`, which may therefore count on it. Foods still waiting in `Reveal`
  // appear after this.
  GameSetting::isStartGame = true;
  FrontOfHouse::Current()->KitchenOpened();
}

void ManageRestarant::OnCreateFoodEffect(int dish, Vec2 startPos, Vec2 endPos) {
  const auto flights = Flights();
  // Both ends are included and the first match wins. With the donut shop's single range of 1 to 6,
  // dish 7 returns before any node is made.
  const auto flight = std::ranges::find_if(
      flights, [&](const DishFlight& each) { return each.first <= dish && dish <= each.last; });
  if (flight == flights.end()) return;

  Node& flier = Node::Create("FlyingDish", &GetNode());
  flier.layer = Layer::Bubbles;
  flier.order = INT16_MAX;
  auto& picture = flier.Add<ConfigFoodBase>();
  picture.SetFood(dish);
  flier.SetSize(picture.Bounds().Size());  // Centred on its path, at its own size.
  flier.SetScale(flight->scale);
  flier.SetWorldPosition(startPos);
  if (flight->landing != 1) {
    // A plate at scale 0.8 with landing 0.5 ends at 0.4 of its own size.
    Tween(flier).Scale(flight->scale * flight->landing, kFlightSeconds).Ease(Ease::Linear);
  }
  EffectController::Instance()->MoveFood(flier, startPos, endPos, kFlightSeconds, {}, true);
}

void ManageRestarant::StopCooking() {
  for (const auto& clock : kitchen->AllInChildren<ClockBase>()) clock->SetActive(false);
  for (const auto& sounds : kitchen->AllInChildren<ManageSoundPan>()) sounds->StopAudio();
}

void ManageRestarant::ThrowAway() {
  GameSetting::isItemRecebin = true;
  AudioManage::PlaySoundTrash();
  if (bin) bin->ClickRecycle();
}

Ref<ItemClickBase> ManageRestarant::StationAt(TypeMovePos place) const {
  for (const Ref<ItemClickBase>& station : LstItemClick) {
    if (station->TypePos == place && station->IsLive()) return station;
  }
  return {};
}

std::vector<Ref<StorageBase>> ManageRestarant::Plates(int line) const {
  // A copy, so that the filtering leaves `lstStorage` and its order alone.
  std::vector<Ref<StorageBase>> plates = lstStorage;
  std::erase_if(plates, [=](const auto& plate) { return plate->line != line || !plate->IsLive(); });
  return plates;
}

}  // namespace game
