#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/time/DateTime.h"
#include "tools/drive/model/Player.h"
#include "tools/drive/model/Steps.h"
#include "tools/drive/online/Together.h"

namespace tools {

/// One player's account on two devices, Ann and Bob, and the server that they share, each in a
/// process of its own, with their folders (or the server's PostgreSQL database). It keeps copies
/// of the whole of it: the start that every sequence plays from, and the operator's backups.
class Account {
 public:
  /// `database` is a PostgreSQL cluster's address, or empty for SQLite in the folder.
  Account(std::filesystem::path folder, std::string database);
  ~Account();

  /// Makes the account: Ann wins, makes a network account and Bob joins it with its code. Then
  /// everything stops and the start is kept.
  void Begin();
  /// Stops everything and puts back the start.
  void BackToStart();

  /// What both devices and the server held at the start.
  const Holdings& StartHoldings() const { return startHoldings; }
  Player& Device(int index) { return *players.at(index); }
  std::filesystem::path DeviceFolder(int index) const;
  /// Starts it, if it is not running, at the device's clock, offline if it was.
  void Start(int index);
  void Kill(int index);
  void Stop(int index);

  /// What each device's clock reads and how far it is off the world's, in seconds; and the
  /// device's own clock, which runs on while the game is closed, as the drive tells it.
  struct Clock {
    engine::DateTime read;  ///< Its last reading, or the time it was killed at.
    double off = 0;
    std::string boot;  ///< "ID@SECONDS"; empty before the device's first game.

    /// Time going by on the device, while nothing reads it.
    void Pass(double seconds);
  };
  Clock& ClockOf(int index) { return clocks[index]; }
  /// Reads it from the running game.
  void ReadClock(int index);
  bool offline[2] = {false, false};

  SharedServer& Server() { return *server; }
  bool ServerUp() const { return server->IsRunning(); }
  /// A copy of the server's whole state, taken with it stopped; it is started again after.
  void BackUpServer();
  /// The newest backup, or the start, copied back over the server's state.
  void RestoreServer();
  /// `mellowbrook-server ARGUMENTS…` on the server's database, as an operator runs it.
  std::string Operator(std::vector<std::string> arguments);

  int64_t UserId() const { return userId; }
  /// A store of the account's save as the server keeps it; null if it keeps none.
  std::optional<std::string> ServerStore(std::string_view store);
  /// Every store that the server keeps for the account, by name.
  std::vector<std::pair<std::string, std::string>> ServerStores();
  /// The gifts that the server has handed out to the account, by mail id.
  std::vector<std::pair<int64_t, std::string>> ClaimedGifts();
  /// The code with which another device joins the account; empty when no running device is
  /// logged in to it.
  std::string AccountCode();

  /// A payment as the test store of one device charged it.
  struct Charge {
    std::string id, product;
    int device;
  };
  /// The payments that the test store charged on each device.
  std::vector<Charge> Charged();
  /// What the device's clock read when the sequence began.
  engine::DateTime StartClock(int index) const { return startClocks[index].read; }

 private:
  std::filesystem::path StartCopy() const { return folder / "start"; }
  std::filesystem::path BackupCopy() const { return folder / "backup"; }
  std::string Where() const;
  /// Copies the server's state to a copy's folder or database, and back.
  void CopyServerTo(const std::filesystem::path& copy);
  void CopyServerFrom(const std::filesystem::path& copy);
  std::vector<std::string> ArgumentsOf(int index) const;

  std::filesystem::path folder;
  std::string cluster;  ///< The PostgreSQL cluster's address, or empty.
  std::string databaseName;
  std::unique_ptr<SharedServer> server;
  std::vector<std::unique_ptr<GameProcess>> games;
  std::vector<std::unique_ptr<Player>> players;
  Clock clocks[2];
  Clock startClocks[2];
  int64_t userId = 0;
  Holdings startHoldings;
  bool hasBackup = false;
};

}  // namespace tools
