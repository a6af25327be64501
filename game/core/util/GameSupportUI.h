#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Signal.h"
#include "engine/tween/Tween.h"
#include "game/core/Engine.h"

namespace engine {
class Graphic;
class Label;
class PointerTrigger;
}  // namespace engine

/// The timings, scales and small helpers that screens share.
namespace game::GameSupportUI {

// In seconds.
inline constexpr float timeStart = 0.5f, timeStart2 = 0.2f;
inline constexpr float timeClose = 0.1f;
inline constexpr float timeFade = 0.4f;

inline constexpr Vec2 realScale{1};
inline constexpr Vec2 startScale{1.02f};
inline constexpr Vec2 endScale{0.7f};

inline constexpr float fadeAmount = 0.87f, fadeAmount0 = 0;

// How dark a popup's backdrop gets, and how long it takes.
inline constexpr float valueAlphaBlack = 0.87f;
inline constexpr float timeChangeAlphaBlack = 0.5f;

void OnSetAlphaImage(Graphic& image, float alpha);

bool OnCheckIPADDevice();
void OnLogEvent(std::string_view eventName, int data);

/// Counts the label through the numbers between two texts, even while the game is paused.
TweenHandle OnPlayCountEffect(int countFrom, int countTo, float timeCount, Label& txtCount,
                              std::string strLeft = {}, std::string strRight = {},
                              Action callBack = {});

/// Gives the trigger its click action, unless it has one.
void OnInitButton(PointerTrigger& trigger, Action callBack);

}  // namespace game::GameSupportUI
