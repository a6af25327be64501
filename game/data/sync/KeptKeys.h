#pragma once

#include <string_view>

namespace game {

/// The preferences that belong to the device or the login rather than to the progress. They are
/// never pushed, and they survive the wipe of a pull or a logout.
inline constexpr std::string_view kKeptKeys[] = {
    // clang-format off
    "DailyBonus", "TimeLogin", "Rate", "Intro", "key_downloaded_i", "KeyTerm", "remote_api_config",
    "country", "countryCode", "social_s", "social_i", "SyncUserId", "SyncUserName", "SyncLoginType",
    "SyncDeviceId", "SyncLastTime", "SyncForceLastDeviceId", "SyncAllDatas", "onesignal_token",
    "onesignal_user_id", "fb_friends_count", "SyncFullName", "player_referal_code",
    "invited_by_refcode", "need_retry_push_profile_data", "CustomerNew", "player_time_offset",
    "SyncUnpushed", "SyncStoreVersions", "SyncServer", "SyncChoiceOpen",
    "SyncAcknowledged", "SyncProgressTag", "SyncBegunAnew", "SyncRestored", "InfiniteHeartsSeen", "SyncLedgerLine", "IapGrantedUnconfirmed", "dl_quest", "dl_quest_i", "dl_quest_s", "evtpopup_data_i", "evtpopup_data_s", "evtpopup_data_f",
    // clang-format on
};

}  // namespace game
