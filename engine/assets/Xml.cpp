/*
 * Works in two steps. Parsing copies the document into a tree of elements that know their file and
 * line, and expanding builds a second tree in which conditions, repetitions and variables are
 * resolved. The first tree is left unchanged, so it can be expanded again with other variables.
 * Faults in either step become a `ContentError` that points at the place in the file.
 */
#include "engine/assets/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/Expression.h"

namespace engine {
namespace {

/// Downloaded content is parsed too, and must not be able to exhaust the stack or the memory.
constexpr int kDeepest = 64;
constexpr int kMostElements = 200'000;

class Reader {
 public:
  Reader(std::string_view text, std::string_view file)
      : text{text}, file{std::make_shared<const std::string>(file)} {}

  /// Offsets must be asked for in rising order.
  int LineAt(ptrdiff_t offset) {
    // Counting goes on from the last offset, so the whole text is passed over once however many
    // elements there are. An offset that lies further back gives the line already reached.
    const size_t end = std::clamp<size_t>(offset, counted, text.size());
    line += std::count(text.begin() + counted, text.begin() + end, '\n');
    counted = end;
    return line;
  }

  XmlElement Read(const pugi::xml_node& node, int depth = 0) {
    // The line is taken before the children are read, which keeps the offsets rising.
    XmlElement element{.tag = node.name(),
                       .text = node.text().get(),
                       .file = file,
                       .line = LineAt(node.offset_debug())};
    // The root has depth 0, so 65 levels pass and the next one fails before it is searched any
    // deeper.
    if (depth > kDeepest) element.Fail("nested too deeply");
    for (const auto& attribute : node.attributes()) {
      // pugixml lets a repeated attribute through, and `Find` would return just the first.
      if (element.Find(attribute.name())) element.Fail(fmt::format("{} twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const auto& child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Read(child, depth + 1));
    }
    return element;
  }

 private:
  std::string_view text;
  std::shared_ptr<const std::string> file;
  size_t counted = 0;
  int line = 1;
};

// Gives a fault in an expression, which knows nothing of files, the position of the element it was
// written in.
std::string Substituted(const XmlElement& element, std::string_view text,
                        const XmlVariables& variables) {
  try {
    return Substitute(text, variables);
  } catch (const BadValue& error) {
    element.Fail(error.what());
  }
}

std::vector<std::string> Items(std::string_view list) {
  std::vector<std::string> items;
  const size_t dots = list.find("..");
  // "1..12" gives first = 1 and last = 12. If either side is not a whole number, the text is read
  // as a plain list. A falling range such as "3..1" is an empty list, which repeats nothing.
  const auto first = dots == std::string_view::npos ? std::nullopt : ToInt(list.substr(0, dots));
  const auto last = first ? ToInt(list.substr(dots + 2)) : std::nullopt;
  if (!last) {
    Parse(list, items);
    return items;
  }
  // Stops one past the limit, so a huge range cannot fill the memory before `Expand` refuses the
  // elements made from it.
  for (long n = *first; n <= *last && items.size() <= kMostElements; ++n) {
    items.push_back(std::to_string(n));
  }
  return items;
}

// Results are appended to a list, because one element can turn into none, one or several. One
// object serves a whole tree, so that `made` adds up over all of it.
class Expander {
 public:
  void Expand(const XmlElement& element, const XmlVariables& variables,
              std::vector<XmlElement>& out) {
    // Counted before the condition is tested, so elements that are dropped use up the limit too.
    // This bounds the work as well as the result.
    if (++made > kMostElements) element.Fail("expands to too many elements");
    if (const std::string* condition = element.Find("if")) {
      // The condition comes before the other attributes, so a dropped element may use variables
      // that do not exist.
      const std::string value = Substituted(element, *condition, variables);
      if (value.empty() || value == "0" || value == "false") return;
    }
    if (element.tag == "Each") return Repeat(element, variables, out);

    XmlElement copy{
        .tag = element.tag, .text = element.text, .file = element.file, .line = element.line};
    for (const auto& [name, value] : element.attributes) {
      if (name != "if") copy.attributes.push_back({name, Substituted(element, value, variables)});
    }
    for (const XmlElement& child : element.children) Expand(child, variables, copy.children);
    out.push_back(std::move(copy));
  }

 private:
  // `variables` is a copy: the names set here reach the children, hide outer ones of the same name
  // and are gone after the loop.
  void Repeat(const XmlElement& each, XmlVariables variables, std::vector<XmlElement>& out) {
    std::map<std::string, std::vector<std::string>> lists;
    for (const auto& [name, value] : each.attributes) {
      // Evaluated before the loop sets anything, so a list sees the outer variables and not the
      // other lists beside it.
      if (name != "if") lists[name] = Items(Substituted(each, value, variables));
    }
    if (lists.empty()) each.Fail("<Each> needs a list");
    const size_t count = lists.begin()->second.size();
    for (const auto& [name, items] : lists) {
      if (items.size() != count) each.Fail("the lists of <Each> differ in length");
    }
    for (size_t i = 0; i < count; ++i) {
      // With n="1 2" and tint="red blue", the children see 1 with red, then 2 with blue.
      for (const auto& [name, items] : lists) variables[name] = items[i];
      for (const XmlElement& child : each.children) Expand(child, variables, out);
    }
  }

  int made = 0;
};

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error{fmt::format("{}:{}: {}", file, line, reason)} {}

// The pointer leads into the element, and adding an attribute can make it invalid.
const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

void XmlElement::Set(std::string_view attribute, std::string value) {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  if (found == attributes.end()) {
    attributes.push_back({std::string{attribute}, std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

void XmlElement::Fail(std::string_view reason) const {
  throw ContentError{file ? std::string_view{*file} : "?", line, reason};
}

void XmlElement::AllowOnly(std::string_view names) const {
  const std::vector<std::string_view> allowed = Split(names);
  for (const Attribute& attribute : attributes) {
    if (std::ranges::count(allowed, attribute.name) > 0) continue;
    Fail(fmt::format("<{}> has no attribute {}; it has: {}", tag, attribute.name, names));
  }
}

XmlElement ParseXml(std::string_view text, std::string_view file) {
  Reader reader{text, file};
  pugi::xml_document document;
  const auto result = document.load_buffer(text.data(), text.size());
  if (!result) throw ContentError{file, reader.LineAt(result.offset), result.description()};
  return reader.Read(document.document_element());
}

XmlElement ExpandXml(const XmlElement& root, const XmlVariables& variables) {
  std::vector<XmlElement> expanded;
  Expander{}.Expand(root, variables, expanded);
  // An `if` on the root can leave no element, and an `<Each>` as the root can leave several.
  if (expanded.size() != 1) root.Fail("a file has exactly one root");
  return std::move(expanded.front());
}

}  // namespace engine
