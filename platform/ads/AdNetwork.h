#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace platform {

enum class AdKind { Interstitial, Rewarded };
enum class AdNotice { Loaded, FailedToLoad, Opened, Rewarded, Closed, FailedToShow };

/// What the game expects of a supplier of ads. Notices come on the main thread, never inside the
/// call that leads to them.
class AdNetwork : public engine::Component {
 public:
  /// For a network that keeps a rewarded video loaded by itself.
  virtual void Initialise(std::string_view applicationKey) = 0;
  virtual void Load(AdKind kind, std::string_view unitId = {}) = 0;
  virtual bool IsLoaded(AdKind kind) const = 0;
  /// Uses the loaded ad up.
  virtual void Show(AdKind kind) = 0;

  engine::Signal<AdKind, AdNotice> notices;
};

}  // namespace platform
