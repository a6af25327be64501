#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Xml.h"
#include "engine/skeleton/Animation.h"

namespace engine {

/// The `<Animation>` elements of a skeleton or an animator, and the sprites that they show.
class AnimationSet {
 public:
  /// The indices of the bones or nodes that a `<Key>` acts on.
  using Targets = std::function<std::vector<int>(const XmlElement& key)>;

  /// `root` gives the folder of short sprite names and the usual length of a fade.
  explicit AnimationSet(const XmlElement& root);

  /// Throws `ContentError`.
  void Read(const XmlElement& element, const Targets& targets);
  /// The value of `Property::Sprite` that shows a sprite. "none" shows nothing, and so does a
  /// missing sprite whose name ends in "?". Throws `BadValue` on any other missing one.
  float SpriteIndex(std::string_view name);

  const Animation* Find(std::string_view name) const;
  const std::vector<Animation>& All() const { return animations; }
  const SpritePtr& SpriteAt(float index) const { return sprites[static_cast<size_t>(index)]; }

 private:
  void Inherit(Animation& animation, const XmlElement& element) const;
  void ReadKey(Animation& animation, const XmlElement& key, const std::vector<int>& targets);
  float ReadValue(std::string_view text, Property property);

  std::string folder;
  float fade;
  std::vector<Animation> animations;
  std::vector<SpritePtr> sprites{nullptr};
};

}  // namespace engine
