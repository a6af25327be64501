/*
 * Turns the children of a scene node into a tween: the mover is placed on the first, and the
 * others become the points that it travels through.
 */
#include "game/ui/effects/ScenePath.h"

#include "engine/scene/Scenes.h"

namespace game {

TweenHandle FollowScenePath(Component& mover, std::string_view path, float seconds,
                            const Node* end) {
  const Node* line = Scenes::Find(path);
  // A lone child would be a start with nowhere to go, and would leave `points` empty for back()
  // below.
  if (!line || line->ChildCount() < 2) throw BadValue{path, "the name of a path in the scene"};

  mover.GetNode().SetWorldPosition(line->Child(0).WorldPosition());
  std::vector<Vec2> points;
  for (int i = 1; i < line->ChildCount(); ++i) points.push_back(line->Child(i).WorldPosition());
  if (end) points.back() = end->WorldPosition();
  return mover.Tween().PathWorld(std::move(points), seconds, true);
}

}  // namespace game
