#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Parse.h"

namespace engine {

/// A mistake in a content file. Its text begins with the file and the line.
struct ContentError : std::runtime_error {
  ContentError(std::string_view file, int line, std::string_view reason);
};

using XmlVariables = std::map<std::string, std::string, std::less<>>;

/// One element of a content file, which remembers where it was written.
struct XmlElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  const std::string* Find(std::string_view attribute) const;
  void Set(std::string_view attribute, std::string value);
  [[noreturn]] void Fail(std::string_view reason) const;
  /// Fails on any attribute that is not among the blank-separated names, to catch misspellings.
  void AllowOnly(std::string_view names) const;

  template <class T>
  T Get(std::string_view attribute) const {
    const std::string* written = Find(attribute);
    if (!written) Fail("<" + tag + "> needs the attribute " + std::string{attribute});
    T value{};
    try {
      Parse(*written, value);
    } catch (const BadValue& error) {
      Fail(std::string{attribute} + ": " + error.what());
    }
    return value;
  }

  template <class T>
  T Get(std::string_view attribute, T fallback) const {
    return Find(attribute) ? Get<T>(attribute) : fallback;
  }

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
  std::string text;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// The root element, as written. Throws `ContentError`.
XmlElement ParseXml(std::string_view text, std::string_view file);

/// Writes out the shorthand that all content files share. Throws `ContentError`.
///  - `{name}` in an attribute is a variable; `{60 + n * 120}` is arithmetic over variables.
///  - `<Each n="1 2 3" tint="#f00 #0f0 #00f">` repeats its children, stepping through its lists
///    together. "1..12" is a range; commas separate items that hold blanks.
///  - `if="{a}"` drops an element when the value is empty, "0" or "false"; `if="{n >= 2}"` and
///    `if="{kind == gem}"` compare.
XmlElement ExpandXml(const XmlElement& root, const XmlVariables& variables = {});

}  // namespace engine
