#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The player's save: typed values by key. They live in memory, and once `Open` has been called
/// each frame's changes reach the disk together or not at all.
namespace engine::Prefs {

using Value = std::variant<int, float, std::string>;

/// A key that holds another type reads as absent.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// An integer or a float, whichever the key holds.
float GetNumber(std::string_view key);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

std::optional<Value> Get(std::string_view key);
void Set(std::string_view key, Value value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// In alphabetical order.
std::vector<std::string> Keys();

/// Whether a stored value reads as what its key is to hold. A value whose bytes were damaged may
/// still pass SQLite's own check.
using ValueCheck = std::function<bool(std::string_view key, const Value& value)>;
/// For the next `Open`: a value that does not read, or whose row in the file is damaged, is taken
/// from the last good copy, if the copy's own reads and its row is whole, with the notice
/// `Restored`. So the copy is never overwritten by a save in which a value it could give does not
/// read.
void SetValueCheck(ValueCheck check);
/// For the next `Open`: keys whose value is never taken from the last good copy. What the rest of
/// the save is measured against, such as a copy of what a server last held, is better missing
/// than older than the rest.
void NeverRestore(std::vector<std::string> keys);

/// Loads the save in `folder` and holds it until the run ends. Values set earlier stay on top of
/// it. Throws, with a message fit for the player, if another game holds it or it is out of reach.
void Open(const std::filesystem::path& folder);
/// Whether the save that `Open` found held nothing of the player's: there was none, it held no
/// value, or it was damaged beyond restoring. A game that keeps her progress elsewhere too must not
/// take it for hers.
bool IsBegunAnew();
/// Whether what `Open` found was damaged and an older state that reads was taken in its place: the
/// last good copy, or the journal as far as it reads. What the player made after it may have
/// reached another copy of her progress, which is then newer than this one.
bool IsRestored();
/// The keys whose values `Open` took from the last good copy, since they did not read.
std::vector<std::string> RestoredKeys();
/// The keys whose rows `Open` found damaged and took from no good copy: they are left out of the
/// save, so read as absent, and their rows go at the first commit. What they held cannot be told,
/// so whatever they are kept for is to take them for lost.
std::vector<std::string> DamagedKeys();
/// What the last good copy held under `key`, as `Open` read it to restore a value; nothing if it
/// read no good copy or the copy lacks the key.
std::optional<Value> InGoodCopy(std::string_view key);
/// Hands the changes made since the last call to the writing thread as one transaction.
void CommitFrame();
/// Names the changes made so far, so that one can learn when they have reached the disk: what must
/// not be promised to anyone before it is saved, such as the receipt of a payment.
using Mark = uint64_t;
Mark MarkChanges();
/// True once the changes before `mark` are on disk, and at once for a save that was never opened.
bool IsSaved(Mark mark);
/// Unless the changes before `mark` are on disk, has them tried at once, even on a disk that has
/// been failing, and waits for that try: true once they are saved. For a run on a simulated clock,
/// which keeps the disk in step with its own time; on a device the writer keeps its own.
bool TrySaving(Mark mark);
/// Asks that the changes before `mark` reach the last good copy as well as soon as they are on
/// disk: what no restore may lose, such as a payment that the store is to be told of.
void Spare(Mark mark);
/// True once the changes before `mark` are on disk and in the last good copy, so that whatever copy
/// a restore falls back to holds them; at once for a save that was never opened.
bool IsSpared(Mark mark);
/// For tests that play a slow disk: each write waits up to that long, a random time, first.
void DelayWrites(std::chrono::milliseconds upTo);
/// Commits and waits for the disk. False if the write failed. Not for use in mid-frame.
bool Flush();

/// What the player ought to be told about the save.
enum class Notice {
  WriteFailed,  ///< The last good save stands, and the changes are retried. Given once a spell.
  Restored,     ///< The store was damaged and has been set aside; the last good copy is in use.
  Lost,         ///< The store was damaged and has been set aside; there was no good copy.
};
/// Gives each notice once.
std::optional<Notice> TakeNotice();

}  // namespace engine::Prefs
