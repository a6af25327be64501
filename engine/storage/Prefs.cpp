/*
 * Keeps the values in memory, in the run's one `State`, and notes the key of each change in
 * `touched`. `Commit` turns those keys into one frame for the `SaveWriter`, and the mark it gets
 * back lets callers ask whether that frame has been written. `Open` reads the folder, mends what
 * it can from the good copy, merges the result beneath what was set earlier, and creates the
 * writer last. Until then changes gather in `touched`, and the calls that ask about the disk
 * answer true.
 */
#include "engine/storage/Prefs.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/storage/SaveWriter.h"

namespace engine::Prefs {
namespace {

struct State {
  // Runs before the members are destroyed, so the writer is still there to take the last changes.
  ~State() { Commit(); }

  void Commit() {
    // Without a writer `touched` is kept, so what was set before `Open` goes out with the first
    // frame after it.
    if (!writer || touched.empty()) return;
    PrefChanges frame;
    for (const std::string& key : touched) {
      const auto found = values.find(key);
      // The value is looked up only now: a key set to 1 and then to 2 goes out once, as 2. A key
      // no longer in `values` goes out empty, which erases its row.
      frame[key] = found == values.end() ? std::nullopt : std::optional{found->second};
    }
    touched.clear();
    submitted = writer->Submit(std::move(frame));
  }

  PrefValues values;
  std::set<std::string, std::less<>> touched;  ///< Set or deleted since the last commit.
  std::optional<SaveWriter> writer;
  std::optional<Notice> recovery;
  Mark submitted = 0;  ///< The last frame handed to the writer.
  bool begunAnew = false;
  bool restored = false;
  std::vector<std::string> restoredKeys;
  std::vector<std::string> damagedKeys;
  std::optional<PrefValues> goodCopy;  ///< As `Open` read it, if it did.
  ValueCheck check;
  std::vector<std::string> neverRestored;
};

const Value* Find(std::string_view key) {
  const PrefValues& values = PerRun<State>().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

template <class Stored, class Given>
Stored GetAs(std::string_view key, Given fallback) {
  // `get_if` gives null for a null pointer as well as for another type, so an absent key and a
  // mistyped one both end in the fallback.
  const Stored* stored = std::get_if<Stored>(Find(key));
  return stored ? *stored : Stored{fallback};
}

/// Screens store the same value frame after frame, which must cost neither memory nor disk.
template <class Stored, class Given>
void SetAs(std::string_view key, Given value) {
  const Stored* stored = std::get_if<Stored>(Find(key));
  if (!stored || *stored != value) Set(key, Stored{value});
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return GetAs<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return GetAs<float>(key, fallback); }
// For a key that holds the integer 7, `GetFloat` finds no float and returns its fallback, 7.0. An
// absent key gives 0.
float GetNumber(std::string_view key) { return GetFloat(key, static_cast<float>(GetInt(key))); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return GetAs<std::string>(key, fallback);
}

void SetInt(std::string_view key, int value) { SetAs<int>(key, value); }
void SetFloat(std::string_view key, float value) { SetAs<float>(key, value); }
void SetString(std::string_view key, std::string_view value) { SetAs<std::string>(key, value); }

std::optional<Value> Get(std::string_view key) {
  const Value* value = Find(key);
  return value ? std::optional{*value} : std::nullopt;
}

void Set(std::string_view key, Value value) {
  State& state = PerRun<State>();
  state.values.insert_or_assign(std::string{key}, std::move(value));
  state.touched.emplace(key);
}

bool HasKey(std::string_view key) { return Find(key) != nullptr; }

void DeleteKey(std::string_view key) {
  State& state = PerRun<State>();
  const auto found = state.values.find(key);
  if (found == state.values.end()) return;
  // Noted before the erase, since `key` may be a view of the very name that the erase frees.
  state.touched.emplace(key);
  state.values.erase(found);
}

void DeleteAll() {
  // `Keys` returns copies, so the erasing does not disturb the loop.
  for (const std::string& key : Keys()) DeleteKey(key);
}

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : PerRun<State>().values) keys.push_back(key);
  return keys;
}

namespace {

bool Reads(const State& state, std::string_view key, const Value& value) {
  // With no check set, every value reads.
  return !state.check || state.check(key, value);
}

bool MayBeRestored(std::string_view key) {
  return std::ranges::count(PerRun<State>().neverRestored, key) == 0;
}

/// The good copy's value of `key`, where it reads and may stand in; null if there is none.
const Value* Spare(SaveFolder& save, std::string_view key) {
  State& state = PerRun<State>();
  if (!MayBeRestored(key)) return nullptr;
  // Read at the first need and then kept: a whole save costs no second read, and `InGoodCopy` can
  // answer later.
  if (!state.goodCopy) state.goodCopy = save.ReadGoodCopy();
  const auto spare = state.goodCopy->find(key);
  return spare == state.goodCopy->end() || !Reads(state, key, spare->second) ? nullptr
                                                                             : &spare->second;
}

void NoteRestored(const std::string& key) {
  // Marks the key as changed, so that the next commit writes the restored value over the bad row.
  PerRun<State>().touched.insert(key);
  PerRun<State>().restoredKeys.push_back(key);
}

/// Replaces each value that does not read with the good copy's, where that reads, and each that
/// is damaged too, or else leaves it out. True if any was replaced.
bool RestoreUnreadable(SaveFolder& save, PrefValues& values, const PrefValues& damaged) {
  State& state = PerRun<State>();
  bool isRestored = false;
  for (auto& [key, value] : values) {
    if (Reads(state, key, value)) continue;
    const Value* spare = Spare(save, key);
    if (!spare) {
      // The value stays in `values` as it was read and is not listed in `damagedKeys`, unlike a
      // damaged row without a spare.
      Log::Error("The saved \"{}\" does not read, nor does its good copy", key);
      continue;
    }
    Log::Error("The saved \"{}\" does not read, and is restored from the good copy", key);
    value = *spare;
    NoteRestored(key);
    isRestored = true;
  }
  for (const auto& [key, value] : damaged) {
    if (const Value* spare = Spare(save, key)) {
      Log::Error("The saved \"{}\" is damaged, and is restored from the good copy", key);
      values.insert_or_assign(key, *spare);
      NoteRestored(key);
      isRestored = true;
      continue;
    }
    // Its row goes: a damage read again at every start would be taken for a new one each time.
    Log::Error("The saved \"{}\" is damaged, and is left out: {}", key,
               MayBeRestored(key) ? "no good copy gives it" : "no older copy may stand in for it");
    // The key is not in `values` unless it was set before `Open`, so the next commit sends a
    // deletion for it.
    state.touched.insert(key);
    state.damagedKeys.push_back(key);
  }
  return isRestored;
}

}  // namespace

void SetValueCheck(ValueCheck check) { PerRun<State>().check = std::move(check); }

void NeverRestore(std::vector<std::string> keys) {
  PerRun<State>().neverRestored = std::move(keys);
}

void Open(const std::filesystem::path& folder) {
  State& state = PerRun<State>();
  try {
    auto save = std::make_unique<SaveFolder>(folder);
    PrefValues damaged;
    PrefValues stored = save->ReadAll(damaged);
    // A run killed before its first frame reached the disk leaves a save that holds nothing, and
    // what it had begun anew would otherwise read as hers from then on.
    const bool holdsNothing = stored.empty() && damaged.empty();
    const bool isRestored = RestoreUnreadable(*save, stored, damaged);
    // `merge` leaves keys that are already there alone: with "coins" set to 5 before `Open` and 3
    // in the file, 5 stays, and being touched it is written too.
    state.values.merge(stored);
    state.recovery = save->Recovery();
    state.begunAnew = save->IsBegunAnew() || holdsNothing;
    // A notice from the folder itself goes first, so a `Lost` is not turned into `Restored`.
    if (isRestored && !state.recovery) state.recovery = Notice::Restored;
    // Kept apart from `recovery`, which `TakeNotice` empties.
    state.restored = state.recovery == Notice::Restored;
    // Comes last because it gives `save` away. If anything above throws, there is no writer and
    // commits do nothing.
    state.writer.emplace(std::move(save));
  } catch (const std::exception& error) {
    throw std::runtime_error{
        fmt::format("The save in {} cannot be opened: {}", folder.string(), error.what())};
  }
}

bool IsBegunAnew() { return PerRun<State>().begunAnew; }

bool IsRestored() { return PerRun<State>().restored; }

std::vector<std::string> RestoredKeys() { return PerRun<State>().restoredKeys; }

std::vector<std::string> DamagedKeys() { return PerRun<State>().damagedKeys; }

std::optional<Value> InGoodCopy(std::string_view key) {
  const auto& good = PerRun<State>().goodCopy;
  if (!good) return std::nullopt;
  const auto found = good->find(key);
  // Given as the copy holds it, without the value check that `Spare` applies.
  return found == good->end() ? std::nullopt : std::optional{found->second};
}

void CommitFrame() { PerRun<State>().Commit(); }

Mark MarkChanges() {
  const State& state = PerRun<State>();
  // Changes not yet committed will go out in the next frame: with frame 4 submitted, the mark is 5
  // if anything is touched and 4 if not. This relies on the writer numbering its frames one by
  // one.
  return state.touched.empty() ? state.submitted : state.submitted + 1;
}

void DelayWrites(std::chrono::milliseconds upTo) { SaveWriter::DelayWrites(upTo); }

bool IsSaved(Mark mark) {
  const State& state = PerRun<State>();
  return !state.writer || state.writer->WrittenThrough() >= mark;
}

bool TrySaving(Mark mark) {
  State& state = PerRun<State>();
  if (!state.writer || state.writer->WrittenThrough() >= mark) return true;
  // A mark past `submitted` names changes still in `touched`, which the writer must be given
  // before it can try them.
  if (mark > state.submitted) state.Commit();
  return state.writer->TryThrough(mark);
}

void Spare(Mark mark) {
  State& state = PerRun<State>();
  // Nothing is committed here, so the mark may name a frame that the writer has yet to receive.
  if (state.writer) state.writer->Spare(mark);
}

bool IsSpared(Mark mark) {
  const State& state = PerRun<State>();
  return !state.writer || state.writer->SparedThrough() >= mark;
}

bool Flush() {
  State& state = PerRun<State>();
  state.Commit();
  return !state.writer || state.writer->Drain();
}

std::optional<Notice> TakeNotice() {
  State& state = PerRun<State>();
  // The recovery notice goes first; a write failure is not taken from the writer in that call, so
  // it is left for a later one.
  if (state.recovery) return std::exchange(state.recovery, std::nullopt);
  if (state.writer && state.writer->TakeFailure()) return Notice::WriteFailed;
  return std::nullopt;
}

}  // namespace engine::Prefs
