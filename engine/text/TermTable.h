#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The texts of one language, by term.
class TermTable {
 public:
  /// Adds a file of `Term = text` lines, where `\n` breaks a line and `#` starts a comment line.
  /// Throws `ContentError` at a line that is neither, or whose term the table already has.
  void Add(std::string_view contents, std::string_view file);
  const std::string* Find(std::string_view term) const;
  std::vector<std::string> Terms() const;

 private:
  struct Entry {
    std::string text;
    std::string file;
  };

  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace engine
