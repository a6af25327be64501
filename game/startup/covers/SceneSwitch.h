#pragma once

#include <string>

#include "engine/scene/Scenes.h"
#include "engine/text/Phrase.h"

namespace game {

// What the loading covers share.

inline constexpr int kDecorationScene1 = 3;
inline constexpr int kDecorationScene2 = 5;

constexpr bool IsDecorationScene(int scene) {
  return scene == kDecorationScene1 || scene == kDecorationScene2;
}

/// "Loading 42%", for a bar that is so full, in whatever language is current.
engine::Phrase LoadingText(float fill);

/// Starts loading a scene, with the bundle open that it is built from.
std::shared_ptr<engine::SceneLoad> BeginSceneLoad(int idScene, bool allowActivation);

/// Raises the season pass's notice for the next scene if a reached tier has an unclaimed reward.
void LoadStatusRewardSSP();

}  // namespace game
