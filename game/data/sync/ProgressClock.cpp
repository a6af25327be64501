/*
 * Keeps a clock of progress: a JSON object that maps a device's tag to the highest count it has
 * stamped, held as text in the common store. StampProgress raises this device's entry,
 * TakeLaterClock merges another clock in, and ClockHasBeyond compares two of them. The tag and its
 * last count also sit in Prefs, apart from the save, and both places are consulted before a new
 * count is given.
 */
#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataSyncUtils.h"
#include "platform/Device.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

/// {"tag": this device's name in the clocks, "count": the highest that it has stamped}. Random,
/// not the device id, which is the device's credential and must never travel in a save. Never
/// pushed; the count outlives a save that went back, so that no count is stamped twice.
constexpr char kTagKey[] = "SyncProgressTag";
constexpr size_t kTagLength = 12;

Json OwnTag() {
  Json own = Json::TryParse(engine::Prefs::GetString(kTagKey)).value_or(Json{});
  // An unusable record is replaced as a whole: the new tag starts a fresh entry at 0 and leaves
  // the old tag's entry in the clock alone.
  if (!own.IsObject() || !own["tag"].IsString() || own["tag"].AsString().empty()) {
    std::string tag = platform::Device::NewGuid();
    std::erase(tag, '-');
    own = Json::Object{{"tag", tag.substr(0, kTagLength)}, {"count", 0}};
    engine::Prefs::SetString(kTagKey, own.Dump());
  }
  return own;
}

int64_t CountIn(const Json& clock, std::string_view tag) {
  const Json* count = clock.Find(tag);
  return count && count->IsInt() ? count->AsInt64() : 0;
}

// Unwraps up to two layers: the store may be an object or its JSON text, and the clock inside it
// must be text again. Whatever fails on the way yields an empty clock.
Json ClockOfText(const Json* text) {
  if (!text) return Json::Object{};
  const Json map = text->IsString() ? Json::TryParse(text->AsString()).value_or(Json{}) : *text;
  if (!map.IsObject()) return Json::Object{};
  const Json* clock = map.Find(kClockMember);
  const Json parsed =
      clock && clock->IsString() ? Json::TryParse(clock->AsString()).value_or(Json{}) : Json{};
  return parsed.IsObject() ? parsed : Json::Object{};
}

DataManagerBase& Common() { return DataManager::GetDataModel().common; }

void SetLocalClock(const Json& clock) {
  if (clock != LocalClock()) Common().SetString(kClockMember, clock.Dump());
}

}  // namespace

Json ClockOf(const Json& stores) { return ClockOfText(stores.Find(kClockStore)); }

Json LocalClock() {
  const Json clock = Json::TryParse(Common().GetString(kClockMember)).value_or(Json{});
  return clock.IsObject() ? clock : Json::Object{};
}

std::string OwnClockTag() { return OwnTag()["tag"].AsString(); }

void StampProgress() {
  Json own = OwnTag();
  const std::string tag = own["tag"].AsString();
  Json clock = LocalClock();
  // With 3 in the clock and 7 in the own record, the next count is 8, so a restored older save
  // can't bring back a used number.
  const int64_t count = std::max(CountIn(clock, tag), CountIn(own, "count")) + 1;
  own.Set("count", count);
  engine::Prefs::SetString(kTagKey, own.Dump());
  clock.Set(tag, count);
  SetLocalClock(clock);
}

// Keeps the larger count for each tag: {a:3, b:1} taking {a:2, b:4} becomes {a:3, b:4}.
void TakeLaterClock(const Json& other) {
  Json clock = LocalClock();
  for (const auto& [tag, count] : other.AsObject()) {
    if (count.IsInt() && count.AsInt64() > CountIn(clock, tag)) clock.Set(tag, count);
  }
  SetLocalClock(clock);
}

// A tag that `other` lacks counts as 0 there, so any positive count goes beyond it. The entry
// named `except` is passed over.
bool ClockHasBeyond(const Json& clock, const Json& other, std::string_view except) {
  return std::ranges::any_of(clock.AsObject(), [&](const auto& entry) {
    return entry.first != except && entry.second.IsInt() &&
           entry.second.AsInt64() > CountIn(other, entry.first);
  });
}

}  // namespace game::DataSyncUtils
