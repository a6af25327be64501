#pragma once

#include <string_view>

#include "engine/base/PerRun.h"
#include "engine/scene/Signal.h"
#include "game/core/Engine.h"

namespace game {

class CustomerObject;

/// A change of coins or gems, and the reason that analytics are given for it.
struct CurrencyChange {
  std::string_view changeType;
  std::string_view desc;
  std::string_view detail;
  int amount;  ///< Negative when spent.
};

/// Whoever knows whether the device is online.
class Connectivity {
 public:
  virtual bool HasInternet() const = 0;

 protected:
  ~Connectivity() = default;
};

/// The level that is showing, which a popup over its end sends back to the map.
class LevelExit {
 public:
  virtual void CheckBackMap() = 0;
  /// After a won level: to the request for a rating or to a starter offer if one is due, and
  /// otherwise to the map.
  virtual void MoveOnAfterWin() = 0;

 protected:
  ~LevelExit() = default;
};

/// The card of the stage to play, open on the map, which a popup over it hands back to.
class LevelScreenOpen {
 public:
  /// Shows the boosts as they are owned now, with none chosen.
  virtual void ShowContent() = 0;

 protected:
  ~LevelScreenOpen() = default;
};

/// The daily bonus panel, whose claim pays through the shop's currency bar.
class BonusPanel {
 public:
  /// A claim from the side menu is under way.
  virtual bool IsCollecting() const = 0;

 protected:
  ~BonusPanel() = default;
};

/// The level map of the world on show, which the hub waits for and leads the player back to.
class LevelMap {
 public:
  /// An arrival or an opening is playing, or one of its popups is up. Nothing else should open.
  virtual bool IsBusy() const = 0;
  /// Once the map is at rest, opens what comes next: a gate, the world's gift or a level's screen.
  virtual void CheckSomeStepOrAutoSelectLevel() = 0;
  /// Goes to a level and taps it, a moment from now.
  virtual void ReShowLevel(int level) = 0;

 protected:
  ~LevelMap() = default;
};

/// The hub of the map or of a resort, while it shows, which popups over it hand back to.
class MapHub {
 public:
  /// Opens the achievement notice if one waits and nothing more urgent is due; whether one waits.
  virtual bool CheckShowAchievement() = 0;

 protected:
  ~MapHub() = default;
};

/// The live link to the player's team, which the team screens need before they open.
class TeamLink {
 public:
  virtual bool IsConnected() const = 0;

 protected:
  ~TeamLink() = default;
};

/// Whose device this is, as the server tells it. A save begun anew asks before a new player's first
/// lesson, since a device whose files were lost is still bound to the account that holds all she
/// made.
class DeviceAccount {
 public:
  /// Logs the device in. An account with a save of its own gives it in place of the one begun anew.
  virtual void Ask() = 0;
  /// The answer opened the choice between two saves, and she has not chosen yet.
  virtual bool IsChoosing() const = 0;
  /// No answer came in time: no login is retried from here, and the map logs in again.
  virtual void GiveUp() = 0;

 protected:
  ~DeviceAccount() = default;
};

/// What the core has to tell screens and services, none of which it knows. Each connects when it
/// is created and is forgotten when it is destroyed:
///   Signals().balancesChanged.Add(this, [this] { updateCoinGem(); });
struct CoreSignals {
  // For analytics.
  Signal<std::string_view, std::string_view> userPropertyChanged;  ///< Name and value.
  Signal<CurrencyChange> coinsChanged;
  Signal<CurrencyChange> gemsChanged;
  Signal<int> boostUsed;  ///< The boost's number.
  Signal<std::string_view> tutorialCompleted;
  /// For the social platform's app events: the name and its one parameter.
  Signal<std::string_view, int> appEvent;

  // For the ad facade, the connectivity monitor and the audio manager.
  Signal<std::string_view> interstitialDue;  ///< The placement.
  /// Set with `{this, Lifetime()}`. Without it the game counts as offline.
  Ref<Connectivity> connectivity;
  /// Whether sound is on, each time that audio is restored.
  Signal<bool> soundRestored;

  // For the map and the popups.
  Signal<> balancesChanged;  ///< The currency bars show the new balances.
  Signal<> rewardPaid;       ///< The map's top bar counts to the new balances.
  /// Before a daily task counts: a day of tasks that ended while the player stayed in the game
  /// rolls over first, so that the morning counts for the morning's tasks.
  Signal<> dailyTaskScoring;
  /// A task counted, was claimed or rolled over: the side menu checks its notice.
  Signal<> dailyTasksChanged;
  Signal<> noInternetPopupDue;
  /// A popup over the map closed on what may have moved the player on: the level map reads its
  /// keys again and glides to where the road goes on.
  Signal<> levelMapRefresh;
  /// A popup with music of its own opens (true) or closes (false): the map's ambience holds.
  Signal<bool> mapAmbienceHeld;
  /// A cover has begun to load the next scene: what outlives scenes binds to it once it is in.
  Signal<> sceneLoadBegun;
  /// The daily tasks' screen, from its making until it is gone: a shop over it closes without
  /// bringing the map's bars back, and the gem suggestion over it does not lead on to the shop.
  Life dailyTasksScreen;
  /// Set with `{this, Lifetime()}` while the daily bonus panel is enabled.
  Ref<BonusPanel> bonusPanel;
  /// Set with `{this, Lifetime()}` by the level map as it is enabled.
  Ref<LevelMap> levelMap;
  /// The map's own notice of a tap made offline has opened: the hand at the world chooser goes.
  Signal<> mapOfflineNoticeShown;
  /// Set with `{this, Lifetime()}` while the hub of the map or of a resort shows.
  Ref<MapHub> mapHub;
  /// Infinite hearts were granted: the map's top bar shows them.
  Signal<> infiniteHeartsGranted;
  /// The map came up for a player whom the server knows: the mail button counts the mail.
  Signal<> mailCountDue;

  // For the level.
  /// Set with `{this, Lifetime()}` while a level shows.
  Ref<LevelExit> levelExit;
  /// Set with `{this, Lifetime()}` while the card of the next stage is open on the map.
  Ref<LevelScreenOpen> levelScreen;
  /// For each of `LstCustomerCreate`: freeze its animation (true) or let it go on (false).
  Signal<CustomerObject&, bool> customerPaused;
  /// For each of `LstCustomerCreate`: deactivate it.
  Signal<CustomerObject&> customerCleared;
  /// Every active cooking clock takes the fast cook time.
  Signal<> fastCookingApplied;
  Signal<> levelTutorialDue;
  /// The cover over a level's start has gone: the kitchen opens and the guests come.
  Signal<> gameplayDue;
  Signal<> conditionTutorialDue;

  // For the start.
  /// Set with `{this, Lifetime()}` by the online side. Without it a save begun anew starts as a
  /// new player's does.
  Ref<DeviceAccount> deviceAccount;

  // For the team screens.
  /// Set with `{this, Lifetime()}` by the team's channel. Without it the team is out of reach.
  Ref<TeamLink> teamLink;
  /// The player goes to the team screens with a profile that the server has not taken yet: the
  /// stored name and picture go to it first.
  Signal<> profileDue;
};

inline CoreSignals& Signals() { return PerRun<CoreSignals>(); }

}  // namespace game
