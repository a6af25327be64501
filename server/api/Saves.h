#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/api/Context.h"

/// A push's changes to the stores of a save, read and applied outside any transaction: the write
/// transaction only stores what they made.
namespace server::Saves {

/// One store's change as a push sends it.
struct Change {
  std::string store;
  /// A full push's map, which replaces the store; otherwise a lite change, merged into it.
  bool whole = false;
  Json set = Json::object();      ///< The members set, or the whole map.
  std::vector<std::string> gone;  ///< The members removed, after those set.
};

/// The change, or why it is refused: `bad_store`, `too_deep`, `bad_data`, or `store_too_large`
/// for a text longer than any change that leaves the store within `mostStoreChars`.
struct Read {
  std::optional<Change> change;
  std::string refusal;
};
Read ReadChange(const std::string& store, const Json& change, size_t mostStoreChars);

/// `map` with a lite change made. Each name is found in sorted lists, never by a look through
/// the map's own list, so that the cost grows with the members of the two, not with their
/// product: one member pushed into a store of thousands costs a parse and a dump of it, no more.
Json Merged(Json map, const Change& change);

}  // namespace server::Saves
