#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The small text rules that every path shares.
namespace server::Text {

/// A form as sent, in its order. Names may repeat; the first one counts.
class Form {
 public:
  /// The game's longest form has ten fields. A body of a megabyte can hold half a million, each
  /// decoded into texts of its own in some 50 ms, for a form that no path reads.
  static constexpr size_t kMostFields = 64;

  /// Nothing if the body is not a well-formed URL-encoded form. Of a form of more than
  /// `kMostFields` fields, only those are read, and `cut` says so.
  static std::optional<Form> Parse(std::string_view body);

  std::optional<std::string_view> Find(std::string_view name) const;
  /// "" when absent.
  std::string_view Get(std::string_view name) const { return Find(name).value_or(""); }
  /// Nothing when absent or not a whole decimal number.
  std::optional<int64_t> Int(std::string_view name) const;

  std::vector<std::pair<std::string, std::string>> fields;
  /// Whether fields past `kMostFields` went unread.
  bool cut = false;
  /// The address that sent it, when it came over the network.
  std::string sender;
};

std::optional<int64_t> ToInt(std::string_view text);

/// What players write to each other, a chat line or a team's description: valid UTF-8 without
/// control characters, of `least` to `most` characters. `units` counts UTF-16 units, as the
/// game's text fields do, instead of characters. The game draws such text as it stands, never as
/// markup, so a "<3" or an "a > b" is as welcome as any other letter.
bool IsWritten(std::string_view text, size_t least, size_t most, bool units = false);

/// Written text without the "<" and ">" of markup and without the marks that change the direction
/// of the text around them, and, unless it may be empty, with at least one character that shows:
/// for names, ids and titles. A name stands
/// inside the game's own sentences ("Ann joined the team"), whose tags the game reads, and a name
/// that held a tag could restyle the sentence or pass for someone else's name; brackets are no
/// loss in a name of a few letters.
bool IsPlain(std::string_view text, size_t least, size_t most, bool units = false);

/// `text` without the characters that show nothing where they stand (zero-width spaces and
/// joiners, soft hyphens, variation selectors, fillers, tags: Unicode's default-ignorable code
/// points), and composed as NFC, so that two names that look the same are the same name. The
/// marks that turn the text's direction stay, for `IsPlain` to refuse; what is not UTF-8 comes
/// back as it was.
std::string WithoutInvisibles(std::string_view text);

/// `text` trimmed, with each run of blanks in it one space: Unicode's white space of every width,
/// and the characters that fonts draw as a blank (the braille blank, the fillers). What is not
/// UTF-8 comes back as it was.
std::string FoldBlanks(std::string_view text);

/// What team names are unique by, and searched by, and what a sender's name is checked by: the
/// same whatever their case, in any alphabet, whatever compatibility form their letters take
/// (full width, bold, circled), however many blanks of whatever kind stand where it shows one, or
/// around it, and, in a Latin name, whether its look-alike letters are Cyrillic or Greek.
std::string NameKey(std::string_view name);

/// A key with every Cyrillic and Greek letter that is drawn as a Latin one made that letter, for
/// a name that none may pass for in any alphabet.
std::string AsLatin(std::string_view key);

/// A name from elsewhere, such as the social network, made into one that `IsPlain` takes: what a
/// name may not hold is dropped, the blanks around it are trimmed, and it is cut to `most`
/// characters. Nothing when too little is left, or when the text is not UTF-8.
std::optional<std::string> FitName(std::string_view text, size_t least, size_t most);

/// How deeply any JSON that a player sends may nest its arrays and objects. The game's own saves
/// and events go a few levels down; the server writes JSON out again recursively, so a text
/// nested tens of thousands deep would overflow its stack.
inline constexpr size_t kMostNesting = 64;

/// Whether the arrays and objects of the JSON `text` nest deeper than `most`, counting only the
/// brackets outside its strings. Cheap enough to run before every parse; says nothing of whether
/// the text is JSON at all.
bool NestsDeeperThan(std::string_view text, size_t most = kMostNesting);

/// How deeply the JSON `text` nests its arrays and objects, and how many values its arrays and
/// objects hold, at every depth together; brackets and commas inside its strings do not count.
/// One look at each byte, to refuse a field before it is parsed.
struct JsonShape {
  size_t depth = 0, items = 0;
};
JsonShape ShapeOf(std::string_view text);

/// "yyyy/MM/dd HH:mm:ss" in UTC, the form of every time on the wire.
std::string FormatTime(int64_t unixSeconds);
std::optional<int64_t> ParseTime(std::string_view text);

/// Escapes "%", "_" and "\" for a LIKE pattern written with ESCAPE '\'.
std::string EscapeLike(std::string_view text);

/// Hex of a SHA-256, for keeping secrets that only need comparing.
std::string Digest(std::string_view secret);
/// Hex of `bytes` random bytes from the system's generator.
std::string RandomHex(size_t bytes);

}  // namespace server::Text
