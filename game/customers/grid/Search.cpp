/*
 * Builds the grid's links and searches them by expanding a random reachable node at each step.
 * Start must come before Step, and the Graph must outlive the Search, which keeps a reference to
 * it.
 */
#include "game/customers/grid/Search.h"

#include "game/core/WalkGrid.h"

namespace game {

using Common::sizeMapX;
using Common::sizeMapY;

Graph::Graph(const std::vector<int>& blocked) : neighbours(sizeMapX * sizeMapY) {
  for (int node = 0; node < Size(); ++node) {
    const int row = node / sizeMapX, column = node % sizeMapX;
    if (row < sizeMapY - 1) neighbours[node].push_back(node + sizeMapX);
    if (row > 0) neighbours[node].push_back(node - sizeMapX);
    if (column < sizeMapX - 1) neighbours[node].push_back(node + 1);
    if (column > 0) neighbours[node].push_back(node - 1);
  }
  // Only the node's own links go; its neighbours still lead to it, so a blocked node can be a
  // goal.
  for (const int node : blocked) neighbours.at(node).clear();
}

void Search::Start(int start, int goal) {
  parents.assign(graph.Size(), kUnseen);
  parents.at(start) = kNoParent;
  reachable = {start};
  goalNode = goal;
  path.clear();
  finished = false;
}

void Search::Step() {
  finished = finished || reachable.empty();
  if (finished) return;

  const auto chosen = reachable.begin() + Random::Range(0, static_cast<int>(reachable.size()));
  const int node = *chosen;
  reachable.erase(chosen);
  if (node == goalNode) {
    // Parents lead backwards, so each node goes in at the front: 7, 6, 1 becomes the path 1, 6, 7.
    for (int at = node; at != kNoParent; at = parents[at]) path.insert(path.begin(), at);
    finished = true;
    return;
  }
  for (const int next : graph.LstAdjacentNode(node)) {
    // A node joins once, under its first parent, so the search ends and the parents form no loop.
    if (parents[next] != kUnseen) continue;
    parents[next] = node;
    reachable.push_back(next);
  }
}

}  // namespace game
