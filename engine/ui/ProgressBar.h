#pragma once

#include "engine/scene/Bound.h"

namespace engine {

class Image;
class Label;

/// Shows a fraction with its `fill` image. A nine-sliced one grows across its parent and so keeps
/// its round ends; any other is uncovered in its own fill mode.
class ProgressBar final : public Component {
 public:
  float Value() const { return value; }
  /// From 0 to 1. At once when `seconds` is 0.
  void SetValue(float fraction, float seconds = 0);
  /// Also writes "3/10" into its `caption`, if it has one.
  void SetCount(int done, int total, float seconds = 0);

  void Describe(Attributes& attributes) override { attributes.Add("value", value); }

 private:
  void OnLoaded() override { Show(value); }
  void Show(float fraction);

  Bound<Image> fill{this, "fill"};
  MaybeBound<Label> caption{this, "caption"};
  float value = 0;
  float shown = 0;
  TweenHandle growth;
};

}  // namespace engine
