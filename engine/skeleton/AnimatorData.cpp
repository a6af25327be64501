/*
 * Reads an animator's animations and numbers the node paths that their keys name. `AnimationSet`
 * calls back into `NodesOf` for each key, so `nodes` grows during reading, and its indices become
 * the targets of the channels.
 */
#include "engine/skeleton/AnimatorData.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Resources.h"

namespace engine {

AnimatorData::AnimatorData(const XmlElement& written) : animations{written} {
  const XmlElement root = ExpandXml(written);
  root.AllowOnly("folder");
  for (const XmlElement& child : root.children) {
    if (child.tag != "Animation") child.Fail("an animator holds only <Animation>");
    animations.Read(child, [this](const XmlElement& key) { return NodesOf(key); });
  }
  // A second pass, so that `next` may name an animation further down, which `base` may not.
  for (const XmlElement& child : root.children) {
    const std::string* next = child.Find("next");
    if (next && !animations.Find(*next)) child.Fail("there is no animation called " + *next);
  }
}

std::vector<int> AnimatorData::NodesOf(const XmlElement& key) {
  if (key.Find("bone")) key.Fail("an animator's keys name a node, not a bone");
  std::vector<int> found;
  for (const std::string& path : key.Get("node", std::vector<std::string>{"."})) {
    // An unknown path gets the current size as its index, which is where the next line puts it:
    // with only "." listed, "arm" gets 1.
    found.push_back(static_cast<int>(std::ranges::find(nodes, path) - nodes.begin()));
    if (found.back() == std::ssize(nodes)) nodes.push_back(path);
  }
  return found;
}

void Parse(std::string_view name, std::shared_ptr<const AnimatorData>& data) {
  data = Resources::Load<AnimatorData>(fmt::format("animators/{}.xml", name));
}

}  // namespace engine
