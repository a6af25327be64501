#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Something that a component declares by name for its template to connect.
class Member {
 public:
  Member(Component* owner, std::string_view name);
  Member(const Member&) = delete;
  virtual ~Member() = default;

  const std::string_view name;
  Member* next = nullptr;
};

/// Points at other nodes of the template, or at components on them.
///
/// It takes the node whose `id` is its name: first below its own node, then anywhere in the same
/// file. An attribute of that name redirects it: `_clock="clock2"`, `label="btnBuy/label"`, or "."
/// for its own node. Where the node lacks the component, the first one below it serves.
class Binding : public Member {
 public:
  enum class Count { One, Optional, Many };

  Binding(Component* owner, std::string_view name, Count count)
      : Member{owner, name}, count{count} {}

  /// Takes the node, or the fitting component on or below it. False if there is none.
  virtual bool Take(Node& node) = 0;
  /// Takes exactly this node or component.
  virtual void TakeExactly(Object& object) = 0;
  virtual std::vector<Object*> Targets() const = 0;

  const Count count;

 protected:
  template <class T>
  static T* Pick(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else {
      return node.GetInChildren<T>();
    }
  }
};

/// One node or component. A template without it fails to load.
template <class T, Binding::Count kCount = Binding::Count::One>
class Bound final : public Ref<T>, private Binding {
 public:
  Bound(Component* owner, std::string_view name) : Binding{owner, name, kCount} {}
  Bound& operator=(Ref<T> target) {
    Ref<T>::operator=(target);
    return *this;
  }

 private:
  bool Take(Node& node) override { return static_cast<bool>(*this = Pick<T>(node)); }
  void TakeExactly(Object& object) override { *this = static_cast<T*>(&object); }
  std::vector<Object*> Targets() const override { return {this->Get()}; }
};

/// One that a template may leave out.
template <class T>
using MaybeBound = Bound<T, Binding::Count::Optional>;

/// Every node with the id, in the file's order, or those that an attribute lists: `pans="a b"`.
template <class T>
class BoundList final : public std::vector<Ref<T>>, private Binding {
 public:
  BoundList(Component* owner, std::string_view name) : Binding{owner, name, Count::Many} {}

  /// Signed, because the game counts in `int`. Indexing out of range throws.
  int Count() const { return static_cast<int>(this->size()); }
  Ref<T>& operator[](int index) { return this->at(index); }
  const Ref<T>& operator[](int index) const { return this->at(index); }

 private:
  bool Take(Node& node) override { return static_cast<bool>(this->emplace_back(Pick<T>(node))); }
  void TakeExactly(Object& object) override { this->emplace_back(static_cast<T*>(&object)); }
  std::vector<Object*> Targets() const override {
    std::vector<Object*> targets;
    for (const Ref<T>& target : *this) targets.push_back(target.Get());
    return targets;
  }
};

/// An operation that a template can name, as in `click="Buy"` or `click="Pick(2)"`.
class Handler final : public Member {
 public:
  /// `function` is a member function or a lambda that takes nothing or an `int`. One that returns
  /// a `Routine` is started.
  template <class Owner, class Function>
  Handler(Owner* owner, std::string_view name, Function function)
      : Member{owner, name}, run{[owner, function]([[maybe_unused]] int argument) {
          if constexpr (std::is_invocable_v<Function, Owner*, int>) {
            Call(*owner, function, owner, argument);
          } else if constexpr (std::is_invocable_v<Function, Owner*>) {
            Call(*owner, function, owner);
          } else if constexpr (std::is_invocable_v<Function, int>) {
            Call(*owner, function, argument);
          } else {
            Call(*owner, function);
          }
        }} {}

  const std::function<void(int)> run;

 private:
  template <class Function, class... Args>
  static void Call(Component& owner, const Function& function, Args... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<Function, Args...>, Routine>) {
      owner.StartRoutine(std::invoke(function, args...));
    } else {
      std::invoke(function, args...);
    }
  }
};

/// The other end of a `Handler`: an attribute such as `click` that names the handlers to run.
/// "Buy" is looked for on the node and then above it; "shop.Buy" on the node with that id.
class Command final : public Member {
 public:
  struct Call {
    Ref<Component> target;
    const Handler* handler;
    int argument;
  };

  using Member::Member;

  /// Adds a call such as "Buy" or "Pick(2)", looked for from `node` upwards. False if not found.
  bool Connect(Node& node, std::string_view call);
  void operator()() const;

  std::vector<Call> calls;
};

/// Runs a handler by name, as a template would. False if there is none on `node` or above it.
bool RunHandler(Node& node, std::string_view call);

}  // namespace engine
