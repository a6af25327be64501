/*
 * Turns a blueprint into live nodes under an inactive root. Builder first populates the tree and
 * indexes nodes by id, then configures each node: its settings, followed by the bindings that no
 * setting named, which are matched by id. Id lookups stay within the scope where the name was
 * written and climb towards the root. Errors while configuring carry the place of the setting or
 * component concerned.
 */
#include <set>
#include <unordered_map>

#include "engine/assets/Xml.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/templates/Blueprint.h"
#include "engine/scene/templates/NodeSettings.h"

namespace engine {
namespace {

using Origin = Blueprint::Origin;
using Setting = Blueprint::Setting;

/// Turns whatever goes wrong into an error that names the place.
template <class Step>
void At(const Origin& origin, std::string_view what, Step step) {
  try {
    step();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    origin.Fail(fmt::format("{}: {}", what, error.what()));
  }
}

/// Builds in three passes: nodes and components, then attributes and bindings, then `OnLoaded`.
class Builder {
 public:
  explicit Builder(Node& root) : root{root} {}

  bool Build(const Blueprint& blueprint) {
    Populate(root, blueprint);
    // Starts after the whole tree exists, because a binding may point at a node further down the
    // blueprint.
    for (const auto& [node, source] : nodes) Configure(*node, *source);
    for (const auto& [node, source] : nodes) {
      for (size_t i = 0; i < source->components.size(); ++i) {
        Lifecycle::NotifyLoaded(*node->Components()[i]);
      }
    }
    return rootActive;
  }

 private:
  void Populate(Node& node, const Blueprint& source) {
    nodes.emplace_back(&node, &source);
    if (!source.id.empty()) byId[source.id].push_back({&node, source.scope});
    // Configure and Build pair components with blueprint parts by index, so they must be attached
    // in the blueprint's order.
    for (const auto& part : source.components) Lifecycle::Attach(node, part.factory);
    for (const Blueprint& child : source.children) Populate(Node::Create(child.name, &node), child);
  }

  void Configure(Node& node, const Blueprint& source) {
    redirected.clear();
    for (const Setting& setting : source.settings) {
      At(setting.origin, setting.name, [&] { Apply(node, setting); });
    }
    for (size_t i = 0; i < source.components.size(); ++i) {
      Component& component = *node.Components()[i];
      for (Member* member = component.FirstMember(); member; member = member->next) {
        auto* binding = dynamic_cast<Binding*>(member);
        // An attribute that named this binding's targets takes precedence over the binding's own
        // name.
        if (!binding || redirected.contains(binding)) continue;
        const Origin& origin = source.components[i].origin;
        At(origin, binding->name, [&] { BindByName(component, *binding, origin.scope); });
      }
    }
  }

  void Apply(Node& node, const Setting& setting) {
    // Just noted, as the root must stay inactive until the caller activates it.
    if (&node == &root && setting.name == "active") return Parse(setting.value, rootActive);
    if (ApplyNodeSetting(node, setting.name, setting.value)) return;

    // "Image.color" is for that component alone, "color" for every one that has it.
    const std::string_view whole = setting.name;
    const size_t dot = whole.find('.');
    bool taken = false;
    for (const auto& component : node.Components()) {
      if (dot != std::string_view::npos && component->TypeName() != whole.substr(0, dot)) continue;
      // For Image.color the dot is at 5 and the name becomes color. Without a dot, npos + 1 wraps
      // to 0 and the whole name is kept. The |= lets further components take the setting too.
      taken |= Offer(*component, whole.substr(dot + 1), setting);
    }
    if (!taken) throw std::runtime_error{"no component here has this attribute"};
  }

  bool Offer(Component& component, std::string_view name, const Setting& setting) {
    if (name == "enabled") {
      bool enabled = true;
      Parse(setting.value, enabled);
      component.SetEnabled(enabled);
      return true;
    }
    Attributes attributes;
    component.Describe(attributes);
    for (const auto& field : attributes.fields) {
      if (field.name != name) continue;
      field.parse(setting.value, field.value);
      return true;
    }
    for (Member* member = component.FirstMember(); member; member = member->next) {
      if (member->name == name && Connect(component.GetNode(), *member, setting)) return true;
    }
    return false;
  }

  bool Connect(Node& node, Member& member, const Setting& setting) {
    auto* command = dynamic_cast<Command*>(&member);
    auto* binding = dynamic_cast<Binding*>(&member);
    for (const std::string_view word : Split(setting.value)) {
      if (command) ConnectCall(node, *command, word, setting.origin.scope);
      if (binding) Bind(*binding, Resolve(node, word, setting.origin.scope));
    }
    // A command leaves a null here, which Configure skips before looking it up.
    redirected.insert(binding);
    return command || binding;
  }

  void ConnectCall(Node& node, Command& command, std::string_view call, int scope) {
    const size_t dot = call.find('.');
    // popup.Close resolves popup and connects its Close; a bare Close is looked for on this node.
    // Resolve throws rather than return an empty list, so [0] exists.
    Node& from =
        dot == std::string_view::npos ? node : *Resolve(node, call.substr(0, dot), scope)[0];
    if (!command.Connect(from, call.substr(dot + 1))) {
      throw std::runtime_error{fmt::format("there is no handler {}", call)};
    }
  }

  void BindByName(Component& component, Binding& binding, int scope) {
    Node& node = component.GetNode();
    const bool optional = binding.count == Binding::Count::Optional;
    // An optional binding looks just below its own node, so that a namesake elsewhere in the
    // template is not taken for it; finding none leaves it unbound.
    auto found = optional ? Below(node, binding.name, scope) : Nearest(node, binding.name, scope);
    if (found.empty() && binding.count == Binding::Count::One) {
      // As a last resort, a part of one of the kit elements below.
      Node* inKit = node.Find(binding.name);
      if (!inKit)
        throw std::runtime_error{fmt::format("{} needs a node with this id", component.TypeName())};
      found = {inKit};
    }
    Bind(binding, found);
  }

  static void Bind(Binding& binding, const std::vector<Node*>& found) {
    for (Node* target : found) {
      if (!binding.Take(*target)) {
        throw std::runtime_error{fmt::format("{} lacks the component", target->name)};
      }
      // One and Optional keep the first match, in the order in which Populate made the nodes.
      if (binding.count != Binding::Count::Many) return;
    }
  }

  /// ".", an id, or an id and a path below it. Never empty.
  std::vector<Node*> Resolve(Node& from, std::string_view path, int scope) {
    if (path == ".") return {&from};
    const size_t slash = path.find('/');
    std::vector<Node*> found = Nearest(from, path.substr(0, slash), scope);
    if (slash != std::string_view::npos) {
      // For list/title, takes title below each list found and drops the lists without one.
      for (Node*& node : found) node = node->Find(path.substr(slash + 1));
      std::erase(found, nullptr);
    }
    if (found.empty() && from.Find(path)) found = {from.Find(path)};
    if (found.empty()) throw std::runtime_error{fmt::format("there is no node {}", path)};
    return found;
  }

  std::vector<Node*> Nearest(Node& from, std::string_view id, int scope) {
    std::vector<Node*> found = Below(from, id, scope);
    // Climbs one parent at a time, so that in repeated rows each finds its own part before a
    // neighbour's. Stopping at the root keeps the search inside this template and off a null
    // parent.
    return !found.empty() || &from == &root ? found : Nearest(*from.Parent(), id, scope);
  }

  std::vector<Node*> Below(Node& top, std::string_view id, int scope) {
    std::vector<Node*> found;
    for (const Named& named : byId[id]) {
      if (named.scope == scope && named.node->IsInside(top)) found.push_back(named.node);
    }
    return found;
  }

  struct Named {
    Node* node;
    int scope;
  };

  Node& root;
  bool rootActive = true;
  std::vector<std::pair<Node*, const Blueprint*>> nodes;
  // Keys added by Populate view ids owned by the blueprint, which must outlive the Builder.
  std::unordered_map<std::string_view, std::vector<Named>> byId;
  std::set<const Binding*> redirected;
};

}  // namespace

Built Build(const Blueprint& blueprint, Node* parent) {
  Node& root = Node::Create(blueprint.name, parent);
  // Inactive before anything is attached, so that components do not come alive half configured.
  root.SetActive(false);
  try {
    return {root, Builder{root}.Build(blueprint)};
  } catch (...) {
    // Destroy acts at the end of the frame; detaching first takes the half-built tree off the
    // parent at once.
    root.SetParent(nullptr);
    root.Destroy();
    throw;
  }
}

}  // namespace engine
