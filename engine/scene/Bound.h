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
/// It takes the node whose `id` is its name: the nearest one in the same file, looking below its
/// own node first. An attribute of that name redirects it: `_clock="clock2"`,
/// `label="btnBuy/label"`, or "." for its own node. Where the node lacks the component, the first
/// one below it serves.
class Binding : public Member {
 public:
  enum class Count { One, Optional, Many };

  Binding(Component* owner, std::string_view name, Count count)
      : Member{owner, name}, count{count} {}

  /// Gives the copy of an object, or null if it lies outside what is being copied.
  using Copies = std::function<Object*(Life)>;

  /// Takes the node, or the fitting component on or below it. False if there is none.
  virtual bool Take(Node& node) = 0;
  /// `source` is the same binding of the component that this one's was copied from.
  virtual void CopyFrom(const Binding& source, const Copies& copies) = 0;

  const Count count;

 protected:
  // None of this needs `T` to be complete, so headers can forward-declare what they bind.

  template <class T>
  static Ref<T> Pick(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else {
      return As<T>(FirstFitting(node, componentCast<T>));
    }
  }

  template <class T>
  static Ref<T> CopyOf(const Ref<T>& target, const Copies& copies) {
    Object* copy = copies(target.Lifetime());
    return copy ? As<T>(copy) : target;
  }

 private:
  template <class T>
  static Ref<T> As(Object* object) {
    if (!object) return {};
    if constexpr (std::is_same_v<T, Node>) {
      return static_cast<Node*>(object);
    } else {
      return {static_cast<T*>(componentCast<T>(static_cast<Component*>(object))),
              object->Lifetime()};
    }
  }

  static Component* FirstFitting(Node& node, ComponentCast cast);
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
  void CopyFrom(const Binding& source, const Copies& copies) override {
    *this = CopyOf<T>(static_cast<const Bound&>(source), copies);
  }
};

/// One that a template may leave out. Unless redirected, it is looked for below its own node only.
template <class T>
using MaybeBound = Bound<T, Binding::Count::Optional>;

/// Every node with the id, in the file's order, or those that an attribute lists: `pans="a b"`.
template <class T>
class BoundList final : public std::vector<Ref<T>>, private Binding {
 public:
  BoundList(Component* owner, std::string_view name) : Binding{owner, name, Count::Many} {}

  /// Signed, because the game counts in `int`. Indexing out of range throws.
  int Size() const { return static_cast<int>(this->size()); }
  Ref<T>& operator[](int index) { return this->at(index); }
  const Ref<T>& operator[](int index) const { return this->at(index); }

 private:
  bool Take(Node& node) override { return static_cast<bool>(this->emplace_back(Pick<T>(node))); }
  void CopyFrom(const Binding& source, const Copies& copies) override {
    for (const Ref<T>& target : static_cast<const BoundList&>(source)) {
      this->push_back(CopyOf(target, copies));
    }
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
