#pragma once

#include <string>

#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace platform {

/// Finds out whether the game's host answers, and keeps checking.
class Reachability final : public engine::Component {
 public:
  enum class Status { Offline, PendingVerification, Error, Mismatch, NetVerified };

  /// Until it is given an address, the check stays pending.
  void Watch(std::string address);
  void Reverify() { nextProbe = {}; }
  Status GetStatus() const { return status; }
  /// Whether there is any network on which the host could be. For a host on this machine, loopback
  /// is one.
  bool HasNetwork() const;

  engine::Signal<Status> statusChanged;

 private:
  void Update() override;
  void Probe();
  void Become(Status next);

  std::string address;
  Status status = Status::PendingVerification;
  bool hostIsLocal = true;
  bool hasInterface = true;
  engine::Http::Request probe;
  engine::Time::Deadline nextProbe;
};

}  // namespace platform
