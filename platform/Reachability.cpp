/*
 * Turns two signs, a usable network and the host's answer to a HEAD request, into one status.
 * `Update` starts a probe when the deadline has passed and the last probe is done, then handles
 * going offline and coming back. The probe's reply settles the rest, and `Become` signals only
 * real changes.
 */
#include "platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

using namespace engine;

REGISTER_COMPONENT(Reachability);

namespace {

constexpr float kProbeTimeout = 5;
constexpr float kRetrySeconds = 5;
constexpr float kRecheckSeconds = 60;

bool IsLoopback(std::string_view address) {
  const std::string_view host = address.substr(std::min(address.find("//") + 2, address.size()));
  return host.starts_with("127.") || host.starts_with("localhost") || host.starts_with("[::1]");
}

bool AnyInterfaceIsUp() {
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return false;
  bool up = false;
  for (const ifaddrs* each = all; each; each = each->ifa_next) {
    up |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(all);
  return up;
}

}  // namespace

void Reachability::Watch(std::string watched) {
  address = std::move(watched);
  hostIsLocal = IsLoopback(address);
  Reverify();
}

bool Reachability::HasNetwork() const { return Http::IsOnline() && (hostIsLocal || hasInterface); }

void Reachability::Update() {
  if (!address.empty() && nextProbe.HasPassed() && probe.IsDone()) Probe();
  if (!HasNetwork()) return Become(Status::Offline);
  if (status != Status::Offline) return;
  Become(Status::PendingVerification);
  Reverify();
}

void Reachability::Probe() {
  // Set before the request, so a failed probe is tried again after 5 seconds; a good reply moves
  // this to 60.
  nextProbe = Time::Deadline{kRetrySeconds, true};
  hasInterface = hostIsLocal || AnyInterfaceIsUp();
  if (!HasNetwork()) return;
  probe = Http::Head(address, {.timeout = kProbeTimeout}, Weak([this](const Http::Response& reply) {
                       // The network may have gone while the request was out, and a late reply
                       // must not replace Offline.
                       if (!HasNetwork()) return;
                       if (reply.Ok()) nextProbe = Time::Deadline{kRecheckSeconds, true};
                       // Status 0 means that no HTTP reply came, hence Error. A 404 did come from
                       // some host, but not as hoped, hence Mismatch.
                       Become(reply.Ok()          ? Status::NetVerified
                              : reply.status == 0 ? Status::Error
                                                  : Status::Mismatch);
                     }));
}

void Reachability::Become(Status next) {
  if (std::exchange(status, next) != next) statusChanged(next);
}

}  // namespace platform
