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
inline constexpr float timeLoadFade = 2, timeLoadFill = 2;
inline constexpr float timeStart = 0.5f, timeStart1 = 0.13f, timeStart2 = 0.2f, timeStart3 = 0.3f,
                       timeStart005 = 0.05f, timeStart15 = 0.15f;
inline constexpr float timeClose = 0.1f, timeClose15 = 0.15f, timeClose3 = 0.33f;
inline constexpr float timeFade = 0.4f, timeFade1 = 1;

inline constexpr Vec2 realScale{1}, realScale2{0.8f}, zezoScale{0};
inline constexpr Vec2 startScale{1.02f}, startScale085{0.85f}, startScale11{1.1f},
    startScale12{1.2f}, startScale1101{1, 1.01f}, startScale10797{1.08f, 0.97f};
inline constexpr Vec2 endScale{0.7f}, endScale09{0.9f}, endScale095{0.95f};

inline constexpr float fadeAmount = 0.87f, fadeAmount0 = 0, fadeAmount1 = 1, fadeAmount2 = 0.75f,
                       fadeAmount3 = 0.5f;

// How dark a popup's backdrop gets, and how long it takes.
inline constexpr float valueAlphaBlack = 0.87f;
inline constexpr float timeChangeAlphaBlack = 0.5f;

void OnSetAlphaImage(Graphic& image, float alpha);
void OnSetAlphaText(Graphic& text, float alpha);

bool OnCheckIPADDevice();
bool OnGetNetworkStatus();
void OnLogEvent(std::string_view eventName, int data);

/// Counts the label through the numbers between two texts, even while the game is paused.
TweenHandle OnPlayCountEffect(int countFrom, int countTo, float timeCount, Label& txtCount,
                              std::string strLeft = {}, std::string strRight = {},
                              Action callBack = {});

/// Gives the trigger its click action, unless it has one.
void OnInitButton(PointerTrigger& trigger, Action callBack);

}  // namespace game::GameSupportUI
