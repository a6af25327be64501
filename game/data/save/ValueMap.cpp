/*
 * Keeps a JSON object as the text of one preference, loaded on first use and written back whole
 * after a change. Reading runs the map's reader and then the noted ranges, and both add the
 * members that failed to one unread list; a load that finds damage sets the old text aside and
 * tells the sync code. Setting and deleting save first and then report the key for sync. Readers
 * and ranges are shared under the storage key, so the static functions can judge a text without a
 * map at hand.
 */
#include "game/data/save/ValueMap.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game {

using namespace engine;

namespace {

/// The same key always gets the same reader, so the maps of any run can tell.
std::map<std::string, ValueMap::Reader, std::less<>>& Readers() {
  // Built by the first call, so a map constructed during static initialization elsewhere finds it
  // ready.
  static std::map<std::string, ValueMap::Reader, std::less<>> readers;
  return readers;
}

/// By storage key, then member; the empty member stands for all of them.
using Ranges =
    std::map<std::string, std::map<std::string, ValueMap::Range, std::less<>>, std::less<>>;

Ranges& AllRanges() {
  static Ranges ranges;
  return ranges;
}

/// Numbers the range does not hold are left out, as what did not read.
void KeepWithinRanges(std::string_view storageKey, Json& values, ValueMap::Unread& unread,
                      const auto& rangeOf) {
  if (!values.IsObject()) return;
  // Gathered first and removed afterwards, since removing a member would disturb the loop that
  // walks them.
  std::vector<std::string> outside;
  for (const auto& [member, value] : values.AsObject()) {
    const ValueMap::Range* range = rangeOf(storageKey, member);
    if (!range || !value.IsNumber()) continue;
    const double number = value.AsDouble();
    if (number < range->lowest || number > range->highest) outside.push_back(member);
  }
  for (const std::string& member : outside) {
    values.Remove(member);
    // The reader may have listed this member already, as one it mended, and each name is to stand
    // in the list once.
    if (std::ranges::count(unread, member) == 0) unread.push_back(member);
  }
}

/// A few of the names, for a map that is damaged all through would fill the log.
std::string Named(const ValueMap::Unread& members) {
  constexpr size_t kNamed = 5;
  std::string names;
  for (size_t index = 0; index < std::min(members.size(), kNamed); ++index) {
    names += (index == 0 ? "\"" : ", \"") + members[index] + "\"";
  }
  // Eight names give the first five and " and 3 more".
  if (members.size() > kNamed) names += fmt::format(" and {} more", members.size() - kNamed);
  return names;
}

}  // namespace

ValueMap::ValueMap(std::string storageKey, Reader reader)
    : storageKey{std::move(storageKey)}, reader{reader} {
  // The first reader registered for a key stays. The member is used here because the parameter has
  // been moved from.
  Readers().try_emplace(this->storageKey, reader);
}

void ValueMap::SetRange(std::string_view storageKey, std::string_view member, Range range) {
  AllRanges()[std::string{storageKey}].insert_or_assign(std::string{member}, range);
}

const ValueMap::Range* ValueMap::RangeOf(std::string_view storageKey, std::string_view member) {
  const auto store = AllRanges().find(storageKey);
  if (store == AllRanges().end()) return nullptr;
  // A member's own range replaces the one for all members entirely; the two are not combined.
  auto found = store->second.find(member);
  if (found == store->second.end()) found = store->second.find("");
  return found == store->second.end() ? nullptr : &found->second;
}

double ValueMap::DefaultOf(std::string_view storageKey, std::string_view member) {
  const Range* range = RangeOf(storageKey, member);
  return range ? range->byDefault : 0;
}

bool ValueMap::Reads(std::string_view storageKey, const Prefs::Value& value) {
  const auto found = Readers().find(storageKey);
  const auto* text = std::get_if<std::string>(&value);
  // A key without a reader, a value that is no text and an empty text all count as readable, for
  // there is nothing here to judge.
  if (found == Readers().end() || !text || text->empty()) return true;
  const std::optional<Parsed> parsed = Parse(storageKey, *text, found->second);
  return parsed && parsed->unread.empty();
}

bool ValueMap::IsMap(std::string_view storageKey) { return Readers().contains(storageKey); }

std::optional<std::string> ValueMap::WithServersCopy(std::string_view storageKey,
                                                     std::string_view server,
                                                     const Unread& members) {
  const auto found = Readers().find(storageKey);
  if (found == Readers().end()) return std::nullopt;
  const std::optional<Parsed> theirs = Parse(storageKey, server, found->second);
  // An empty list asks for the whole map, the same form in which `Load` notes a text that did not
  // parse at all.
  if (members.empty()) return theirs ? std::optional{theirs->values.Dump()} : std::nullopt;
  Json ours = Json::Object{};
  if (auto parsed = Parse(storageKey, Prefs::GetString(storageKey), found->second)) {
    ours = std::move(parsed->values);
  }
  bool isChanged = false;
  for (const std::string& member : members) {
    const Json* value = theirs ? theirs->values.Find(member) : nullptr;
    if (value && std::ranges::count(theirs->unread, member) == 0) {
      ours.Set(member, *value);
      isChanged = true;
      continue;
    }
    // A stand-in that neither the good copy nor the server held is not pushed as more than the
    // default: what the damage left must not grow the account.
    const Json* standIn = ours.Find(member);
    const Range* range = RangeOf(storageKey, member);
    const double byDefault = range ? range->byDefault : 0;
    if (standIn && standIn->IsNumber() && standIn->AsDouble() > byDefault) {
      ours.Remove(member);
      isChanged = true;
    }
  }
  if (!isChanged) return std::nullopt;
  return ours.Dump();
}

std::optional<ValueMap::Parsed> ValueMap::Parse(std::string_view storageKey, std::string_view text,
                                                Reader reader) {
  try {
    const Json stored = Json::Parse(text);
    Parsed parsed;
    // The reader comes before the ranges, so a text that it turns into a number is held to the
    // range as well. A `JsonError` it throws makes the whole text unreadable.
    parsed.values = stored.IsNull() ? Json::Object{} : reader(stored, parsed.unread);
    KeepWithinRanges(storageKey, parsed.values, parsed.unread, RangeOf);
    return parsed;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

const Json& ValueMap::Values() { return Loaded(); }

void ValueMap::Set(std::string_view key, const Json& value, const Json& reported) {
  const Json* before = Loaded().Find(key);
  // Must come before the new value is stored: `before` points into the loaded values, which the
  // next step changes.
  DataSyncUtils::NoteChangeOfUnread(storageKey, key, before, value);
  Loaded().Set(key, value);
  Save();
  // What is reported may differ from what is stored: `RecordMap` saves an object but reports the
  // array of its fields.
  DataSyncUtils::AddChangedKey(storageKey, key, reported);
}

void ValueMap::SetDefault(std::string_view key, const Json& value) {
  Loaded().Set(key, value);
  Save();
  DataSyncUtils::AddChangedKey(storageKey, key, value);
}

void ValueMap::Delete(std::string_view key) {
  // An absent key ends here, so neither a write nor a deletion to sync comes of it.
  if (!Loaded().Remove(key)) return;
  Save();
  DataSyncUtils::AddDeletedKey(storageKey, key);
}

void ValueMap::Clear() {
  // Both steps are needed: values left loaded would be written back by the next save. Unlike
  // `Delete`, this reports nothing to the sync code.
  Prefs::SetString(storageKey, "");
  Unload();
}

Json& ValueMap::Loaded() {
  if (!values) values = Load();
  return *values;
}

Json ValueMap::Load() const {
  const std::string text = Prefs::GetString(storageKey);
  // An empty text is what `Clear` leaves, not damage, so it is not parsed, set aside or logged.
  if (text.empty()) return Json::Object{};
  std::optional<Parsed> parsed = Parse(storageKey, text, reader);
  if (parsed && parsed->unread.empty()) return std::move(parsed->values);
  // Kept as it was before anything overwrites it. The log quotes no value, for an older save
  // may hold a login token there.
  Prefs::SetString(storageKey + std::string{kUnreadableSuffix}, text);
  DataSyncUtils::NoteUnread(storageKey, parsed ? parsed->unread : Unread{});
  if (!parsed) {
    Log::Error("The saved values \"{}\" cannot be read, and have been set aside", storageKey);
    return Json::Object{};
  }
  Log::Error(
      "Of the saved values \"{}\", {} did not read: each takes its default, or the "
      "nearest value that reads. The text as it was has been set aside",
      storageKey, Named(parsed->unread));
  // The mended values are not written back here. Until the next `Save` the preference holds the
  // damaged text, and loading again sets it aside and logs it once more.
  return std::move(parsed->values);
}

// Needs the values loaded, for it dereferences them unchecked; its callers go through `Loaded`
// first.
void ValueMap::Save() { Prefs::SetString(storageKey, values->Dump()); }

}  // namespace game
