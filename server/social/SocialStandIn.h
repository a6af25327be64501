#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "server/HttpServer.h"

namespace server {

class Database;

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
                Rate rate = {});

  /// Nothing if the target is not one of its paths.
  std::optional<Reply> Handle(const Request& request);

 private:
  Reply Accounts(const Request& request);
  Reply Login(const Request& request);
  Reply Code(const Request& request);
  Reply Graph(const Request& request);

  Database& database;
  std::function<int64_t()> clock;
  NewAccounts newAccounts;
  Rate rate;
};

}  // namespace server
