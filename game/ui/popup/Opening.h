#pragma once

#include "engine/base/Problems.h"
#include "game/core/Engine.h"

namespace game {

/// A popup, or a cover, that is told as it opens what it is about: a restaurant, a shop's tab, a
/// shortfall. It lets the kit open it with those arguments without knowing the popup's area.
template <class... Args>
class OpensWith {
 public:
  virtual void Opened(Args... args) = 0;

 protected:
  ~OpensWith() = default;
};

/// One way into a popup: an entry of `UIController`'s table.
struct Opening {
  /// Opens a new copy. A template that is missing or broken is a problem, and gives nothing.
  Ref<Node> operator()() const;

  /// The same, giving the popup's component.
  template <class T>
  Ref<T> Open() const {
    const Ref<Node> popup = (*this)();
    return popup ? popup->GetInChildren<T>() : nullptr;
  }

  /// The same, telling the popup `args`. One that does not take them as `OpensWith` is opened as
  /// it is, and that is a problem: the arguments were lost.
  template <class... Args>
  Ref<Node> With(Args... args) const {
    const Ref<Node> popup = (*this)();
    if (!popup) return popup;
    if (auto* told = popup->GetInChildren<OpensWith<Args...>>()) {
      told->Opened(args...);
    } else {
      Problem("{} takes no such arguments", path);
    }
    return popup;
  }

  /// For hiding the button that would open it.
  bool Exists() const { return HasTemplate(path); }

  std::string_view path;
};

}  // namespace game
