#pragma once

#include <map>
#include <vector>

#include "game/core/RunValue.h"
#include "game/data/tables/DecorationRows.h"
#include "game/data/tables/EventRows.h"
#include "game/data/tables/RewardRows.h"
#include "game/data/tables/SettingRows.h"
#include "game/data/tables/StoreRows.h"

/// Lists built from the tables, for the screens that show them.
namespace game::GameSetting {

inline auto& itemExchanceCoinDatas = RunValue<std::vector<ItemExchanceCoinData>>();
inline auto& _GiftboxLandmarkData = RunValue<std::vector<GiftboxLandmarkData>>();
inline auto& _AdsDecoMission = RunValue<std::vector<AdsDecoMission>>();

/// The open decoration area's missions by id, and its big missions by index from 0.
inline auto& _MissionDecorateData = RunValue<std::map<int, MisionData>>();
inline auto& _MissionBigData = RunValue<std::map<int, MissionBigData>>();
/// The second area's missions, for the missions popup whichever area is open.
inline auto& _MissionDecorate2Data = RunValue<std::map<int, MisionData>>();

/// Every daily task, by group.
inline auto& lstTaskAllGroup = RunValue<std::map<int, std::vector<DailyTaskObj>>>();
/// Today's tasks, in the order they are shown.
inline auto& LstDailyObj = RunValue<std::vector<DailyTaskObj>>();
/// By group, the task ids that a refresh can still pick.
inline auto& lstIDSelectedDailytask = RunValue<std::map<int, std::vector<int>>>();

/// The stars of the current world's levels. Level 1 is element 0.
inline auto& LstStar = RunValue<std::vector<int>>();

}  // namespace game::GameSetting
