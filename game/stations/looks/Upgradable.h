#pragma once

#include <string>
#include <vector>

#include "game/core/Engine.h"

// What an item's upgrade level changes in a restaurant's template. Items are given by their number
// in the restaurant's upgrade table.

namespace game {

/// Gives the image on its node the sprite of a `Look` pattern:
///   <Image component="UpgradeLook" items="5" look="Donut/Up#/socola"/>
class UpgradeLook final : public Component {
 public:
  void Describe(Attributes& attributes) override;

 private:
  void OnEnabled() override;

  std::vector<int> items;
  std::string look;
};

/// Keeps its node only at some levels of an item, and can place it by level:
///   <Node component="UpgradeSlot" item="1" levels="2 3" places="228 60, 224 35">
class UpgradeSlot final : public Component {
 public:
  void Describe(Attributes& attributes) override;
  int Item() const { return item; }

 private:
  void OnEnabled() override;

  int item = 0;
  std::vector<int> levels;
  std::vector<Vec2> places;  ///< One for each of `levels`.
};

/// Stands on a place that a later level of an item fills, so that the player sees a place to buy
/// rather than a bare mat or an empty ring. It goes once the item reaches `from`:
///   <Use template="Prefab/Restaurant/Cover" item="2" from="3" at="331 -292"/>
class UpgradeCover final : public Component {
 public:
  void Describe(Attributes& attributes) override;

 private:
  void OnEnabled() override;

  int item = 0;
  int from = 2;  ///< The first upgrade is the first that can bring a place.
};

/// Where an upgrade is celebrated in the first level after it was bought:
///   <UpgradeEffect item="9" levels="2"/>
class UpgradeEffect final : public Component {
 public:
  /// Plays all in the restaurant that are in view and due. An item out of view loses its turn.
  static void ShowDue(Node& restaurant);

  void Describe(Attributes& attributes) override;

 private:
  int item = 0;
  std::vector<int> levels{1, 2, 3};
};

}  // namespace game
