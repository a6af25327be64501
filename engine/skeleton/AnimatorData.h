#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationSet.h"

namespace engine {

/// A file of content/animators.
struct AnimatorData {
  /// Throws `ContentError`.
  explicit AnimatorData(const XmlElement& root);

  std::vector<std::string> nodes;  ///< The path of each target; "." is the animator's own node.
  AnimationSet animations;

 private:
  std::vector<int> NodesOf(const XmlElement& key);
};

/// For attributes. Throws on an unknown name.
void Parse(std::string_view name, std::shared_ptr<const AnimatorData>& data);

}  // namespace engine
