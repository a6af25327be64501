/*
 * Clones a live node tree for `Instantiate`. The first pass builds the nodes and components and
 * records, by lifetime, which copy belongs to which source. A second pass then copies bindings and
 * command calls, since these may point anywhere in the tree and need the whole record. Loading is
 * announced once the copy has its parent, and activation comes last.
 */
#include <map>

#include "engine/scene/Bound.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

class Copier {
 public:
  /// The copy is inactive and, so that it cannot be copied into itself, a root of the scene.
  Node& Copy(const Node& source) {
    Node& root = Node::Create(source.name + "(Clone)");
    root.SetActive(false);
    CopyTree(source, root);
    for (const auto& [from, to] : components) CopyMembers(*from, *to);
    return root;
  }

  void NotifyLoaded() {
    for (const auto& [from, to] : components) Lifecycle::NotifyLoaded(*to);
  }

 private:
  void CopyTree(const Node& from, Node& to) {
    copies[from.Lifetime()] = &to;
    CopyPlacement(from, to);
    for (const auto& component : from.Components()) {
      Component& copy = Lifecycle::Attach(to, Lifecycle::FactoryOf(*component));
      copies[component->Lifetime()] = &copy;
      components.emplace_back(component.get(), &copy);
      CopyAttributes(*component, copy);
    }
    for (const Node* child : from.Children()) {
      // A doomed child is left out with everything below it, so references to it find no copy.
      if (child->IsDoomed()) continue;
      Node& copy = Node::Create(child->name, &to);
      copy.SetActive(child->IsActiveSelf());
      CopyTree(*child, copy);
    }
  }

  // Name and active state are not set here: the name is given at creation, and the callers see to
  // the active state.
  static void CopyPlacement(const Node& from, Node& to) {
    to.SetAnchors(from.Anchors().min, from.Anchors().max);
    to.SetPivot(from.Pivot());
    to.SetExtraSize(from.ExtraSize());
    to.position = from.position;
    to.scale = from.scale;
    to.rotation = from.rotation;
    to.opacity = from.opacity;
    to.layer = from.layer;
    to.order = from.order;
    to.clip = from.clip;
    to.escapesClip = from.escapesClip;
    to.takesInput = from.takesInput;
  }

  // Both components come from one factory, so index i is taken to mean the same field in both
  // lists; `at` throws should the copy describe fewer.
  static void CopyAttributes(Component& from, Component& to) {
    to.SetEnabled(from.IsEnabled());
    Attributes source, target;
    from.Describe(source);
    to.Describe(target);
    for (size_t i = 0; i < source.fields.size(); ++i) {
      source.fields[i].copy(source.fields[i].value, target.fields.at(i).value);
    }
  }

  // Walks both member lists in step, relying on components of one type having equal lists. That is
  // why only the source's type is tested and the target is cast unchecked.
  void CopyMembers(const Component& from, Component& to) {
    Member* target = to.FirstMember();
    for (Member* source = from.FirstMember(); source;
         source = source->next, target = target->next) {
      if (auto* binding = dynamic_cast<Binding*>(source)) {
        static_cast<Binding*>(target)->CopyFrom(*binding,
                                                [this](Life life) { return CopyOf(life); });
      } else if (auto* command = dynamic_cast<Command*>(source)) {
        for (const auto& call : command->calls) CopyCall(call, *static_cast<Command*>(target));
      }
    }
  }

  void CopyCall(const Command::Call& call, Command& to) {
    auto* target = static_cast<Component*>(CopyOf(call.target.Lifetime()));
    // A target outside the copied tree has no copy, so the call goes on reaching the original. One
    // inside it is connected anew, by handler name and argument, to the copied node.
    if (!target) return to.calls.push_back(call);
    to.Connect(target->GetNode(), fmt::format("{}({})", call.handler->name, call.argument));
  }

  Object* CopyOf(Life source) const {
    const auto found = copies.find(source);
    return found == copies.end() ? nullptr : found->second;
  }

  std::map<Life, Object*> copies;
  std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace

Node& Instantiate(const Node& source, Node* parent) {
  Copier copier;
  Node& copy = copier.Copy(source);
  copy.SetParent(parent);
  copier.NotifyLoaded();
  copy.SetActive(source.IsActiveSelf());
  return copy;
}

}  // namespace engine
