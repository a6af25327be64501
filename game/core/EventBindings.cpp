/*
 * Connects event names written in templates to handlers and to node attributes. On enabling, each
 * component resolves its name and registers with the dispatcher; the binder first makes sure that
 * its field can be found. An event's value then goes through AsText and the format to a setter.
 */
#include "game/core/EventBindings.h"

#include "engine/base/Enum.h"
#include "engine/text/Label.h"

namespace game {
namespace {

EventName Resolve(std::string_view name) {
  return EnumNamed<EventName>(name).value_or(EventName::NONE);
}

/// As a template would write it. What no template could write is empty.
std::string AsText(const EventData& data) {
  return std::visit(
      []<class T>(const T& value) -> std::string {
        // A bool counts as arithmetic and comes out as "true" or "false", which is what the
        // "active" field compares against.
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
          return fmt::format("{}", value);
        } else if constexpr (std::is_same_v<T, Vec2>) {
          return fmt::format("{} {}", value.x, value.y);
        } else {
          return {};
        }
      },
      data);
}

}  // namespace

REGISTER_COMPONENT(EventListener);
REGISTER_COMPONENT(EventDataBinder);

void EventListener::OnEnabled() {
  const EventName event = Resolve(eventName);
  if (event != EventName::NONE) EventDispatcher::AddListener(event, this, [this] { handler(); });
}

void EventDataBinder::OnEnabled() {
  const EventName event = Resolve(eventName);
  if (event == EventName::NONE || !target || field.empty()) {
    Problem("Either event type, component or target field is not valid");
  } else if (!FindSetter()) {
    Problem("Cannot find member: Cannot find field or property named \"{}\" of type {}", field,
            target->name);
  } else {
    EventDispatcher::AddListener(event, this, &EventDataBinder::Write);
  }
}

void EventDataBinder::Write(const EventData& data) {
  if (!target) return;
  // Looked up again on each write, since a setter may hold a plain pointer to the label and is not
  // kept beyond this call.
  if (const Setter set = FindSetter()) set(ReplaceAll(format, "{0}", AsText(data)));
}

EventDataBinder::Setter EventDataBinder::FindSetter() const {
  if (field == "active") {
    // Only the exact text "true" activates: a dispatched 1 becomes "1" and hides the node.
    return [this](std::string_view text) { target->SetActive(text == "true"); };
  }
  // Through the label's own setter, which also ends its binding to a term.
  if (Label* label = target->Get<Label>(); label && field == "text") {
    return [label](std::string_view text) { label->SetText(text); };
  }
  for (const auto& component : target->Components()) {
    Attributes attributes;
    component->Describe(attributes);
    for (const Attributes::Field& found : attributes.fields) {
      // The first component that describes a field of this name gets the value.
      if (found.name != field) continue;
      return [found](std::string_view text) { found.parse(text, found.value); };
    }
  }
  return {};
}

}  // namespace game
