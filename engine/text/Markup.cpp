/*
 * Splits tagged text into plain characters and the spans that say how each stretch is written.
 * Read walks the text once, with OpenTags holding what is in force: a known tag starts a new span,
 * and anything else joins the plain text and lengthens the last span. Offsets count bytes of the
 * plain text, not of the tagged one.
 */
#include "engine/text/Markup.h"

#include "engine/base/Parse.h"
#include "engine/base/Unicode.h"

namespace engine {
namespace {

constexpr std::string_view kColorTag = "color=";
constexpr std::string_view kLessThanTag = "<lt>";

/// Texts from the network can hold broken sequences.
std::string Mended(std::string_view text) { return Unicode::Encode(Unicode::Decode(text)); }

std::optional<Color> ColorIn(std::string_view tag) {
  if (!tag.starts_with(kColorTag)) return std::nullopt;
  try {
    Color color;
    Parse(tag.substr(kColorTag.size()), color);
    return color;
  } catch (const BadValue&) {
    return std::nullopt;
  }
}

/// The tags that are open at some point of a text.
struct OpenTags {
  /// False if that is no tag of ours.
  bool Apply(std::string_view tag) {
    // Bold and italic are switches, so a single closing tag ends them however often they were
    // opened. Colours nest, and closing one brings back the one before it.
    if (tag == "b" || tag == "/b") {
      bold = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      italic = tag == "i";
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (const std::optional<Color> color = ColorIn(tag)) {
      colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  }

  Markup::Span SpanFrom(size_t byte) const {
    Markup::Span span{.begin = byte, .end = byte, .bold = bold, .italic = italic};
    if (!colors.empty()) span.color = colors.back();
    return span;
  }

  bool bold = false;
  bool italic = false;
  std::vector<Color> colors;
};

}  // namespace

Markup Markup::Read(std::string_view written) {
  const std::string mended = Mended(written);
  // Starts with one empty span, so that back() below is valid before any tag has come.
  Markup markup{.spans = {Span{}}};
  OpenTags open;
  for (std::string_view rest = mended; !rest.empty();) {
    const size_t close = rest.front() == '<' ? rest.find('>') : rest.npos;
    if (close != rest.npos && open.Apply(rest.substr(1, close - 1))) {
      markup.spans.push_back(open.SpanFrom(markup.plain.size()));
      rest.remove_prefix(close + 1);
    } else {
      markup.plain += rest.front();
      markup.spans.back().end = markup.plain.size();
      // Apply does not know the escape, so its first character is added like any other, and then
      // all four are skipped instead of one.
      rest.remove_prefix(rest.starts_with(kLessThanTag) ? kLessThanTag.size() : 1);
    }
  }
  return markup;
}

Markup Markup::Literal(std::string_view text) {
  Markup markup{.plain = Mended(text)};
  markup.spans.push_back({.end = markup.plain.size()});
  return markup;
}

std::string Markup::Escape(std::string_view text) {
  return ReplaceAll(std::string{text}, "<", kLessThanTag);
}

const Markup::Span& Markup::SpanAt(size_t byte) const {
  // Empty spans, as between two adjacent tags, are passed over, and a byte past the end gets the
  // last span.
  for (const Span& span : spans) {
    if (byte < span.end) return span;
  }
  return spans.back();
}

}  // namespace engine
