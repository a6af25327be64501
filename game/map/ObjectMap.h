#pragma once

#include <functional>
#include <vector>

#include "game/core/Engine.h"
#include "game/startup/download/MapDownloadSites.h"

namespace engine {
class AudioSource;
}

namespace game {

class MapSite;
struct SitePlan;

/// What stands beside the road: restaurants, landmarks, gift markers and the way to the next world.
class ObjectMap final : public Component, public MapDownloadSites {
 public:
  static inline Ref<ObjectMap> Instance;

  /// `level` is the first level of the site's district, and `district` that district's node.
  void AddSite(const SitePlan& plan, int level, Node& district);
  /// Once the levels stand: puts the gift markers on theirs and the road's end into `district`.
  void Furnish(Node& district, Vec2 roadEnd);
  void Refresh();

  /// Counted from 1. Null for a level that this world lacks.
  Node* GetLevelOnMap(int indexLevel) const;
  /// The site of the group that starts at this level.
  Ref<MapSite> SiteAt(int level) const;
  Ref<MapSite> SiteOf(int idRes) const;

  /// Opens the restaurant's upgrades. A locked one tells of itself instead, and for one that is not
  /// downloaded the map scrolls to its button.
  void OnClickUpgradeRes(int idRes, bool initFromIconMap = false);
  /// `then` runs once the restaurant is downloaded.
  void DownloadRes(int idRes, std::function<void()> then = {});

  void HideNewWorldHand() override;
  void SetActiveAnimhandNewWord() override;
  void ShowDownloadButton(int idRes, bool isShown) override;

  /// The tutorials' gifts. World 1: boosts 1, 5, 6, 3 and 10, then infinite hearts. World 2: boosts
  /// 4 and 11.
  std::vector<Ref<Node>> ClonesTut;
  Ref<Node> endOfRoad;
  Ref<Node> animHandNewWord;
  /// Of restaurants 5 to 7.
  BoundList<Node> lstDownloadBtn{this, "lstDownloadBtn"};
  MaybeBound<AudioSource> audioSource{this, "audioSource"};

 private:
  void OnCreated() override;
  void ClickNextWorld();

  Handler onNextWorld{this, "ClickNextWorld", &ObjectMap::ClickNextWorld};
  std::vector<Ref<MapSite>> sites;
};

}  // namespace game
