#pragma once

#include "game/core/CoreSignals.h"
#include "game/core/Engine.h"
#include "game/core/RunValue.h"
#include "game/startup/covers/CoveredMap.h"
#include "game/ui/popup/NoInternet.h"

namespace game {

class PopupBase;
struct ResortChoice;
enum class TypeMoreTutorial;

/// The hub of the map and decoration scenes: it greets the player with whatever is due, one thing
/// at a time, and is the way from one such scene to another.
class UIMapHandle final : public Component, public OfflineNotice, public CoveredMap, public MapHub {
 public:
  static inline Ref<UIMapHandle> Instance;
  /// The achievement notice has been opened and not yet destroyed.
  static inline bool& InitPopupAchie = RunValue(false);

  /// A world's download popup is open, and the map's buttons wait for it.
  static bool IsDownloading();
  /// The popups that others have to wait for, lowest priority first.
  static std::vector<Ref<PopupBase>> LstpopupInited();
  static void OnShowShop(int tabIAP);

  void LoadingMap(int IDMap) override;
  void OnInitUINoInternet(bool isFPE) override;
  void ShowPopupFB();
  /// The map's connect button: offers the login, once at a time.
  void ClickConnectFB();
  /// Opens the screen of `NumLastLevelShow` again, if there is one.
  void ReshowLevelSceen();
  /// Starts the tutorial once no popup or other tutorial is in its way.
  Routine ShowTut(TypeMoreTutorial type);

  /// Goes on with what greets the player, as an offer that it opened closes.
  void RunAutoShowPopup();

  /// Brings the achievements' progress and their badge up to date.
  void CheckDataAchie();
  /// Whether an achievement notice is waiting. It opens unless something more urgent is due.
  bool CheckShowAchievement() override;

  bool isShowAchie = false;  ///< The achievement notice is open.
  bool isStoptus = false;    ///< No map tutorial starts.

 private:
  void OnCreated() override;
  void OnStarted() override;
  void ReLoadCanvas();
  void RefrestListPopupInited();
  void EnterResort(std::optional<ResortChoice> choice);
  void LoadAndShowAds();

  Routine Greet();
  Routine UntilAtRest();
  Routine InitAutoShowPopup();
  bool ShowOffer();
  void OpenAchievementNotice();

  bool greetedMeanwhile = false;  ///< `RunAutoShowPopup` went on before the greeting's moment.
};

}  // namespace game
