#include "game/data/save/OfferMarks.h"

#include "engine/storage/Prefs.h"
#include "game/data/save/DataManager.h"

namespace game::OfferMarks {
namespace {

constexpr std::string_view kBought = "OK";

DataManagerBase& Marks() { return DataManager::GetDataModel().store; }

}  // namespace

bool IsBought(std::string_view offer) {
  if (Marks().HasKey(offer)) return true;
  // An older save kept the mark on the device alone, where a pull wipes it: it goes with the save
  // from now on.
  if (!engine::Prefs::HasKey(offer)) return false;
  MarkBought(offer);
  engine::Prefs::DeleteKey(offer);
  return true;
}

void MarkBought(std::string_view offer) { Marks().SetString(offer, kBought); }

}  // namespace game::OfferMarks
