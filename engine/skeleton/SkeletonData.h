#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationSet.h"

namespace engine {

/// The bones and animations of a skeleton in one skin.
struct Rig {
  struct Bone {
    std::string name;
    int parent = -1;
    bool additive = false;
  };

  /// Takes the expanded root. Throws `ContentError`.
  explicit Rig(const XmlElement& root);

  std::vector<Bone> bones;  ///< Parents first.
  std::vector<Pose> rest;   ///< One for each bone.
  AnimationSet animations;

 private:
  void ReadBone(const XmlElement& element, int parent);
  std::vector<int> BonesOf(const XmlElement& key) const;
};

/// A file of content/skeletons. A skin is a set of variables with which the file is expanded, so it
/// can change anything: sprites, colours, proportions, even which bones there are.
class SkeletonData {
 public:
  /// By name, as in "people/customer". Null, and a problem, if it is missing or broken.
  static std::shared_ptr<const SkeletonData> Load(std::string_view name);

  explicit SkeletonData(XmlElement root);

  /// A skeleton without skins has one, whose name is empty.
  std::vector<std::string> SkinNames() const;
  bool HasSkin(std::string_view name) const;
  /// That of the first skin if there is no such skin. Built on first use; throws `ContentError`.
  std::shared_ptr<const Rig> RigFor(std::string_view skin) const;

 private:
  struct Skin {
    std::string name;
    XmlVariables variables;
    mutable std::shared_ptr<const Rig> rig;
  };

  void AddSkin(const XmlElement& element);

  XmlElement root;
  std::vector<Skin> skins;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

/// For attributes. Throws on an unknown name; an empty one is no skeleton.
void Parse(std::string_view name, SkeletonDataPtr& data);

}  // namespace engine
