/*
 * Compiles template XML into a tree of blueprints in which kit elements and Use elements are
 * replaced by the files they stand for. OfFile reads the XML through Library and caches the
 * compiled result until ForgetAll. Compiler::File fills in the arguments and Element walks the
 * tree, going back into File for an included file. The children written inside the using element
 * travel along as the slot.
 */
#include "engine/scene/templates/Blueprint.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/assets/Xml.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

std::string Stem(std::string_view file) { return std::filesystem::path{file}.stem().string(); }

/// The template files that have been read so far.
struct Library {
  Library() {
    // The stem of a kit file becomes its tag: templates/kit/Button.xml would answer to Button.
    for (const std::string& file : Resources::List("templates/kit")) kit[Stem(file)] = file;
  }

  const XmlElement* Read(const std::string& file) {
    if (const auto known = files.find(file); known != files.end()) return &known->second;
    const auto text = Resources::Read(file);
    // Map entries stay in place as others are added, so the pointers given out hold until
    // ForgetAll clears the files.
    return text ? &files.emplace(file, ParseXml(*text, "content/" + file)).first->second : nullptr;
  }

  std::map<std::string, std::string> kit;
  std::map<std::string, XmlElement> files;
  std::map<std::string, std::shared_ptr<const Blueprint>, std::less<>> blueprints;
};

/// The file that an element stands for, if it is a kit element or a `<Use>`.
const XmlElement* Included(const XmlElement& element) {
  Library& library = PerRun<Library>();
  if (element.tag == "Use") {
    const auto path = element.Get<std::string>("template");
    const XmlElement* included = library.Read("templates/" + path + ".xml");
    if (!included) element.Fail("there is no template " + path);
    return included;
  }
  // A kit element may be named after the component that it wraps.
  const auto file = library.kit.find(element.tag);
  // In its own file the tag means the component, which keeps the file from including itself.
  if (file == library.kit.end() || element.file->ends_with(file->second)) return nullptr;
  return library.Read(file->second);
}

/// `params="title close=Hide"`, with their defaults.
XmlVariables ParametersOf(const XmlElement& root) {
  XmlVariables parameters;
  for (const std::string& declared : root.Get<std::vector<std::string>>("params", {})) {
    const size_t equals = declared.find('=');
    // Splits at the first equals sign: title maps to an empty string and close to Hide, and a
    // default may itself contain an equals sign.
    parameters[declared.substr(0, equals)] =
        equals == std::string::npos ? "" : declared.substr(equals + 1);
  }
  return parameters;
}

/// What `element` passes to the file whose root is `root`. A file without parameters that only
/// presets another one, as the coloured buttons do, hands that one's parameters through.
XmlVariables Arguments(const XmlElement& element, XmlElement& root) {
  const XmlElement* preset = root.Find("params") ? nullptr : Included(root);
  XmlVariables arguments = ParametersOf(preset ? *preset : root);
  for (auto& [name, value] : arguments) {
    value = element.Get(name, value);
    // Writes onto the preset's root just what the user gave, so that the preset's own attributes
    // stand otherwise.
    if (preset && element.Find(name)) root.Set(name, value);
  }
  return arguments;
}

class Compiler {
 public:
  /// `slot` holds the children that the user of this file gave it.
  Blueprint File(const XmlElement& root, const XmlVariables& arguments,
                 std::vector<Blueprint> slot) {
    constexpr int kDeepest = 16;
    constexpr int kMostScopes = 20'000;
    // Sixteen files deep passes and the seventeenth fails. The scope count also stops growth that
    // is wide but shallow.
    if (++depth > kDeepest || ++scopes > kMostScopes) root.Fail("the template includes itself");
    // Takes the scope number now, since nested files raise the counter.
    Use use{scopes, std::move(slot)};
    XmlElement expanded = ExpandXml(root, arguments);
    expanded.children.push_back({.tag = "Children"});  // Gets them if no earlier one has.
    Blueprint blueprint = Element(expanded, use);
    --depth;
    return blueprint;
  }

 private:
  struct Use {
    int scope;
    std::vector<Blueprint> slot;
  };

  static void Append(std::vector<Blueprint>& to, std::vector<Blueprint>& from) {
    std::ranges::move(from, std::back_inserter(to));
    // Otherwise a second Children element would add the moved-from blueprints again.
    from.clear();
  }

  Blueprint Element(const XmlElement& element, Use& use) {
    std::vector<Blueprint> children;
    for (const XmlElement& child : element.children) {
      if (child.tag == "Children") {
        Append(children, use.slot);
      } else {
        // Compiled in this file's scope even when handed to an included file, so that ids written
        // here can be found from here.
        children.push_back(Element(child, use));
      }
    }

    const Blueprint::Origin origin{element.file, element.line, use.scope};
    Blueprint blueprint;
    XmlVariables parameters;
    if (const XmlElement* included = Included(element)) {
      // A copy, since Arguments may write to it and the cached file must stay as read.
      XmlElement root = *included;
      parameters = Arguments(element, root);
      blueprint = File(root, parameters, std::move(children));
    } else {
      blueprint.children = std::move(children);
      if (element.tag != "Node" && element.tag != "Scene")
        AddComponent(blueprint, element.tag, origin);
    }

    // The using element's id and scope replace those of the included root, so the node is known by
    // the id given here. Without an id, a Use of shop/Row is named Row.
    blueprint.id = element.Get<std::string>("id", "");
    blueprint.scope = use.scope;
    blueprint.name =
        blueprint.id.empty() ? Stem(element.Get("template", element.tag)) : blueprint.id;
    for (const auto& [name, value] : element.attributes) {
      // Parameters were spent on the included file, and an empty value leaves in place what that
      // file set.
      if (!parameters.contains(name) && !value.empty())
        AddSetting(blueprint, {name, value, origin});
    }
    return blueprint;
  }

  static void AddComponent(Blueprint& blueprint, std::string_view type,
                           const Blueprint::Origin& origin) {
    const ComponentFactory factory = FindComponentType(type);
    if (!factory) origin.Fail(fmt::format("{} is neither a component nor a kit element", type));
    blueprint.components.push_back({factory, origin});
  }

  static void AddSetting(Blueprint& blueprint, Blueprint::Setting setting) {
    const std::string& name = setting.name;
    if (name == "id" || name == "params" || name == "template") return;
    if (name == "sample" || name == "sampleAt") return;  // These are for the gallery.
    if (name == "name") {
      blueprint.name = setting.value;
    } else if (name == "component") {
      for (const auto type : Split(setting.value)) AddComponent(blueprint, type, setting.origin);
    } else {
      // The using element's settings come after those of the included file, so its value replaces
      // the inner one.
      std::erase_if(blueprint.settings, [&](const auto& earlier) { return earlier.name == name; });
      blueprint.settings.push_back(std::move(setting));
    }
  }

  int scopes = 0;
  int depth = 0;
};

}  // namespace

void Blueprint::Origin::Fail(std::string_view reason) const {
  throw ContentError{*file, line, reason};
}

Blueprint Blueprint::Of(const XmlElement& root) {
  Blueprint blueprint = Compiler{}.File(root, ParametersOf(root), {});
  if (!root.Find("name") && !root.Find("id")) blueprint.name = Stem(*root.file);
  return blueprint;
}

std::shared_ptr<const Blueprint> Blueprint::OfFile(std::string_view file) {
  Library& library = PerRun<Library>();
  if (const auto known = library.blueprints.find(file); known != library.blueprints.end()) {
    return known->second;
  }
  const XmlElement* root = library.Read(std::string{file});
  if (!root) throw ContentError{fmt::format("content/{}", file), 0, "there is no such template"};
  // The right side is evaluated first, so a template that fails to compile leaves no empty entry
  // behind.
  return library.blueprints[std::string{file}] = std::make_shared<Blueprint>(Of(*root));
}

void Blueprint::ForgetAll() {
  PerRun<Library>().files.clear();
  PerRun<Library>().blueprints.clear();
}

}  // namespace engine
