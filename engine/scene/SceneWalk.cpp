/*
 * Flattens the scene tree into entries sorted by layer, order and tree position. A visited node
 * combines its parent's transform, clip, opacity and input state with its own and passes the
 * result down.
 */
#include "engine/scene/SceneWalk.h"

#include <tuple>

#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"

namespace engine {

const std::vector<SceneWalk::Entry>& SceneWalk::Run(Filter wanted) {
  filter = wanted;
  entries.clear();
  const Entry top{nullptr, Camera::ToScreen(), Screen::Viewport(), 1, true, Layer::Default, 0, 0};
  for (Node* root : Scenes::World().children) Visit(*root, top);

  const auto depth = [](const Entry& e) { return std::tuple{e.layer, e.order, e.sequence}; };
  // Sequence numbers of listed entries are unique, so the unstable sort has no ties to shuffle.
  if (!std::ranges::is_sorted(entries, {}, depth)) std::ranges::sort(entries, {}, depth);
  return entries;
}

void SceneWalk::Visit(Node& node, const Entry& above) {
  if (!node.activeSelf || node.scale.x == 0 || node.scale.y == 0) return;
  if (filter == Filter::Drawn && node.opacity <= 0) return;

  // Under a parent of order 5, a node that sets just a layer gets order 0, and one that sets
  // neither keeps 5.
  Entry entry{.node = &node,
              .toScreen = above.toScreen * node.ToParent(),
              .clip = above.clip,
              .opacity = above.opacity * node.opacity,
              .takesInput = above.takesInput && node.takesInput,
              .layer = node.layer.value_or(above.layer),
              .order = node.order.value_or(node.layer ? 0 : above.order),
              .sequence = static_cast<int>(entries.size())};
  if (node.escapesClip) entry.clip = Screen::Viewport();
  if (node.clip) entry.clip = entry.clip.Intersection(entry.toScreen.Bounds(node.LocalRect()));
  // Cuts off the whole subtree, including nodes below that escape clips.
  if (entry.clip.IsEmpty()) return;

  if (filter == Filter::All || !node.graphics.empty()) entries.push_back(entry);
  for (Node* child : node.children) Visit(*child, entry);
}

}  // namespace engine
