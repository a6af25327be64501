#include "game/map/popups/WorldMap.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/map/Gates.h"
#include "game/map/LevelEntry.h"
#include "game/map/ManageLevel.h"
#include "game/startup/download/Installation.h"

namespace game {

REGISTER_COMPONENT(ItemSeparateWorld);
REGISTER_COMPONENT(WorldMap);

bool ItemSeparateWorld::IsOpen() const {
  return world == 1 || Gates::IsWorldComplete(world - 1) || GameData::OnGetLevel(world) > 0;
}

void ItemSeparateWorld::Refresh() {
  postcard->color = IsOpen() ? kWhite : Color::Hex(0xb4b2cf);
  locked->SetActive(!IsOpen());
  // With every key of the world before, what is left is to set sail from the ship at its end.
  const bool hasEveryKey = world > 1 && DataManager::GetInstance().GetWorldMapKeys(world - 1) >=
                                            GameData::CapLevel(world - 1, INT_MAX);
  txtLocked->SetTerm(hasEveryKey ? "Map/worldShipWaits" : "Map/worldLocked");
  btnEnter->SetActive(IsOpen());
  txtEnter->SetTerm(world == 2 && !Installation::CanOpen(Archive::Map2()) ? "Map/download"
                                                                          : "Map/enter");
  txtKeys->SetText(fmt::format("{}/{}", DataManager::GetInstance().GetWorldMapKeys(world),
                               GameData::CapLevel(world, INT_MAX)));
}

void ItemSeparateWorld::Enter() {
  // Through a download the chooser stays up, so that the card can turn to "Enter" when it is done.
  if (world != 2 || Installation::CanOpen(Archive::Map2())) WorldMap::Instance->Hide();
  if (world == GameSetting::IDWorldMap) return ManageLevel::Instance->ReUpdateUI();
  LevelEntry::TravelTo(world, LevelEntry::Via::Chooser);
}

void WorldMap::OnCreated() {
  Instance = this;
  WorldDownloads::Current() = {this, Lifetime()};
  SetTextDownload();
}

void WorldMap::SetTextDownload() {
  for (const Ref<ItemSeparateWorld>& card : cards) card->Refresh();
}

}  // namespace game
