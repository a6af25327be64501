#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A text taken apart into its characters and what `<b>`, `<i>` and `<color=#rrggbb>` say of them.
struct Markup {
  /// A stretch of `plain`, in bytes, that is written in one manner.
  struct Span {
    size_t begin = 0;
    size_t end = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
  };

  /// Never fails: a "<" that starts no known tag is a character, and an open tag runs to the end.
  static Markup Read(std::string_view text);
  /// The text with no tag read, for what players write.
  static Markup Literal(std::string_view text);
  /// The text in a form that `Read` gives back unchanged, to put a name inside a tagged sentence.
  static std::string Escape(std::string_view text);

  const Span& SpanAt(size_t byte) const;

  std::string plain;
  std::vector<Span> spans;  ///< In order, without gaps, never none.
};

}  // namespace engine
