/*
 * Fits the game to the device by its memory, its screen shape and its system language. The
 * language is chosen once and stored, and later starts use the stored one.
 */
#include "game/startup/start/DeviceSetup.h"

#include "engine/storage/Prefs.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Screens.h"
#include "game/data/tables/ConnectDB.h"
#include "game/ui/text/I18nManager.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr char kChosenLanguage[] = "SetCurrentLanguage";

struct Offer {
  std::string_view system;  ///< How the system's name for it begins.
  std::string_view name;
  // The language is offered only when this is 1.
  int isOn;
};

Offer OfferFor(std::string_view system) {
  using namespace GameSetting;
  // Local and not static, so each call takes the switches as they stand then.
  const Offer offers[] = {
      {"Chinese", "Chinese", Language_Chinese},
      {"French", "French", Language_French},
      {"German", "German", Language_German},
      {"Indonesian", "Indionesia", Language_Indonesian},
      {"Italian", "Italian", Language_Italian},
      {"Japanese", "Japanese", Language_Japanese},
      {"Korean", "Korean", Language_Korean},
      {"Russian", "Russian", Language_Russian},
      {"Spanish", "Spanish", Language_Spanish},
      {"Thai", "Thai", Language_Thai},
      {"Vietnamese", "Vietnamese", Language_Vietnamese},
  };
  for (const Offer& offer : offers) {
    // A prefix is enough, so "ChineseSimplified" finds "Chinese".
    if (system.starts_with(offer.system)) return offer;
  }
  return {"English", "English", Language_English};
}

}  // namespace

// Both limits belong to the lower rate: 2048 gives 30, 3072 gives 45 and 4096 gives 60.
int FrameRateForMemory(int megabytes) {
  if (megabytes <= 2048) return 30;
  return megabytes <= 3072 ? 45 : 60;
}

void OnCheckIPADDevice(Vec2 screen) {
  // Long side by short side, so orientation does not matter; both must be above zero. 2048x1536
  // gives 1.33 and sets isSceneIPAD, 1920x1080 gives 1.78 and sets neither, 2436x1125 gives 2.17
  // and sets isIphoneX.
  const float ratio = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
  GameSetting::isSceneIPAD = ratio <= 1.55f;
  GameSetting::isIphoneX = ratio > 2;
}

void OnSetDefaultLanguage() {
  ConnectDB::LoadCoutryLanguage();
  // A stored language wins over the system's and returns early, so no event is dispatched for it.
  if (Prefs::HasKey(kChosenLanguage)) {
    return I18nManager::ChangeLanguage(Prefs::GetString(kChosenLanguage));
  }
  const Offer offer = OfferFor(platform::Device::SystemLanguage());
  // A Thai system with Thai switched off gets English and dispatches true. A system language that
  // is not in the table gets the English offer, which counts as a fallback only if English itself
  // is not switched on.
  const bool isFallback = offer.isOn != 1;
  const std::string_view name = isFallback ? "English" : offer.name;
  I18nManager::ChangeLanguage(name);
  Prefs::SetString(kChosenLanguage, name);
  EventDispatcher::Dispatch(EventName::ChangeLanguage, isFallback);
}

}  // namespace game
