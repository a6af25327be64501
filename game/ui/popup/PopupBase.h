#pragma once

#include "game/core/Engine.h"
#include "game/ui/popup/NamePopups.h"

namespace game {

/// A part of a popup that has something to play as the popup closes.
class PopupExit {
 public:
  /// The popup is gone within the frame, so whatever plays must not belong to it.
  virtual void PlayExit(const Node& popup) = 0;

 protected:
  ~PopupExit() = default;
};

/// A window over a scene, made anew at each opening and destroyed when hidden. On its own it serves
/// a template that needs nothing but the handler "Hide".
class PopupBase : public Component {
 public:
  /// Whether a popup of that kind is showing.
  static bool IsOpen(NamePopups kind);

  /// A class fixes its kind and its rank by overriding these; otherwise its template gives them.
  virtual NamePopups GetNamePopup() const { return Namepopup; }
  /// The rank among popups that wait to be shown.
  virtual int GetPriority() const { return std::max(Priority, 0); }

  virtual void Show();
  /// Closes it for good, at once: only a picture of it stays to play the exit.
  virtual void Hide();
  /// Destroys a popup that is inactive, and announces it.
  void DestroyPopup();

  void Describe(Attributes& attributes) override;

  NamePopups Namepopup{};
  int Priority = 0;

 protected:
  /// Plays the exit and deactivates it: the `Hide` of a popup that is kept for another opening.
  void Conceal();

 private:
  Handler onHide{this, "Hide", &PopupBase::Hide};
};

}  // namespace game
