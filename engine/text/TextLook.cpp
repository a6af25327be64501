/*
 * Reads the typefaces and looks of one XML file on first use and hands out references to the
 * looks. Elements are taken in file order, as each may refer only to those above it. Looks point
 * to typefaces and typefaces to each other; this holds because a std::map does not move its
 * entries when it grows.
 */
#include "engine/text/TextLook.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/assets/Xml.h"

namespace engine {
namespace {

constexpr std::string_view kFile = "text/looks.xml";

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// What an attribute refers to, which must stand earlier in the file.
template <class T>
const T* Referred(const ByName<T>& known, const XmlElement& element, std::string_view attribute) {
  // A missing attribute gives null, but an unknown name is an error. Fail must not return, or the
  // end iterator would be dereferenced.
  const std::string* name = element.Find(attribute);
  if (!name) return nullptr;
  const auto found = known.find(*name);
  if (found == known.end()) element.Fail(*name + " is not defined above");
  return &found->second;
}

class Looks {
 public:
  Looks() {
    const XmlElement root = ExpandXml(ParseXml(Resources::Read(kFile).value_or(""), kFile));
    for (const XmlElement& element : root.children) {
      element.tag == "Typeface" ? AddTypeface(element) : AddLook(element);
    }
    if (!first) root.Fail("there is no <Look>");
  }

  ByName<TextLook> byName;
  const TextLook* first = nullptr;

 private:
  void AddTypeface(const XmlElement& element) {
    // The right side is evaluated before the name is inserted, so a new typeface cannot name
    // itself as `otherwise`.
    typefaces[element.Get<std::string>("name")] = {
        .family = element.Get<std::string>("family"),
        .weight = element.Get("weight", Typeface{}.weight),
        .languages = element.Get("languages", std::vector<std::string>{}),
        .otherwise = Referred(typefaces, element, "otherwise")};
  }

  void AddLook(const XmlElement& element) {
    const TextLook* like = Referred(byName, element, "like");
    TextLook look = like ? *like : TextLook{};
    if (const Typeface* own = Referred(typefaces, element, "typeface")) look.typeface = own;
    if (!look.typeface) element.Fail("a look needs a typeface");
    // The present value is also the default, so an absent attribute keeps what came from `like`: a
    // look that sets only `color` on top of one with fontSize 40 stays at 40.
    const auto read = [&](std::string_view name, auto& value) { value = element.Get(name, value); };
    read("fontSize", look.fontSize);
    read("minFontSize", look.minFontSize);
    read("lineSpacing", look.lineSpacing);
    read("color", look.color);
    read("outline", look.outline);
    read("outlineColor", look.outlineColor);
    read("shadow", look.shadow);
    read("shadowColor", look.shadowColor);
    const auto [entry, added] = byName.emplace(element.Get<std::string>("name"), look);
    if (!added) element.Fail(entry->first + " is defined twice");
    // Points to the map's copy, as `look` is gone when the method returns.
    if (!first) first = &entry->second;
  }

  ByName<Typeface> typefaces;
};

/// Read once for the process, so that whatever caches a template may point at a look.
const Looks& TheLooks() {
  static const Looks looks;
  return looks;
}

}  // namespace

const TextLook& TextLook::Named(std::string_view name) {
  const auto found = TheLooks().byName.find(name);
  if (found == TheLooks().byName.end()) throw BadValue{name, "a look of text/looks.xml"};
  return found->second;
}

const TextLook& TextLook::Default() { return *TheLooks().first; }

}  // namespace engine
