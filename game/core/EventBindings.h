#pragma once

#include <string>

#include "game/core/EventDispatcher.h"

// Two ways for a template to use the event bus without any code. Both listen while enabled.

namespace game {

/// Runs handlers when an event is dispatched:
///   <Node component="EventListener" eventName="HideNavi" handler="Hide"/>
class EventListener final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("eventName", eventName); }

 private:
  void OnEnabled() override;
  void OnDisabled() override { EventDispatcher::RemoveListeners(this); }

  std::string eventName;
  Command handler{this, "handler"};
};

/// Writes an event's value into an attribute of the node `target`, or of a component on it:
///   <Label component="EventDataBinder" eventName="ChangeTextNumVideo" target="." field="text"/>
/// The field "active" is the node's own. "{0}" in `format` stands for the value; a template writes
/// it as "{{0}".
class EventDataBinder final : public Component {
 public:
  void Describe(Attributes& attributes) override {
    attributes.Add("eventName", eventName).Add("field", field).Add("format", format);
  }

 private:
  using Setter = std::function<void(std::string_view)>;

  void OnEnabled() override;
  void OnDisabled() override { EventDispatcher::RemoveListeners(this); }
  void Write(const EventData& data);
  /// Empty if the target has no such field.
  Setter FindSetter() const;

  std::string eventName;
  std::string field;
  std::string format = "{0}";
  MaybeBound<Node> target{this, "target"};
};

}  // namespace game
