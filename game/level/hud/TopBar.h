#pragma once

#include <string>
#include <string_view>

#include "game/core/Engine.h"
#include "game/core/Enums.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Image;
class ProgressBar;
}  // namespace engine

namespace game {

class ServeCombo;
class ShopSign;
class TextStyle;

/// The level's head-up display: its limit, goal and condition, the combo and the pause button. It
/// lays itself out from the chosen stage when it is enabled. The template is "Prefabs/TopBar".
class TopBar final : public Component {
 public:
  /// Absent outside a level.
  static inline Ref<TopBar> instance;

  void RefreshUI();

  /// Shows the seconds left. The alarm starts at 10 and the closed sign drops at 0.
  void ConvertIntToTime(int time);
  /// Stills the clock icon, when more time has been bought.
  void StopAlarm();
  /// Both drop the closed sign (true), or turn it to "Open" and lift it (false).
  void ShowTimeUp(bool isActive);
  void ShowCloseCus(bool isActive) { ShowTimeUp(isActive); }
  void showTimeCusLevel();

  /// The stage's condition is broken: its icon comes forward, captioned by `NoteIsfinish`.
  void RotateIfinish();
  void PauseGame();

  /// One dish served. The celebration is placed from the customer's feet, in canvas units.
  void UpdateClockCombo(Node& customer, bool isChair = false);
  void UseBoost11();
  /// The celebration of the highest combo, which stands still during its tutorial. May be absent.
  Ref<Animator> ObjSkeletonAnim8() const;

  LEVEL_TYPE levelType = LEVEL_TYPE::NONE;
  bool under5s = false;           ///< The alarm of the last ten seconds has started.
  bool isTypeLevelTimes = false;  ///< The limit is in seconds.
  int totalTime = 0;
  TweenHandle tween;  ///< The growth of the broken condition's icon.

  Bound<TextStyle> txtCUS_NUM{this, "txtCUS_NUM"};  ///< The customers or the seconds left.
  Bound<TextStyle> txtCoins{this, "txtCoins"};      ///< "12/100", whatever the goal counts.
  Bound<TextStyle> NoteIsfinish{this, "NoteIsfinish"};
  Bound<AudioSource> soundStartLevel{this, "soundStartLevel"};

  // The goal banner hides these three, and its events bring them back.
  Bound<Image> IconTypeLevel{this, "IconTypeLevel"};  ///< The limit's.
  Bound<Image> iconCoins{this, "iconCoins"};          ///< The goal's.
  Bound<Image> iconFinish{this, "iconFinish"};        ///< The condition's.

  // Where flights end, and two sparkles there that hide themselves again.
  Bound<Node> posEffect{this, "posEffect"};
  Bound<Node> animCoin{this, "animCoin"};
  Bound<Node> animEffect{this, "animEffect"};

  // Badges, hidden until their boost or event applies.
  Bound<Node> noFire{this, "noFire"};
  Bound<Node> x2Coin{this, "x2Coin"};
  Bound<Node> EventIcon{this, "EventIcon"};
  Bound<TextStyle> txtNumCusEvent{this, "txtNumCusEvent"};

  // What tutorials point at.
  Bound<Node> objLevelType{this, "objLevelType"};
  Bound<Node> objGoal{this, "objGoal"};
  Bound<Node> objLevelCondition{this, "objLevelCondition"};
  Bound<Node> objCombo{this, "objCombo"};

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;

  void ShowLimit();
  void ShowGoal();
  void ShowCondition();
  void ShowInfo(Node& anchor, std::string_view term);

  void AnimationTarget(int amount);
  void AddToShownGoal(int amount);
  void showNumLike(int index);
  Routine HidenumLike();
  Routine PulseIcon(Ref<Image> icon);
  Routine AlertCondition();
  void RotateIfinishNomal();

  Bound<Image> imgBg{this, "imgBg"};
  Bound<Image> imgNumLike{this, "imgNumLike"};
  Bound<ProgressBar> progressBar{this, "progressBar"};
  Bound<ShopSign> ObjClose{this, "ObjClose"};
  Bound<ServeCombo> combo{this, "objCombo"};
  Bound<Node> ButtonPause{this, "ButtonPause"};
  Bound<Node> BlackBG{this, "BlackBG"};

  Handler onPause{this, "PauseGame", &TopBar::PauseGame};
  Handler onError{this, "RotateIfinishNomal", &TopBar::RotateIfinishNomal};
  Handler onLimitInfo{this, "LimitInfo", [this] { ShowInfo(*objLevelType, limitTip); }};
  Handler onGoalInfo{this, "GoalInfo", [this] { ShowInfo(*objGoal, goalTip); }};
  Handler onConditionInfo{this, "ConditionInfo",
                          [this] { ShowInfo(*objLevelCondition, conditionTip); }};
  Handler onNoBurnInfo{this, "NoBurnInfo", [this] { ShowInfo(*noFire, "InfoNoBurn"); }};
  Handler onDoubleInfo{this, "DoubleInfo", [this] { ShowInfo(*x2Coin, "InfoX2"); }};
  Handler onEventInfo{this, "EventInfo", [this] { ShowInfo(*EventIcon, "EventInfo"); }};

  std::string_view limitTip;
  std::string_view goalTip;
  std::string_view conditionTip;
  int shownGoal = 0;  ///< What has flown in; the level's counters run ahead of it.
  bool firstShow = false;
  RoutineHandle likeFade;
  RoutineHandle alert;
};

}  // namespace game
