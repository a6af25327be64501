/*
 * Reads term files into one sorted table. Each entry keeps its file's name, so that a repeated
 * term can be reported with both places. Lines before a faulty one stay in the table when Add
 * throws.
 */
#include "engine/text/TermTable.h"

#include <fmt/core.h>

#include "engine/assets/Xml.h"

namespace engine {

void TermTable::Add(std::string_view contents, std::string_view file) {
  for (int number = 1; !contents.empty(); ++number) {
    // Includes the line break. Without one, find gives npos and the minimum takes all that is
    // left.
    const size_t length = std::min(contents.find('\n'), contents.size() - 1) + 1;
    const std::string_view line = Trim(contents.substr(0, length));
    contents.remove_prefix(length);
    if (line.empty() || line.front() == '#') continue;

    // Only the first equals sign splits, so the text may contain more.
    const size_t equals = line.find('=');
    if (equals == line.npos || equals == 0)
      throw ContentError{file, number, "expected Term = text"};
    Entry entry{ReplaceAll(std::string{Trim(line.substr(equals + 1))}, "\\n", "\n"),
                std::string{file}};
    const auto [known, added] = entries.emplace(Trim(line.substr(0, equals)), std::move(entry));
    if (!added) {
      throw ContentError{file, number,
                         fmt::format("{} is already in {}", known->first, known->second.file)};
    }
  }
}

const std::string* TermTable::Find(std::string_view term) const {
  const auto entry = entries.find(term);
  return entry == entries.end() ? nullptr : &entry->second.text;
}

std::vector<std::string> TermTable::Terms() const {
  std::vector<std::string> terms;
  for (const auto& [term, entry] : entries) terms.push_back(term);
  return terms;
}

}  // namespace engine
