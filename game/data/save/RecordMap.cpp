#include "game/data/save/RecordMap.h"

#include <algorithm>
#include <map>

#include "engine/base/Parse.h"
#include "engine/storage/JsonRecord.h"
#include "game/data/save/SavedValue.h"

namespace game {
namespace {

using namespace engine;

/// How the fields of a saved record read, all of which are whole numbers. One that is absent
/// keeps its default, as in a record of an older game; a null holds no number.
template <class Record>
SavedValue::Read ReadRecord(const Json& saved, Record& record) {
  if (!saved.IsObject()) return SavedValue::Read::Nothing;
  SavedValue::Read worst = SavedValue::Read::Exactly;
  record.VisitFields([&](std::string_view names, auto&... fields) {
    const auto readField = [&](int& field) {
      const Json* member = saved.Find(detail::TakeFieldName(names));
      if (member) worst = std::max(worst, SavedValue::AsInt(*member, field));
    };
    (readField(fields), ...);
  });
  return worst;
}

/// A record with a field that holds no number is left out, and the game sees its default.
template <class Record>
Json ReadRecords(const Json& stored, ValueMap::Unread& unread) {
  std::map<int, Record> records;
  for (const auto& [id, saved] : stored.AsObject()) {
    Record record;
    const std::optional<int> key = ToInt(id);
    const SavedValue::Read read = key ? ReadRecord(saved, record) : SavedValue::Read::Nothing;
    if (read != SavedValue::Read::Exactly) unread.push_back(id);
    if (read != SavedValue::Read::Nothing) records.insert_or_assign(*key, record);
  }
  return ToJson(records);
}

template <class Record>
Json ToCompact(const Record& record) {
  Json::Array fields;
  record.VisitFields([&](std::string_view, auto... values) { fields = {Json(values)...}; });
  return fields;
}

/// The server may write a number as a text.
int IntegerOf(const Json& element) {
  const std::optional<int> number = ToInt(element.Text());
  if (!number) throw JsonError{"a record holds something that is not an integer"};
  return *number;
}

/// Nothing if the array is too short.
template <class Record>
std::optional<Record> FromCompact(const Json::Array& elements) {
  std::optional<Record> result;
  Record record;
  record.VisitFields([&](std::string_view, auto&... fields) {
    if (elements.size() < sizeof...(fields)) return;
    auto element = elements.begin();
    ((fields = IntegerOf(*element++)), ...);
    result = record;
  });
  return result;
}

/// A pulled record is an object or an array, or the JSON text of either.
template <class Record>
std::optional<Record> FromPulled(const Json& pulled) {
  const Json value = pulled.IsString() ? Json::Parse(pulled.AsString()) : pulled;
  if (value.IsNull()) return std::nullopt;
  return value.IsObject() ? FromJson<Record>(value) : FromCompact<Record>(value.AsArray());
}

}  // namespace

template <class Record>
RecordMap<Record>::RecordMap(std::string storageKey)
    : records{std::move(storageKey), ReadRecords<Record>} {}

template <class Record>
std::optional<std::string> RecordMap<Record>::FromServer(std::string_view text) {
  try {
    const Json pulled = Json::Parse(text);
    Json stored = Json::Object{};
    for (const auto& [name, value] : pulled.AsObject()) {
      if (!ToInt(name)) return std::nullopt;
      if (const auto record = FromPulled<Record>(value)) {
        stored.Set(std::to_string(record->id), ToJson(*record));
      }
    }
    return stored.Dump();
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

template <class Record>
std::optional<Record> RecordMap<Record>::Find(int id) {
  const Json* stored = records.Values().Find(std::to_string(id));
  if (!stored) return std::nullopt;
  return FromJson<Record>(*stored);
}

template <class Record>
void RecordMap<Record>::Put(const Record& record) {
  records.Set(std::to_string(record.id), ToJson(record), ToCompact(record));
}

template <class Record>
Json RecordMap<Record>::Compact() {
  Json::Object compact;
  for (const auto& [id, stored] : records.Values().AsObject()) {
    compact.emplace_back(id, ToCompact(FromJson<Record>(stored)));
  }
  return compact;
}

template class RecordMap<ModelUpgradeData>;
template class RecordMap<ModelAchievement>;

}  // namespace game
