/*
 * Joins terms and plain text as pieces in order, each a term or a literal but not both. Empty
 * input adds no piece, so an empty phrase has none, and Text translates afresh on each call.
 */
#include "engine/text/Phrase.h"

namespace engine {

Phrase::Phrase(std::string term, TermParameters parameters) {
  if (!term.empty())
    pieces.push_back({.term = std::move(term), .parameters = std::move(parameters)});
}

Phrase Phrase::Plain(std::string text) {
  Phrase phrase;
  if (!text.empty()) phrase.pieces.push_back({.plain = std::move(text)});
  return phrase;
}

Phrase& Phrase::Then(Phrase more) {
  // `more` is a copy, so appending a phrase to itself leaves this loop's range unchanged.
  for (Piece& piece : more.pieces) pieces.push_back(std::move(piece));
  return *this;
}

std::string Phrase::Text() const {
  std::string text;
  for (const Piece& piece : pieces) {
    if (piece.term.empty()) {
      text += piece.plain;
    } else {
      const std::string translated = Localisation::Translate(piece.term, piece.parameters);
      text += Localisation::HasTerm(piece.term) ? translated : piece.term;
    }
  }
  return text;
}

const std::string* Phrase::SoleTerm() const {
  return pieces.size() == 1 && !pieces.front().term.empty() ? &pieces.front().term : nullptr;
}

}  // namespace engine
