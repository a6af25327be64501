#pragma once

#include <vector>

#include "game/core/Engine.h"

namespace game {

/// The walk grid as a graph. Nodes go by their numbers on the grid.
class Graph {
 public:
  /// A blocked node can be entered but not left.
  explicit Graph(const std::vector<int>& blocked = {});

  const std::vector<int>& LstAdjacentNode(int node) const { return neighbours.at(node); }
  int Size() const { return static_cast<int>(neighbours.size()); }

 private:
  std::vector<std::vector<int>> neighbours;
};

/// Finds a path a step at a time. It explores at random, so the path wanders.
class Search {
 public:
  explicit Search(const Graph& graph) : graph{graph} {}

  void Start(int start, int goal);
  /// Call it until `finished`.
  void Step();

  std::vector<int> path;  ///< From the start to the goal; empty if there is no way.
  bool finished = false;

 private:
  static constexpr int kUnseen = -2, kNoParent = -1;

  const Graph& graph;
  std::vector<int> parents;
  std::vector<int> reachable;
  int goalNode = 0;
};

}  // namespace game
