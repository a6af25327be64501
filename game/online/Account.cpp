/*
 * Reads the player's profile through the login requests, stores it, and turns a social network's
 * name into one that is allowed here. Each reader wraps the caller's handler so that it gets only
 * a success flag and the data text. `ReadOwnProfile` picks the reader by the stored login type,
 * and `KeepOwnProfile` can then take the data that it delivers.
 */
#include "game/online/Account.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/setting/Profiles.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/APIServerManager.h"
#include "game/online/FacebookManager.h"
#include "game/online/Protocols.h"

namespace game::Account {
namespace {

/// These readers want the profile, so they change nothing of the identity whatever comes back.
OnApiSuccess ProfileOnly(OnReply onReply) {
  return [onReply = std::move(onReply)](APIResultBase& reply) {
    if (onReply) onReply({.success = reply.IsSucessRequest(), .data = reply.data});
  };
}

/// What the server refuses in a name: controls, line breaks, the brackets of markup, and bytes
/// that were no text.
bool BarredFromNames(char32_t letter) {
  return letter < 0x20 || (letter >= 0x7F && letter < 0xA0) || letter == 0x2028 ||
         letter == 0x2029 || letter == '<' || letter == '>' || letter == 0xFFFD;
}

}  // namespace

std::optional<std::string> NameFromNetwork(std::string_view name) {
  // Decoding first makes the limits count code points and not bytes: an accented letter may take
  // two bytes in UTF-8 but counts once.
  std::u32string letters = engine::Unicode::Decode(name);
  // Runs before the trimming, so blanks that stood behind a dropped character are trimmed too.
  std::erase_if(letters, BarredFromNames);
  const auto blank = [](char32_t letter) { return letter == U' '; };
  letters.erase(letters.begin(), std::ranges::find_if_not(letters, blank));
  // The cut may end on a blank, so trailing blanks go after it: "Anna Louise Bell" is cut to
  // twelve letters, "Anna Louise ", and ends as "Anna Louise".
  if (letters.size() > kLongestName) letters.resize(kLongestName);
  while (!letters.empty() && blank(letters.back())) letters.pop_back();
  // Counted last, on what is really left: "<Al>" shrinks to two letters and gives nothing.
  if (std::ssize(letters) < kShortestName) return {};
  return engine::Unicode::Encode(letters);
}

void APILoginByDevice(OnReply onReply) {
  // The failure handler is empty, so `onReply` hears nothing when the transport fails.
  APIServerManager::SendPostAPI(game::APILoginByDevice{}, ProfileOnly(std::move(onReply)), {});
}

void APILoginByFacebook(OnReply onReply) {
  APIServerManager::SendPostAPI(game::APILoginByFacebook{}, ProfileOnly(std::move(onReply)), {});
}

void ReadOwnProfile(OnReply onReply) {
  const bool byDevice = DataLoginUtils::SyncLoginType == DataLoginUtils::kLoginByDevice;
  (byDevice ? APILoginByDevice : APILoginByFacebook)(std::move(onReply));
}

void KeepOwnProfile(const std::string& data) {
  try {
    // Parsed before the table is touched, so an exception leaves the stored profiles as they were.
    auto profile = engine::FromJson<ChangeProfileParam>(engine::Json::Parse(data));
    const int userId = DataLoginUtils::SyncUserId();
    if (GameSetting::DicProfile.contains(userId)) GameSetting::DicProfile.clear();
    GameSetting::DicProfile[userId] = std::move(profile);
  } catch (const std::exception&) {
    engine::Log::Error("Parse Error");
  }
}

bool IsFacebookLoggedIn() { return SocialPlatformManager::Facebook().IsLoggedIn(); }

void FacebookGet(std::string_view path, OnReply onReply) {
  platform::Social().API(path, platform::HttpMethod::GET,
                         [onReply = std::move(onReply)](const platform::GraphResult& result) {
                           if (!onReply) return;
                           // Success needs both an empty error and a parsed result; the raw text
                           // is handed on either way.
                           onReply({.success = result.error.empty() && result.resultDictionary,
                                    .data = result.rawResult});
                         });
}

}  // namespace game::Account
