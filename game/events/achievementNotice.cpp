/*
 * Compares the saved achievement scores with the tier thresholds, records the tiers newly reached
 * and shows the last of them in a popup. Enabling the popup composes its text and starts the close
 * timer. The timer and a tap each end the notice and lower the shared flags that say it is up.
 */
#include "game/events/achievementNotice.h"

#include "engine/storage/Prefs.h"
#include "engine/text/Localisation.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/UIMapHandle.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(achievementNotice);

namespace {

constexpr float kShownSeconds = 5;
constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V"};

DataAchievement& Store() { return DataManager::GetInstance().GetDataAchievement(); }

// Tiers count from 1, so tier 1 reads Level1 at index 0 and tier 5 reads Level5. A tier outside 1
// to 5 would read beyond the array.
int Threshold(const TableAchievement& row, int tier) {
  const int levels[] = {row.Level1, row.Level2, row.Level3, row.Level4, row.Level5};
  return levels[tier - 1];
}

}  // namespace

std::string achievementNotice::ComposeAnnouncement() {
  ConnectDB::LoadDataAchievement();
  std::string text;
  for (int id = 1; id <= std::ssize(ConnectDB::_tableAchievement); ++id) {
    const auto row = ConnectDB::_tableAchievement.find(id);
    if (row == ConnectDB::_tableAchievement.end()) continue;
    const int score = Store().GetScoreAchiment(id);
    const std::string key = PlayerPrefKey::ShowAchievementNum + std::to_string(id);
    for (int tier = 1; tier <= std::ssize(kNumerals); ++tier) {
      // The saved number is the highest tier already recorded. With thresholds 10, 20 and 30, a
      // score of 25 and a saved 1, tier 1 is skipped as known, tier 2 is new, and tier 3 is not
      // reached.
      if (score < Threshold(row->second, tier) || Prefs::GetInt(key) >= tier) continue;
      if (row->second.NumAchivement < tier) continue;
      const std::string term = fmt::format("Achievement/AchieName{}{}", id, id == 11 ? "b" : "");
      text = Localisation::Translate(term, {{"0", kNumerals[tier - 1]}});
      // Saved at once, so a second call with the same scores returns an empty text.
      Prefs::SetInt(key, tier);
    }
  }
  return text;
}

void achievementNotice::OnEnabled() {
  AudioManage::PlayCongrat();
  Showing = true;
  const std::string text = ComposeAnnouncement();
  txtConten->SetActive(!text.empty());
  txtConten->ChangeContent(text);
  Store().ShowAchieNotice = false;
  // A lesson gets no visible notice, but its tiers are already recorded and will not be announced
  // later.
  if (Lessons::isTutorial) return After(0, [this] { Hide(); });
  StartTimer("Close", kShownSeconds, 0, [this] { Hide(); });
}

void achievementNotice::ClickButton() {
  AudioManage::PlayButtonClick();
  UIController::InitPopupUIAchievements();
  if (const Ref<UIMapHandle> map = UIMapHandle::Instance) {
    EventDispatcher::Dispatch(EventName::HideNavi);
    map->isShowAchie = false;
  }
  // A tap does not go through Hide, so it has to cancel the timer and lower the flags itself.
  CancelTimer("Close");
  Showing = false;
  PopupBase::Hide();
}

void achievementNotice::Hide() {
  Showing = false;
  if (const Ref<UIMapHandle> map = UIMapHandle::Instance) map->isShowAchie = false;
  CancelTimer("Close");
  PopupBase::Hide();
}

void achievementNotice::OnDisabled() { Showing = false; }

void achievementNotice::OnDestroyed() {
  AudioManage::StopSound();
  Showing = false;
  UIMapHandle::InitPopupAchie = false;
  if (const Ref<UIMapHandle> map = UIMapHandle::Instance) map->isShowAchie = false;
}

void achievementNotice::ShowSample() {
  txtConten->SetActive(true);
  txtConten->ChangeContent(Localisation::Translate("Achievement/AchieName3", {{"0", "II"}}));
}

}  // namespace game
