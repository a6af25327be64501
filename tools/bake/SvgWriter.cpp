/*
 * Writes one sprite as markup that stands on its own, with just the definitions that it needs.
 * `Element` copies the drawn tree, and each reference met in an attribute or a text goes through
 * `Use`, which writes the definition once into `used` and gives its new id. As definitions may
 * refer to others, `Use` and `Element` call each other. `SvgDefinitions` supplies the lookup and
 * holds pointers into the documents added, so those must outlive the writing.
 */
#include "tools/bake/SvgWriter.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace tools {
namespace {

using engine::XmlElement;

constexpr std::string_view kPaintTags[] = {
    "linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter", "marker"};
/// What roots and symbols say about the sprite rather than about its look.
constexpr std::string_view kFrameAttributes[] = {"viewBox", "width", "height", "x", "y"};

bool IsPaint(const XmlElement& element) { return std::ranges::count(kPaintTags, element.tag) > 0; }

// Paints and shapes have separate names, so a gradient and a path may both be called "a": they
// become "paint-a" and "shape-a".
std::string KeyOf(std::string_view id, bool paint) {
  return fmt::format("{}-{}", paint ? "paint" : "shape", id);
}

std::string Escaped(std::string text) {
  // The ampersand goes first, or the one in "&lt;" would be escaped again.
  text = engine::ReplaceAll(std::move(text), "&", "&amp;");
  text = engine::ReplaceAll(std::move(text), "<", "&lt;");
  return engine::ReplaceAll(std::move(text), "\"", "&quot;");
}

void Collect(const XmlElement& element, std::map<std::string, const XmlElement*>& byKey) {
  if (const std::string* id = element.Find("id")) {
    const auto [entry, added] = byKey.emplace(KeyOf(*id, IsPaint(element)), &element);
    if (!added) element.Fail(fmt::format("the id {} is also on line {}", *id, entry->second->line));
  }
  for (const XmlElement& child : element.children) Collect(child, byKey);
}

// Serves a single sprite, as `used` and `written` gather what that sprite refers to.
class Writer {
 public:
  explicit Writer(const SvgDefinitions& definitions) : definitions{definitions} {}

  std::string Sprite(const XmlElement& sprite, const XmlElement& root) {
    std::string body = Element(sprite);
    // A sprite below the root is wrapped in the root's attributes, so that it still inherits such
    // things as a fill.
    if (&sprite != &root) body = fmt::format("<g{}>{}</g>", Attributes(root), body);
    body += Styles(root);
    // Put together last, since the body, the root's attributes and the styles can all add to
    // `used`.
    return fmt::format("{}<defs>{}</defs>", body, used);
  }

 private:
  static bool IsFrame(const XmlElement& element) {
    return element.tag == "svg" || element.tag == "symbol";
  }

  // `key` is given only for a definition. `Attributes` drops the ids of the source, so the ids
  // written are just those that `Use` hands out.
  std::string Element(const XmlElement& element, std::string_view key = {}) {
    const std::string_view tag = IsFrame(element) ? "g" : std::string_view{element.tag};
    std::string markup = fmt::format("<{}{}", tag, Attributes(element));
    if (!key.empty()) markup += fmt::format(R"( id="{}")", Escaped(std::string{key}));
    markup += ">" + Escaped(WithPaints(element, element.text));
    for (const XmlElement& child : element.children) {
      // These are left out where they stand. Symbols and paints come in through `Use`, and styles
      // through `Styles`.
      const bool drawnHere = child.tag != "defs" && child.tag != "symbol" && child.tag != "style";
      if (drawnHere && !IsPaint(child)) markup += Element(child);
    }
    return markup += fmt::format("</{}>", tag);
  }

  std::string Styles(const XmlElement& element) {
    if (element.tag == "style") return Element(element);
    std::string markup;
    for (const XmlElement& child : element.children) {
      // Goes down through `defs` only, as `Element` passes those by.
      if (child.tag == "style" || child.tag == "defs") markup += Styles(child);
    }
    return markup;
  }

  std::string Attributes(const XmlElement& element) {
    std::string markup;
    for (const auto& [name, value] : element.attributes) {
      if (name == "id" || name.starts_with("xmlns") || name.starts_with("data-")) continue;
      // Only frames lose these, since a `rect` needs its width and height.
      if (IsFrame(element) && std::ranges::count(kFrameAttributes, name) > 0) continue;
      // The kind of the referring element decides where to look: on a `use`, "#a" means "shape-a";
      // on a gradient that builds on another, "paint-a".
      if (name == "href" || name == "xlink:href") {
        if (!value.starts_with('#')) element.Fail("only #references can be used: " + value);
        markup += fmt::format(R"( href="#{}")", Use(element, value.substr(1), IsPaint(element)));
      } else {
        markup += fmt::format(R"( {}="{}")", name, Escaped(WithPaints(element, value)));
      }
    }
    return markup;
  }

  /// The text with each `url(#id)` resolved.
  std::string WithPaints(const XmlElement& user, std::string text) {
    constexpr std::string_view kOpen = "url(#";
    for (size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at)) {
      at += kOpen.size();
      const size_t length = text.find(')', at) - at;
      // "url(#a)" becomes "url(#paint-a)". The search goes on from the start of the new id, so a
      // value with several references has each resolved once.
      text.replace(at, length, Use(user, text.substr(at, length), true));
    }
    return text;
  }

  /// Writes a definition the first time that it is needed, and gives the id it has there.
  std::string Use(const XmlElement& user, const std::string& id, bool paint) {
    const std::string key = KeyOf(id, paint);
    const auto found = definitions.byKey.find(key);
    if (found == definitions.byKey.end()) user.Fail("unknown reference #" + id);
    if (written.contains(key)) return key;
    // Begun but not yet written means that the call is still inside this definition's own
    // `Element`. Without this check, a loop of references would recurse forever.
    if (!begun.insert(key).second) user.Fail("#" + id + " refers to itself");
    const std::string markup = Element(*found->second, key);
    // Added only once its markup is whole, because `Element` may have added other definitions to
    // `used` meanwhile. Those therefore come before the one that needs them.
    used += markup;
    written.insert(key);
    return key;
  }

  const SvgDefinitions& definitions;
  std::set<std::string> begun;
  std::set<std::string> written;
  std::string used;
};

}  // namespace

void SvgDefinitions::Add(const XmlElement& document) {
  // Collected apart, so that a repeated id is a mistake only within one document. Across
  // documents, the one added later replaces the earlier.
  std::map<std::string, const XmlElement*> added;
  Collect(document, added);
  for (const auto& [key, element] : added) byKey[key] = element;
}

std::string WriteSvg(const XmlElement& sprite, const XmlElement& root,
                     const SvgDefinitions& definitions) {
  return Writer{definitions}.Sprite(sprite, root);
}

}  // namespace tools
