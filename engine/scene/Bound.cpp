/*
 * Ties the names written in a template to the members that components declare. Each member links
 * itself into its component's list as it is constructed. Command::Connect later walks those lists
 * upwards from a node and stores what it finds, so running a command needs no search.
 */
#include "engine/scene/Bound.h"

namespace engine {

// New members go to the head, so the list runs from last declared to first.
Member::Member(Component* owner, std::string_view name)
    : name{name}, next{std::exchange(owner->firstMember, this)} {}

// Depth first: a node's own components come before its children's.
Component* Binding::FirstFitting(Node& node, ComponentCast cast) {
  if (!cast) throw std::logic_error{"its type lacks REGISTER_COMPONENT"};
  for (const auto& component : node.Components()) {
    if (cast(component.get())) return component.get();
  }
  for (Node* child : node.Children()) {
    if (Component* found = FirstFitting(*child, cast)) return found;
  }
  return nullptr;
}

bool Command::Connect(Node& node, std::string_view call) {
  // "Pick(2)" passes 2, and a plain "Buy" passes 0.
  const auto words = Split(call, "()");
  const auto argument = words.size() > 1 ? ToInt(words[1]) : 0;
  if (words.empty() || !argument) return false;
  for (const auto& component : node.Components()) {
    for (Member* member = component->FirstMember(); member; member = member->next) {
      const auto* handler = member->name == words[0] ? dynamic_cast<Handler*>(member) : nullptr;
      if (!handler) continue;
      calls.push_back({*component, handler, *argument});
      return true;
    }
  }
  return node.Parent() && Connect(*node.Parent(), call);
}

void Command::operator()() const {
  for (const Call& call : calls) {
    // The component may have gone since it was connected.
    if (!call.target) continue;
    try {
      call.handler->run(call.argument);
    } catch (const std::exception& error) {
      Problem("{}.{}: {}", call.target->TypeName(), call.handler->name, error.what());
    }
  }
}

bool RunHandler(Node& node, std::string_view call) {
  // A member needs an owner to link into, so a bare component on the stack serves for this one
  // call.
  Component caller;
  Command command{&caller, call};
  if (!command.Connect(node, call)) return false;
  command();
  return true;
}

}  // namespace engine
