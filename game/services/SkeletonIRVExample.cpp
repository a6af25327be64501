/*
 * Passes the reachability probe's status on as two signals, wentOffline and cameOnline, and
 * answers the core's connectivity queries.
 */
#include "game/services/SkeletonIRVExample.h"

namespace game {

REGISTER_COMPONENT(SkeletonIRVExample);

using Status = platform::Reachability::Status;

void SkeletonIRVExample::OnCreated() {
  SingletonPersistent::OnCreated();
  // A duplicate stops here, so it neither replaces the registered connectivity source nor raises
  // the signals a second time.
  if (!IsTheInstance()) return;
  Signals().connectivity = {this, Lifetime()};
  verifier->statusChanged.Add(this, [this](Status status) { netStatusChanged(status); });
}

bool SkeletonIRVExample::isNetVerified() {
  const platform::Reachability& verifier = *Instance()->verifier;
  return verifier.GetStatus() == Status::NetVerified && verifier.HasNetwork();
}

void SkeletonIRVExample::netStatusChanged(Status status) {
  if (status == Status::Offline) wentOffline();
  if (status == Status::NetVerified && Scenes::ActiveIndex() != 0) cameOnline();
}

}  // namespace game
