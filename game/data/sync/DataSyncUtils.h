#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace game {

/// One save in brief, for the player to choose between this device's and the server's.
struct StorageData {
  std::string deviceName;
  std::string lastTimeSync;
  int playerGem = 0;
  int levelId = 1;  ///< The highest unlocked level of world `mapId`.
  int mapId = 1;
  int coins = 0;
};

/// The client's side of the save that is mirrored on the server. A category is the preference key
/// of one map of saved values, such as "cr_i" or "upgr_res3".
namespace DataSyncUtils {

// The change log: what has changed since it was last emptied. It is never saved.

void AddChangedKey(std::string_view category, std::string_view key, const engine::Json& value);
void AddDeletedKey(std::string_view category, std::string_view key);
bool IsIgnoredKey(std::string_view category, std::string_view key);
bool IsNeedSync();
/// Whether the log holds a change of `key` in `category`.
bool IsChangeLogged(std::string_view category, std::string_view key);
void ClearSyncDatas();
/// Whether a change may not have reached the server yet, in this run or an earlier one.
bool HasUnpushed();
/// Whether an earlier run ended with changes that the server may not have: their log went with it.
bool UnpushedBeforeThisRun();
/// Once the server holds everything.
void MarkPushed();

// Pushing.

/// The lite push: only what the log holds.
std::string ToJsonLite();
/// The full push: every category whole, the record maps included.
std::string ToJson();
std::vector<std::string> GetAllDatasCategory();

// Knowing the server's copy.

/// Whether the server's copy, answered with the version of each store `versions`, is the one this
/// device last heard of: each store in `carried` (the push just answered) one write on, every
/// other as it was, and none missing. A server that lost writes, or was restored from a backup,
/// is behind; one that another device wrote to is ahead. Either way its copy is read before the
/// whole save goes over it. Changes nothing.
bool IsAsLastAnswered(const engine::Json& versions, const std::vector<std::string>& carried);
/// Takes `versions` for those of the copy that this device knows the server to hold: once it
/// holds what the answer said (a push taken on the copy last heard of, a pull, a choice), or once
/// its copy was read and the whole save goes over it. Until then the versions known before stay,
/// so that the weighing can tell a server that went back.
void TakeServerVersions(const engine::Json& versions);
/// Whether `versions` counts fewer writes of a store than this device last heard: the server went
/// back. Changes nothing.
bool VersionsWentBack(const engine::Json& versions);
/// Whether this device has heard the versions of its server's copy since it was last pointed at
/// a server.
bool KnowsServerVersions();
void ForgetServerVersions();

// Pulling.

/// Replaces the save with one pulled from the server, which then holds nothing unpushed but what
/// the game writes on it after. False, with nothing changed, if the text is empty or unusable.
[[nodiscard]] bool SaveData(std::string_view jsonData);
/// Wipes the preferences except for those that belong to the device and the login.
void DeleteAllKeyWithIgnore();
void ReloadGameDatas();
/// The text that one store of a pulled save is kept as. Nothing if it is unusable.
std::optional<std::string> PulledStore(std::string_view key, const engine::Json& value);

// Taking back what did not read.

/// Notes a store of which this device could not read the members named, or anything when none
/// are. It took stand-ins for them, which must not replace the server's copy: until the server's
/// copy is read, nothing is pushed. The note survives a restart.
void NoteUnread(std::string_view category, const std::vector<std::string>& members);
bool HasUnread();
/// Notes each store, and the ledger, among `keys`, the preferences whose saved rows were found
/// damaged and left out, as one that did not read at all: its text may parse, but nothing in it
/// can be told from the damage.
void NoteDamaged(const std::vector<std::string>& keys);
/// Keeps what the player changes of a store noted, member by member, so that it is applied again
/// on the value that the server's copy fills in: what a number gained or lost (the highest for a
/// level reached), and the last text or value set.
void NoteChangeOfUnread(std::string_view category, std::string_view member,
                        const engine::Json* before, const engine::Json& after);
/// Puts what the server's save `allData` holds of each store noted in the place of the
/// stand-ins, with what the player changed of them since applied again, and forgets the notes.
/// Nothing is taken of a save of another account than the one the notes were made under. True if
/// anything was taken.
bool TakeUnreadFromServer(std::string_view allData, int userId);

// A save begun anew, because the files were lost or unreadable.

/// Notes that the save was begun anew. It holds nothing of hers that the server lacks, so it must
/// not be pushed over the account that its device may be bound to: it takes that account's save,
/// through the choice if she has made anything since. The note survives a restart.
void NoteBegunAnew();
bool IsBegunAnew();
/// Once the server has said what the account holds, and the save is settled.
void ForgetBegunAnew();
/// Whether she has won more on this save than the server's save `allDatas` holds. What she paid
/// for is not counted: the ledger brings it to whichever save is kept.
bool HasMadeBeyond(std::string_view allDatas);

// A save restored from an older state, because the newest did not read.

/// Notes that the save went back to an older state. The server may hold what she made after it,
/// pushed before the damage, so the restored save must not be pushed over it unweighed: the next
/// login compares both with the copy that the server last acknowledged, as a choice does. The note
/// survives a restart.
void NoteRestored();
bool IsRestored();
void ForgetRestored();

// Knowing what is the player's own: the save as the server last acknowledged it, per store.

/// {"user": the account, "stores": {category: the text of its map as the server holds it}}: the
/// save as the server last acknowledged it. Never pushed; only an accepted push or a pull writes
/// it, so what differs from it is what the player made here that the server has not seen. Never
/// taken from an older copy of the save either: measured against an older one, what the server
/// took since would read as progress of her own.
inline constexpr char kAcknowledgedKey[] = "SyncAcknowledged";

/// Every synced store with the text of its whole map, as a full push carries it.
engine::Json WholeSaveStores();
/// Whether this device keeps the server's acknowledged copy of the account `userId`.
bool HasAcknowledgedCopy(int userId);
/// The acknowledged copy as it will be once the server has taken the push `pushData`; empty when
/// the push alone cannot tell it. Taken with `TakeAcknowledged` once the server accepts it.
std::string AcknowledgedAfter(std::string_view pushData, bool full);
void TakeAcknowledged(std::string_view copy);
/// The save just pulled from the account `userId` is the acknowledged copy.
void AcknowledgePulled(std::string_view allData, int userId);
void ForgetAcknowledged();
/// Whether the player made progress here that the server has not acknowledged: progress members
/// that differ from the acknowledged copy. Bookkeeping (sessions, clocks, timers) never counts,
/// nor does what the payments in this save's ledger and not in that copy's changed.
bool HasProgressOfItsOwn();
/// The first member of the save, bookkeeping and all, that differs from the acknowledged copy, as
/// "store/member"; empty when none does, or when this device keeps no such copy.
std::string UnacknowledgedMember();
/// Whether the server's save `allData` of the account `userId` holds progress made elsewhere
/// since this device last heard from it, its new payments left out as above; true when this
/// device cannot tell.
bool ServerMadeProgress(std::string_view allData, int userId);

// The progress clock: which device pushed progress how many times, as the save was made. A save
// whose clock counts less than another's, for some device, lacks progress that the other holds;
// one that counts more holds progress that the other never heard of. Purchases, claims and
// bookkeeping are not counted: they are no progress to choose between.

inline constexpr char kClockStore[] = "common_s";
inline constexpr char kClockMember[] = "progress_clock";
/// The clock of a save given as its stores, as `WholeSaveStores` or the acknowledged copy keep
/// them; empty if it has none.
engine::Json ClockOf(const engine::Json& stores);
engine::Json LocalClock();
/// This device's own name in the clocks.
std::string OwnClockTag();
/// Counts one more progress of this device in the save, before a push that carries progress.
void StampProgress();
/// Raises each count of this save's clock to that of `other`, when a save is kept that holds
/// what `other` counted.
void TakeLaterClock(const engine::Json& other);
/// Whether `clock` counts more than `other` for any device but `except`.
bool ClockHasBeyond(const engine::Json& clock, const engine::Json& other,
                    std::string_view except = {});

// Weighing this device's save against the server's.

enum class Keep { kLocal, kServer, kAsk };
/// Which save to keep of this one and the server's save `allData` of this device's account
/// `userId`, answered with the store versions `versions` (null when the server gave none).
/// Against the acknowledged copy: the side with progress since they parted, and the choice
/// where both made some. A server that answers with less than that copy lost her writes: what
/// this save holds beyond it is hers, kept unless the server made progress of its own since,
/// when she chooses. Without a readable copy, the two saves are weighed against each other.
Keep Weigh(std::string_view allData, int userId, const engine::Json& versions);
/// Whether the server's save `allData` of the account `userId` holds what this save lacks, which
/// the whole save pushed over it would drop: progress that another device counted on its clock
/// beyond this save's count, a payment or claim that this ledger lacks, or a member that only
/// rises (a level reached, stars, an upgrade) further on than here. A server that only lost
/// writes holds none of them.
bool ServerHoldsBeyond(std::string_view allData, int userId);
/// Whether the server's save `allData`, with its store versions `versions`, is behind what this
/// device last heard the server hold of the account `userId`: a backup restored, or writes lost.
bool ServerLostWrites(std::string_view allData, int userId, const engine::Json& versions);

// The ledger of payments: every payment granted on this save, by transaction id, with its product
// and what its grant changed of the synced save. It travels with the save, but it is not progress
// to choose between: whichever save is kept, what it lacks of the other's ledger is granted on it,
// once; and what a payment changed is no progress of the side that holds it.
//
// An entry is {"product": store id, "effect": what it changed, "at": when, in a clock's ticks,
// "o": the line of payments it was numbered in, "n": its number there}, the effect {store:
// {member: {"add": amount} or {"set": value}}}. Only the newest payments keep their entries; the
// older ones of each line are folded into a count of its products, which tells a save that holds
// a payment from one that lacks it as well as the id did, so the ledger stays small whatever she
// buys. Claims of mail, whose gifts all differ, are counted together, with the sum of what their
// gifts gave by kind and world: what one fold lacks of another is still a gift to grant. Older
// saves kept {transaction id: store id}, or only the ids, comma by comma: they read as entries
// without an effect, and those without a product are never granted again.

inline constexpr char kLedgerKey[] = "IAP_TRANSACTIONS";
/// The ledger's member that holds the folded payments: no store gives a transaction id of that
/// form.
inline constexpr char kFoldedPayments[] = "~";
/// How many payments `ledger` holds folded.
size_t FoldedCount(const engine::Json& ledger);
/// Whether a saved ledger reads: a map, or the ids of an older save. A map damaged into a text that
/// is neither holds nothing that can be told from a fragment.
bool LedgerReads(std::string_view text);
/// The ledger in a saved text; empty if it does not read.
engine::Json LedgerOf(std::string_view text);
/// Takes a saved ledger that does not read for a hole: set aside, and filled from the server's
/// copy before anything is pushed. Called before the save's first commit, so that no copy of the
/// save carries it on.
void CheckLedger();
/// Takes the ledger for a hole, as `CheckLedger` does one that does not read: gone from the save,
/// and filled from the server's copy before anything is pushed.
void TakeLedgerForAHole();
/// After members that did not read were taken from the last good copy, which may be older than the
/// ledger: makes again on them what the payments that the copy's ledger lacks changed, so that the
/// ledger, which says those were granted, holds true. A ledger itself taken from that copy is a
/// hole, filled as `FilledLedger` fills it before anything is pushed, and the members taken with
/// it are given what the payments that the server acknowledged and the copy lacks changed.
void KeepPaymentsOnRestored();
/// The members taken from the server's copy in place of those that did not read, store by store;
/// no member named means the whole store.
using TakenMembers = std::map<std::string, std::vector<std::string>, std::less<>>;
/// After members that did not read were taken from the server's copy: its payments that this
/// save's ledger lacks are on those members already. Each such payment that changed one of them is
/// recorded in the ledger, so that it is not granted on them again, and the other members are given
/// what it changed of them.
void KeepServersPaymentsOnTaken(const engine::Json& serversLedger, const TakenMembers& taken);
/// The ids of the payments on this save whose ledger entries still tell what they changed.
engine::Json PaymentsWithChanges();
/// After members that did not read were taken from the server's copy: each payment of `paid`, the
/// ids that this save's ledger held when they stopped reading, that the server's ledger lacks is
/// not on those members either (a server restored from a backup lost it), so what it changed of
/// them is made again. The payments since are not: what they changed is among her changes.
void KeepOwnPaymentsOnTaken(const engine::Json& serversLedger, const TakenMembers& taken,
                            const engine::Json& paid);
engine::Json LocalLedger();
/// The ledger of the acknowledged copy of `userId`; empty if there is none.
engine::Json AcknowledgedLedger(int userId);
bool IsInLedger(std::string_view transactionId);
/// Whether `ledger` holds the payment `id` with `entry`, whole or folded.
bool LedgerHolds(const engine::Json& ledger, std::string_view id, const engine::Json& entry);
/// Runs `grant`, the grant of the payment `transactionId` for `storeId`, and records the payment in
/// the ledger with what the grant changed of the synced save: a number by the amount that it
/// added, anything else as the value that it was set to. In one frame, so in one commit.
void NotePayment(std::string_view transactionId, std::string_view storeId,
                 const std::function<void()>& grant);
/// Puts in the change log the entry of every payment whose effect names a member that the log
/// holds. A member pushed carries the value that the payment made, so the server must hold the
/// payment too, or a server that lost it (a backup restored) would hold what it gave with no
/// record of it, and the payment would be granted again on that copy.
void CarryPaymentsWithTheirEffects();
/// After the save went back to an older state: its own payments are numbered in a new line, since
/// the old line may have gone further on another copy than this save knows.
void StartNewLine();
/// What changed from the synced stores `before` to `after`, as `WholeSaveStores` gives them, in the
/// form of a ledger entry's effect. Bookkeeping and the ledger itself are left out.
engine::Json EffectBetween(const engine::Json& before, const engine::Json& after);
/// A payment of another save that the kept save lacks: whole, with its id, or one of those that
/// the other folded in `line`, by its product alone. A folded one with no product lacks nothing
/// but moves the kept save's fold on to the other's.
struct LackedPayment {
  std::string id, product, line;
  int64_t number = 0;
  engine::Json fold;
  engine::Json effect;  ///< What it changed on the other save, where its entry still says.
};
/// The payments of `other` that the kept save lacks, leaving out those both had when they parted
/// (`acknowledged`) and those whose product is unknown.
std::vector<LackedPayment> LackedPayments(const engine::Json& kept, const engine::Json& other,
                                          const engine::Json& acknowledged);
/// Runs `grant`, the grant of `payment` on the kept save, and records it there as the other save
/// held it.
void NoteLackedPayment(const LackedPayment& payment, const std::function<void()>& grant);
/// The seconds that `after`, a paid period such as endless hearts, began or added to `before`
/// (none, an empty text, or a period); nothing where they are not such periods.
std::optional<int64_t> PeriodAdded(const engine::Json* before, const engine::Json* after);
/// A paid period `set` that added `lengthen` seconds, made again on `value`: the seconds go on the
/// period that `value` holds where that still ran when they began, so that another purchase's
/// minutes are not taken, and `set` stands where it did not.
engine::Json OnPeriod(const engine::Json* value, const engine::Json& set, int64_t lengthen);
/// Whether the store `category` did not read and waits to be filled from the server's copy.
bool IsUnread(std::string_view category);
/// The ledger that a hole is filled with: what this device last heard the server hold (the
/// acknowledged copy of `userId`, or else the server's copy `server`), with the payments recorded
/// since the hole and those that this device granted before it and the server has not acknowledged.
/// Without the acknowledged copy, the payments whose changes the server's `save` holds and this
/// save lacks are left out, so that the kept save is granted them.
std::string FilledLedger(std::string_view server, int userId, const engine::Json& save);
/// Once the server acknowledged a copy: the device's second record of its payments keeps those
/// that the copy's ledger lacks, and the newest.
void TrimPaidSince();
/// The device's own record of its payments that the server has not acknowledged (and its newest
/// ones), whole, with what each changed, in the ledger's form.
engine::Json PaidSinceRecord();

// Choosing.

StorageData GetLocalStorageData();
/// `allDatas` is the pulled save and `dataResponse` the reply around it. What cannot be read keeps
/// its default. A save that lacks the new-user mark clears the local one.
StorageData GetServerStorageData(std::string_view allDatas, const engine::Json& dataResponse = {});

}  // namespace DataSyncUtils
}  // namespace game
