#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Cleans what players write to their team: words of the lists in every language, web
/// addresses, shouting and runs of punctuation. The lists are the table "ChatFilter", a list of
/// words for each language, and every list applies whatever the player's language is.
class WordFilterManager {
 public:
  enum Check { BadwordManager = 2, DomManager = 4, CapsManager = 8, PuncManager = 16 };

  /// Reads the lists once.
  static void Init();
  static std::string Replace(std::string_view text);

  /// The languages whose lists apply.
  static const std::vector<std::string>& listFilterWords();
};

}  // namespace game
