#pragma once

#include <string>

#include "engine/input/PointerTarget.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/Engine.h"

namespace engine {
class Image;
class Particles;
}  // namespace engine

namespace game {

struct DecorationOption;
struct ProcessMission;
struct MisionData;

/// How an object arrives once built.
enum class TypeAnimDeco { UpToDownScaleY, None };

/// The part of an object that a finger can hold: the outline of its picture, only once it is built.
class DecorationTouch final : public PointerTarget {
 public:
  bool Covers(Vec2 local) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// A drag is the camera's, and ends the press.
  bool WantsDrag(Vec2) const override { return false; }

  bool enabled = true;
};

/// One decoration object of a resort: its picture for the look it shows, its build, its looks and
/// the long press that opens the look picker for it.
class itemDecorate final : public Component {
 public:
  void UpdateUI();
  void LoadSpriteAtlas(bool isLoadSprite);
  void SetSprite();
  /// Lets fingers reach the object only once it is built.
  void SetactiveCollider();
  void ReApplycolider();
  void SetOption(const DecorationOption& choice);
  void Backmap();
  void OnEffectBuild();
  void OnEffectSpecial();
  void AnimBuild();

  /// The press that `DecorationTouch` reports.
  void PressDown(Vec2 world);
  void PressUp();

  void Describe(Attributes& attributes) override;

  int ID = 0;
  int option = 0;  ///< The look shown, 1 to 3; 0 before one is chosen.
  std::string NameSprite;
  int bundlepack = 1;
  float pressTime = 0;
  bool Selecting = false;  ///< The look picker is open for it.
  bool isEffectColor = false;
  bool EffectScale = true;
  TypeAnimDeco typeAnimDeco = TypeAnimDeco::UpToDownScaleY;
  bool animbuild = true;
  bool EffectBuild = true;
  bool EffectSpecial = false;
  bool hasAtlas = false;  ///< Its pictures are at hand.

  Bound<Image> spriterenderer{this, "spriterenderer"};
  MaybeBound<DecorationTouch> touchArea{this, "touchArea"};
  BoundList<Particles> lstEffectbuild{this, "lstEffectbuild"};
  BoundList<Particles> lstEffectSpecial{this, "lstEffectSpecial"};

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void Update() override;

  Routine AtlasRoutine();
  Routine PictureRoutine();
  Routine Squash();
  bool IsPickerOpenForIt() const;
  Routine EffectColor();
  Routine EffectAnimScale();
  void RestartPulse();
  void Record(int look);
  void BuildWithCards(const MisionData& row, int look);
  void BuildWithGems(const MisionData& row, int look);
  void ChangeLook(const MisionData& row, int look);
  void OpenPicker();
  ProcessMission* Entry() const;
  const MisionData* Row() const;

  Vec2 restPosition{0};
  bool isPressed = false;  ///< A finger rests on it.
  Time::Deadline pressDeadline;
  TweenHandle tcolor, tscale1, tscale2;
};

}  // namespace game
