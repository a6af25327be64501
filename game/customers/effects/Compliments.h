#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "game/core/Engine.h"

namespace engine {
class Image;
class Skeleton;
}  // namespace engine

namespace game {

class TextStyle;

/// A word of praise over a smiling face, which hides itself again.
class PlayYummy final : public Component {
 public:
  void PlayAnim();
  void HideObject() { SetActive(false); }

 private:
  Bound<TextStyle> word{this, "word"};
  Bound<Skeleton> ObjSmile{this, "ObjSmile"};
  Handler onPlay{this, "PlayAnim", &PlayYummy::PlayAnim};
};

/// One of a few happy faces, floating up and away.
class ExpressionsController final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("LstSprHappy", LstSprHappy); }

 private:
  void OnStarted() override;

  Bound<Image> ExpressImage{this, "ExpressImage"};
  std::vector<SpritePtr> LstSprHappy;
};

}  // namespace game
