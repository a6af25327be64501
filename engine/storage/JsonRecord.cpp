/*
 * Cuts the text of a field list into names, reads integer map keys, and puts a member's name
 * before an error's reason.
 */
#include "engine/storage/JsonRecord.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Parse.h"

namespace engine::detail {

std::string_view TakeFieldName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  // The last name has no comma after it, so the cut is capped at what is left.
  names.remove_prefix(std::min(name.size() + 1, names.size()));
  return Trim(name);
}

void ReadKey(const std::string& name, int& key) {
  const std::optional<int> number = ToInt(name);
  if (!number) throw JsonError{fmt::format("the key \"{}\" is not an integer", name)};
  key = *number;
}

void ThrowWithin(std::string_view member, const JsonError& error) {
  throw JsonError{fmt::format("\"{}\": {}", member, error.what())};
}

}  // namespace engine::detail
