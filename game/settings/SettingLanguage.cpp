/*
 * Shows one toggle per language, hides those switched off, and marks the current one. A tap goes
 * from the button's position to the language's name, which is applied, stored and announced before
 * the marks are redrawn. Buttons and languages are matched by position alone.
 */
#include "game/settings/SettingLanguage.h"

#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Config.h"
#include "game/data/tables/ConnectDB.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/I18nManager.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

/// The current language is always listed, so that the list shows what is chosen. So is one that the
/// Language table has no switch for.
bool IsOnOffer(const std::string& name) {
  using namespace GameSetting;
  // Rebuilt on every call, so it holds the switches as they are now; a static map would keep the
  // first values.
  const std::map<std::string_view, int> switches{
      {"English", Language_English}, {"Vietnamese", Language_Vietnamese},
      {"French", Language_French},   {"Japanese", Language_Japanese},
      {"German", Language_German},   {"Spanish", Language_Spanish},
      {"Italian", Language_Italian}, {"Korean", Language_Korean},
      {"Russian", Language_Russian}, {"Thai", Language_Thai},
      {"Chinese", Language_Chinese}, {"Indionesia", Language_Indonesian}};
  const auto found = switches.find(name);
  // With Thai at 0 and English current, Thai is hidden; while Thai is current, it is listed
  // despite the 0.
  return found == switches.end() || found->second == 1 || name == I18nManager::GetCurrentLanguage();
}

}  // namespace

REGISTER_COMPONENT(SettingLanguage);

void SettingLanguage::OnEnabled() {
  for (int id = 0; const Language& language : Localisation::Languages()) {
    // A hidden button still uses up its id, so positions stay in step with the languages.
    Node& button = lstButtonLanguage[id++]->GetNode();
    button.SetActive(IsOnOffer(language.name));
    button.GetInChildren<TextStyle>()->ChangeContent(language.nativeName);
  }
  MarkCurrent();
}

void SettingLanguage::ResetButton(int id) {
  Choose(Localisation::Languages().at(id).name);
  MarkCurrent();
}

void SettingLanguage::Choose(const std::string& name) {
  I18nManager::ChangeLanguage(name);
  Prefs::SetString("SetCurrentLanguage", name);
  // Sent last, so listeners run after the change has been made and stored.
  EventDispatcher::Dispatch(EventName::ChangeLanguage, name == Localisation::kFallbackLanguage);
}

void SettingLanguage::MarkCurrent() {
  for (int id = 0; const Language& language : Localisation::Languages()) {
    Toggle& button = *lstButtonLanguage[id++];
    const bool chosen = language.name == I18nManager::GetCurrentLanguage();
    button.SetOnQuietly(chosen);
    button.GetNode().GetInChildren<TextStyle>()->ChangeStyleText(chosen ? TYPE_TEXT::AdsReward
                                                                        : TYPE_TEXT::ContentNumber);
  }
}

void SettingLanguage::ShowSample() {
  // Loaded before the list is filled, because IsOnOffer reads the switches.
  ConnectDB::LoadCoutryLanguage();
  OnEnabled();
}

void SettingLanguage::Close() {
  AudioManage::PlayButtonClose();
  UIController::InitSetting();
  Hide();
}

}  // namespace game
