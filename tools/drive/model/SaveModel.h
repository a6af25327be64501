#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "tools/drive/model/Player.h"
#include "tools/drive/model/Steps.h"

namespace tools {

class Account;

/// Random sequences of what players, disks, clocks and the operator do, over two games on one
/// account and one server, each checked once everything has settled against what the save layer
/// promises. docs/abuse.md says what it plays and checks.
class SaveModel {
 public:
  struct Options {
    std::filesystem::path data;  ///< Kept when given; else a folder thrown away at the end.
    std::string database;        ///< A PostgreSQL cluster's address in place of SQLite.
    uint64_t firstSeed = 1;
    int sequences = 1;
    /// Checks that fail only for a fault that is known and not yet mended, by name: they are
    /// reported as known and fail nothing.
    std::set<std::string> known;
    int shrinkReplays = 24;  ///< The most replays that shrinking a failure may take.
    /// Plays these steps, as `Step::Text` writes them, in place of the seeds' own.
    std::vector<std::string> steps;
  };

  explicit SaveModel(Options options);
  ~SaveModel();

  /// Prints each sequence and what broke; false if any invariant broke for a fault not known.
  bool Run(std::ostream& out);

 private:
  struct Outcome {
    std::vector<std::string> broken;  ///< "invariant: what was seen", each a distinct fault.
    std::vector<std::string> known;   ///< The same, for faults named as known.
    int steps = 0;
    std::string tally;  ///< What the steps did, as opposed to what they tried.
  };

  Outcome Play(const Sequence& sequence);
  /// The known fault's name if the failure is one that it explains in this sequence; else empty.
  std::string KnownAs(std::string_view failure, const Sequence& steps) const;
  Sequence Shrink(const Sequence& failing, const Outcome& first, std::ostream& out);

  Options options;
  std::unique_ptr<Account> account;
};

}  // namespace tools
