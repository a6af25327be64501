#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/HttpServer.h"

namespace server {

class Database;

struct ApiSettings {
  /// What the country look-up answers when it knows nothing better.
  std::string countryCode = "US", country = "United States";
  /// Seconds since 1970; tests move it.
  std::function<int64_t()> clock;
  /// Requests from one device in a burst, and then each second.
  unsigned burst = 120, perSecond = 20;
  /// Accounts, and teams, that one address may make: so many at once, and as many again over
  /// each hour. A device id is the client's own choice, so only the address bounds a script that
  /// makes a fresh one for each. 0 lifts the limit.
  unsigned newAccountsPerAddress = 60, newTeamsPerAddress = 20;
  /// The most that one store of a save, and one account's whole save, may hold, in characters of
  /// its JSON. A player who has played every level and forty days of events keeps 13,000 in the
  /// largest store and 26,000 in all. Every login sends the whole save and every push reads and
  /// writes its stores whole; and a full push, escaped twice over, must fit in a request body.
  size_t mostStoreChars = 64 << 10, mostSaveChars = 256 << 10;
};

/// The game's paths under "/apix/": accounts and saves, friends, mail and teams. Every answer is
/// an ordinary reply, refusals included; safe to call from several threads.
class Api {
 public:
  explicit Api(Database& database, ApiSettings settings = {});
  ~Api();

  /// `name` is what follows "/apix/"; `peer` is the sender's address, empty for a call from
  /// within the process.
  Reply Handle(std::string_view name, std::string_view body, std::string_view peer = "");
  /// Whether `peer` may make one more account now, which it then counts. Every path that makes
  /// one, the social network's stand-in's included, draws on this one share; an empty `peer`, a
  /// call from within the process, always may.
  bool AllowNewAccount(std::string_view peer);
  /// Whether a request counted against `key` passes the request rate that the paths' devices
  /// share, and counts it if so: for the social network's stand-in, which has paths of its own.
  bool AllowRequest(std::string_view key);

  struct Context;

 private:
  std::unique_ptr<Context> context;
};

}  // namespace server
