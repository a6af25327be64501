#include "server/api/Saves.h"

#include <algorithm>

namespace server::Saves {
namespace {

/// What a change's text may hold beyond what it leaves in the store: the names it removes, and
/// the escaping of a text inside a text. Longer, it cannot leave a store within its cap.
constexpr size_t kChangeTextsPerStore = 4;

bool IsStoreKey(std::string_view key) {
  if (key.empty() || key.size() > 48 || key == "app_request_data") return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

/// The JSON text that the change carries, a lite one's or a full one's map; nothing if neither.
const std::string* TextOf(const Json& change, bool& whole) {
  whole = change.is_object();
  if (change.is_string()) return &change.get_ref<const std::string&>();
  if (!change.is_object()) return nullptr;
  const auto map = change.find("ch");
  return map != change.end() && map->is_string() ? &map->get_ref<const std::string&>() : nullptr;
}

/// The names of an object's members with their places, sorted for finding.
std::vector<std::pair<std::string_view, size_t>> SortedNames(const Json::object_t& members) {
  std::vector<std::pair<std::string_view, size_t>> names;
  names.reserve(members.size());
  for (const auto& [name, value] : members) names.emplace_back(name, names.size());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

Read ReadChange(const std::string& store, const Json& change, size_t mostStoreChars) {
  if (!IsStoreKey(store)) return {.refusal = "bad_store"};
  bool whole = false;
  const std::string* text = TextOf(change, whole);
  if (!text) return {.refusal = "bad_data"};
  if (text->size() > kChangeTextsPerStore * mostStoreChars) return {.refusal = "store_too_large"};
  if (Text::NestsDeeperThan(*text)) return {.refusal = "too_deep"};
  Json read = ParseJson(*text);
  if (!read.is_object()) return {.refusal = "bad_data"};
  Change made{.store = store, .whole = whole};
  if (whole) {
    made.set = std::move(read);
    return {.change = std::move(made)};
  }
  if (const auto set = read.find("ch"); set != read.end()) made.set = std::move(*set);
  if (!made.set.is_object()) return {.refusal = "bad_data"};
  if (const auto gone = read.find("del"); gone != read.end()) {
    if (!gone->is_array()) return {.refusal = "bad_data"};
    for (auto& name : *gone) {
      if (name.is_string()) made.gone.push_back(std::move(name.get_ref<std::string&>()));
    }
  }
  return {.change = std::move(made)};
}

Json Merged(Json map, const Change& change) {
  if (change.whole) return change.set;
  auto& before = map.get_ref<Json::object_t&>();
  const auto& set = change.set.get_ref<const Json::object_t&>();
  const auto setNames = SortedNames(set), beforeNames = SortedNames(before);
  std::vector<std::string_view> gone{change.gone.begin(), change.gone.end()};
  std::sort(gone.begin(), gone.end());
  const auto place = [](const auto& names, std::string_view name) -> std::optional<size_t> {
    const auto found =
        std::lower_bound(names.begin(), names.end(), name,
                         [](const auto& entry, std::string_view n) { return entry.first < n; });
    if (found == names.end() || found->first != name) return {};
    return found->second;
  };
  const auto isGone = [&](std::string_view name) {
    return std::binary_search(gone.begin(), gone.end(), name);
  };
  Json after = Json::object();
  auto& members = after.get_ref<Json::object_t&>();
  members.reserve(before.size() + set.size());
  // A member set takes the place that it had; a new one comes after all that was there.
  for (auto& [name, value] : before) {
    if (isGone(name)) continue;
    const auto changed = place(setNames, name);
    if (changed) {
      members.emplace_back(name, (set.begin() + *changed)->second);
    } else {
      members.emplace_back(name, std::move(value));
    }
  }
  for (const auto& [name, value] : set) {
    if (!isGone(name) && !place(beforeNames, name)) members.emplace_back(name, value);
  }
  return after;
}

}  // namespace server::Saves
