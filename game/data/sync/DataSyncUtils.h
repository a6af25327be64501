#pragma once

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

/// Takes the version of each store that the server answered with, and tells whether the server's
/// copy is the one this device last heard of: each store in `carried` (the push just answered)
/// one write on, every other as it was, and none missing. A server that lost writes, or was
/// restored from a backup, is behind, and must be sent the whole save again.
bool TakeServerVersions(const engine::Json& versions, const std::vector<std::string>& carried);
/// Whether this device has heard the versions of its server's copy since it was last pointed at
/// a server.
bool KnowsServerVersions();
void ForgetServerVersions();

// Pulling.

/// Replaces the save with one pulled from the server. False, with nothing changed, if the text is
/// empty or unusable.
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
/// Puts what the server's save `allData` holds of each store noted in the place of the
/// stand-ins, and forgets the notes. Nothing is taken of a save of another account than the one
/// the notes were made under. True if anything was taken.
bool TakeUnreadFromServer(std::string_view allData, int userId);

// A save begun anew, because the files were lost or unreadable.

/// Notes that the save was begun anew. It holds nothing of hers that the server lacks, so it must
/// not be pushed over the account that its device may be bound to: it takes that account's save,
/// through the choice if she has made anything since. The note survives a restart.
void NoteBegunAnew();
bool IsBegunAnew();
/// Once the server has said what the account holds, and the save is settled.
void ForgetBegunAnew();
/// Whether she has bought anything on this save, or won more than the server's save `allDatas`
/// holds.
bool HasMadeBeyond(std::string_view allDatas);

// Choosing.

StorageData GetLocalStorageData();
/// `allDatas` is the pulled save and `dataResponse` the reply around it. What cannot be read keeps
/// its default. A save that lacks the new-user mark clears the local one.
StorageData GetServerStorageData(std::string_view allDatas, const engine::Json& dataResponse = {});

}  // namespace DataSyncUtils
}  // namespace game
