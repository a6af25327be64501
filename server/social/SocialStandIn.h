#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "server/HttpServer.h"

namespace server {

class Database;
class Limiter;

/// How many wrong codes the stand-in hears before it refuses to check any more: a code takes
/// over an account, so a script that guesses must run out of guesses long before it could hit.
/// A code is used once, on the device a player holds, so she mistypes it a few times at most.
struct CodeGuesses {
  /// Wrong codes from one address, or one IPv6 network of 64 bits, as a household's is: so many
  /// at once, and as many again over each hour. 0 lifts the limit.
  unsigned perAddress = 10;
  /// Wrong codes from every address together: so many at once, and as many again each minute,
  /// for whoever holds thousands of addresses. Past it no code is checked, a right one neither,
  /// until it fills again. 0 lifts the limit.
  unsigned perMinute = 600;
};

/// The social network that a phone would have, kept by the server so that players who share a
/// server are friends there. "/social/" is the account chooser's: the accounts made on a device
/// and a login that issues a token, and a code that takes an account to another device. "/graph/"
/// answers the game's graph requests for a token: the player, their friends (everyone else with an
/// account here), app requests and pictures.
class SocialStandIn {
 public:
  /// Whether the address may make one more account now; it counts the account if so.
  using NewAccounts = std::function<bool(std::string_view address)>;

  /// Whether a request counted against `key` may be answered now, in the request rate.
  using Rate = std::function<bool(std::string_view key)>;

  /// Without `newAccounts`, any address may make accounts without end; without `rate`, any
  /// device may ask as often as it likes.
  SocialStandIn(Database& database, std::function<int64_t()> clock, NewAccounts newAccounts = {},
                Rate rate = {}, CodeGuesses guesses = {});
  ~SocialStandIn();

  /// Nothing if the target is not one of its paths.
  std::optional<Reply> Handle(const Request& request);

 private:
  Reply Accounts(const Request& request);
  Reply Login(const Request& request);
  Reply Code(const Request& request);
  Reply Graph(const Request& request);
  /// Whether a code from `peer` may be checked now; it counts as wrong until `Forgive`.
  bool TakeGuess(std::string_view peer);
  void Forgive(std::string_view peer);

  Database& database;
  std::function<int64_t()> clock;
  NewAccounts newAccounts;
  Rate rate;
  /// The wrong codes of each address, and of all of them.
  std::unique_ptr<Limiter> wrongByAddress, wrongInAll;
};

}  // namespace server
