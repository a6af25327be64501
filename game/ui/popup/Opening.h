#pragma once

#include "game/core/Engine.h"

namespace game {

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

  /// For hiding the button that would open it.
  bool Exists() const { return HasTemplate(path); }

  std::string_view path;
};

}  // namespace game
