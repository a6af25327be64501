#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/scene/Component.h"
#include "game/core/Engine.h"
#include "game/core/EventName.h"

namespace game {

struct ResortChoice {
  bool flag = false;
  int area = 0;
};

struct TipPaid {
  int coins = 0;
  Vec2 position{0};
  bool flag = false;  ///< The customer's route ends at node 129.
};

struct DishPaid {
  int coins = 0;
  Vec2 position{0};
};

struct DecorationOption {
  int mission = 0;
  int option = 0;
  bool flag = false;
};

/// What an event carries. `EventName` says which of these it is.
using EventData = std::variant<std::monostate, bool, int, float, std::string, Vec2, Ref<Node>,
                               ResortChoice, TipPaid, DishPaid, DecorationOption>;

/// The event bus: components tell one another what happened without knowing one another.
///   EventDispatcher::AddListener(EventName::ShowNumLikeTopbar, this, &TopBar::showNumLike);
///   EventDispatcher::Dispatch(EventName::ShowNumLikeTopbar, likes);
namespace EventDispatcher {

/// The handler is a member function or a lambda. It takes nothing, the event's value, an optional
/// of it, or the whole `EventData`; one that returns a `Routine` is started. It hears the event
/// until it is removed or its owner is destroyed, enabled or not. Lower priorities run first, and
/// of equal ones the newest. Adding the same handler again does nothing.
template <class Owner, class Function>
void AddListener(EventName key, Owner* owner, Function handler, int priority = 0);

template <class Function>
void RemoveListener(EventName key, const Object* owner, Function handler);
/// Removes all of the owner's handlers: the one line that `OnDisabled` needs.
void RemoveListeners(const Object* owner);

/// Calls the handlers that were there when it began. What one throws ends it and is passed on.
void Dispatch(EventName key, const EventData& data = {});

/// While paused, events are dropped.
void SetPaused(bool paused);

namespace detail {

using Callback = std::function<void(const EventData&)>;

void Add(EventName key, Life owner, std::string operation, Callback callback, int priority);
void Remove(EventName key, Life owner, const std::string& operation);

/// Tells one handler from another: member functions by address, lambdas by type.
template <class Function>
std::string OperationOf(const Function& handler) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    return {reinterpret_cast<const char*>(&handler), sizeof handler};
  } else {
    const std::type_info* type = &typeid(Function);
    return {reinterpret_cast<const char*>(&type), sizeof(void*)};
  }
}

/// Turns an event's data into the argument that a handler asks for.
template <class T>
struct Argument {
  static const T& From(const EventData& data) { return std::get<T>(data); }
};

template <class T>
struct Argument<std::optional<T>> {
  static std::optional<T> From(const EventData& data) {
    const T* value = std::get_if<T>(&data);
    return value ? std::optional{*value} : std::nullopt;
  }
};

template <>
struct Argument<EventData> {
  static const EventData& From(const EventData& data) { return data; }
};

// Declared only, to name the parameters of a member function or a lambda.
template <class... Parameters>
struct Takes {};
template <class Result, class Class, class... Parameters>
Takes<std::decay_t<Parameters>...> ParametersOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
Takes<std::decay_t<Parameters>...> ParametersOf(Result (Class::*)(Parameters...) const);
template <class Lambda>
decltype(ParametersOf(&Lambda::operator())) ParametersOf(Lambda);

template <class Owner, class Function, class... Parameters>
Callback Bind(Owner* owner, Function handler, Takes<Parameters...>) {
  return [=]([[maybe_unused]] const EventData& data) {
    if constexpr (!std::is_member_function_pointer_v<Function>) {
      handler(Argument<Parameters>::From(data)...);
    } else if constexpr (std::is_same_v<std::invoke_result_t<Function, Owner*, Parameters...>,
                                        Routine>) {
      owner->StartRoutine((owner->*handler)(Argument<Parameters>::From(data)...));
    } else {
      (owner->*handler)(Argument<Parameters>::From(data)...);
    }
  };
}

}  // namespace detail

template <class Owner, class Function>
void AddListener(EventName key, Owner* owner, Function handler, int priority) {
  using Parameters = decltype(detail::ParametersOf(handler));
  detail::Add(key, owner->Lifetime(), detail::OperationOf(handler),
              detail::Bind(owner, handler, Parameters{}), priority);
}

template <class Function>
void RemoveListener(EventName key, const Object* owner, Function handler) {
  detail::Remove(key, owner->Lifetime(), detail::OperationOf(handler));
}

}  // namespace EventDispatcher
}  // namespace game
