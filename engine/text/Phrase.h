#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Localisation.h"

namespace engine {

/// Words put together from terms and plain text, such as a goal and then a lesson. A label that
/// shows one reads every term again when the language changes, which a text translated once and
/// glued together could not do.
class Phrase {
 public:
  Phrase() = default;
  /// One term.
  Phrase(std::string term, TermParameters parameters = {});
  /// Text that reads the same in every language, such as a number or a mark.
  static Phrase Plain(std::string text);

  Phrase& Then(Phrase more);
  Phrase& Then(std::string plain) { return Then(Plain(std::move(plain))); }

  /// In the current language. A term that does not exist is shown as its name, and is a problem.
  std::string Text() const;
  bool IsEmpty() const { return pieces.empty(); }
  /// Its only term, if it is just one.
  const std::string* SoleTerm() const;
  const TermParameters& SoleParameters() const { return pieces.front().parameters; }

  bool operator==(const Phrase&) const = default;

 private:
  struct Piece {
    std::string term;  ///< Or, when empty, `plain` as it is.
    TermParameters parameters;
    std::string plain;

    bool operator==(const Piece&) const = default;
  };

  std::vector<Piece> pieces;
};

}  // namespace engine
