#pragma once

#include "game/core/CoreSignals.h"
#include "game/core/Singletons.h"
#include "platform/Reachability.h"

namespace game {

/// Despite its name, the connectivity monitor: `GameConstan::HasInternet` asks it.
class SkeletonIRVExample final : public SingletonPersistent<SkeletonIRVExample>,
                                 public Connectivity {
 public:
  /// Starts probing: the address is one that the content host answers.
  static void Watch(std::string address) { Instance()->verifier->Watch(std::move(address)); }
  static bool isNetVerified();
  bool HasInternet() const override { return isNetVerified() || verifier->HasNetwork(); }

  /// For a download that should give up at once.
  Signal<> wentOffline;
  /// Outside the start scene: the store tries to initialise again.
  Signal<> cameOnline;

 private:
  void OnCreated() override;
  void netStatusChanged(platform::Reachability::Status status);

  Bound<platform::Reachability> verifier{this, "verifier"};
};

}  // namespace game
