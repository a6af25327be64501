#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// One thing that a player, her disk, her clock or the server's operator does.
struct Step {
  enum class Act {
    Win,        ///< Plays the next level from the map and wins it.
    Lose,       ///< Starts the next level and quits it.
    Begin,      ///< Starts the next level and leaves it playing, as a phone put down.
    Buy,        ///< A payment that the store delivers unasked: `product`.
    BuyInShop,  ///< The first gem pack, by taps in the shop, the store answering `what`.
    Mail,       ///< The server mails every player a gift of `amount` gems and coins.
    Claim,      ///< Opens the mailbox and claims the first gift.
    Offline,    ///< The device loses its network.
    Online,     ///< And finds it again.
    Play,       ///< `amount` seconds pass on the map.
    Kill,       ///< SIGKILL after `amount` tenths of a second of play.
    /// SIGKILL `amount` milliseconds of real time into a purchase of `what`, or into play if
    /// `what` is past the products: wherever the game stands then.
    KillDuring,
    Restart,        ///< The player closes the game and opens it again.
    Damage,         ///< The game dies and its disk loses or damages `what`.
    Clock,          ///< The device's clock moves by `amount` minutes, either way.
    ServerKill,     ///< SIGKILL of the server; it comes back at the next server step or settle.
    ServerStart,    ///< The operator starts it again.
    ServerBackup,   ///< The operator copies its folder, stopping it for the copy.
    ServerRestore,  ///< The operator restores the newest copy: stop, copy back, start.
    Join,           ///< The device joins the account again with its code.
    Choose,         ///< Takes `what` (0 its own, 1 the server's) if the choice is open.
  };
  /// What a damage hits.
  enum Hit {
    SaveFile,       ///< `save.db` deleted.
    GoodCopy,       ///< `save.good.db` deleted.
    BothFiles,      ///< Both, and the journal with them.
    JournalHeader,  ///< A byte of the journal's header flipped.
    JournalMiddle,  ///< A byte of a frame in its middle flipped.
    JournalTail,    ///< Its last frame cut short.
    Member,         ///< One member's value made unreadable.
    Ledger,         ///< A byte of `IAP_TRANSACTIONS` changed.
    Acknowledged,   ///< `SyncAcknowledged` deleted or damaged.
    kHits,
    // Drawn at random only where MODEL_MORE_DAMAGE is set, so that each seed keeps its sequence.
    GoodMember = kHits,  ///< One member, the ledger or the acknowledged copy, in `save.good.db`.
    BothMember,          ///< The same member damaged alike in both files.
    OldForm,             ///< Both files back to the form before the rows had digests.
    Fold,                ///< A digit of the ledger's fold changed, so that it still parses.
    kMoreHits,
    // Drawn at random only where MODEL_RECORD_DAMAGE is set as well: the device's second record
    // of its payments (`SyncPaidSince`), alone and beside the ledger.
    Record = kMoreHits,  ///< The record damaged or deleted in `save.db`.
    RecordBoth,          ///< The record damaged alike in both files.
    LedgerBoth,          ///< The ledger damaged alike in both files.
    LedgerAndRecord,     ///< The ledger and the record damaged in `save.db`.
    kAllHits
  };

  Act act;
  int device = 0;     ///< 0 Ann, 1 Bob; ignored by the server's steps.
  int what = 0;       ///< A damage's `Hit`, a choice's side, a product's index, a store's answer.
  int amount = 0;     ///< Seconds, minutes, tenths or gems, as the act says.
  uint64_t salt = 0;  ///< For what the step picks when it runs, such as the byte it flips.

  bool IsServers() const;
  /// "ann: damage journal-middle", as a failing sequence is printed and read back.
  std::string Text() const;
  bool operator==(const Step&) const = default;
};

using Sequence = std::vector<Step>;

/// What each purchase step may buy: every kind of pack that the store sells.
extern const std::vector<std::string_view> kProducts;
/// How the test store answers a purchase in the shop, as the drive's `store` command takes it.
extern const std::vector<std::string_view> kShopAnswers;
extern const char* const kDeviceNames[2];

/// The sequence that a seed gives: from 4 to 14 steps, each with its arguments, chosen without
/// looking at the games, so that a seed gives the same steps whatever the server's timing.
Sequence SequenceOf(uint64_t seed);
/// Reads `Text` back; throws for a line that is no step.
Step ParseStep(std::string_view line);

}  // namespace tools
