#pragma once

#include <optional>
#include <vector>

#include "game/map/town/Town.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// A restaurant's or a landmark's picture, with whatever turns on it.
class SitePicture final : public Component {
 public:
  void Show(const SitePlan& plan);
  void SetTint(Color tint);

 private:
  void Update() override;

  Bound<Image> building{this, "building"};
  Bound<Image> turning{this, "turning"};
};

/// A restaurant or a landmark on the map. It stands in shadow until its gate is opened.
///
/// Half a name reads as another word, or as none, and a name over a level or a gate hides what
/// she taps. The map rests where names are whole if it can, but the road comes first. Once the map
/// has come to rest, a plate that the view's edge would cut, or that would lie on something else
/// the map shows, glides to the nearest place beside its building where it lies whole in the view
/// and clear (`NameRoom`); where there is none, it fades until the map moves. As soon as the map
/// moves again it glides back over its building, so that a name never travels with the map away
/// from what it names.
class MapSite final : public Component {
 public:
  void Build(const SitePlan& site, int firstLevel);
  void Refresh();
  Routine Unveil();

  const SitePlan& Plan() const { return plan; }
  int Level() const { return level; }
  Node& DownloadButton() const { return *btnDownload; }
  /// The plaque that carries the site's name, where it is shown now.
  const Node& NamePlate() const { return *plate; }
  /// Where the plaque stands over its building, in world space, wherever it is shown now.
  Rect NamePlateAtHome() const;
  /// Where the plaque goes while the map rests, in world space, or nothing while it is faded.
  std::optional<Rect> NamePlateAtRest() const;
  /// What shows over its building besides its name, in world space: its lock, its gift, its
  /// download button.
  std::vector<Rect> Marks() const;

 private:
  /// Where the plate stands while the map rests, from its place over its building.
  struct Rest {
    Vec2 by{0};
    bool isShown = true;
  };

  void LateUpdate() override;
  void OnDisabled() override;
  Rest PlaceAtRest(const Node& view) const;
  bool IsOpen() const;
  void Click();
  void Download();

  Bound<Node> btnSite{this, "btnSite"};
  Bound<SitePicture> picture{this, "picture"};
  Bound<Label> txtName{this, "txtName"};
  Bound<Node> plate{this, "plate"};
  Bound<Node> padlock{this, "padlock"};
  Bound<Node> downloadHand{this, "downloadHand"};
  Bound<Node> gift{this, "gift"};
  Bound<Node> giftBox{this, "giftBox"};  ///< Its glow is soft: a name may lie over that.
  Bound<Node> btnDownload{this, "btnDownload"};
  Handler onClick{this, "Click", &MapSite::Click};
  Handler onDownload{this, "Download", &MapSite::Download};
  SitePlan plan;
  int level = 0;
  Vec2 plateHome{0};               ///< The plate's `position` over its building.
  Vec2 nameShift{0};               ///< How far the plate stands from there now.
  std::optional<Rest> rest;        ///< While the map rests.
  float sinceLooked = 0;           ///< Real seconds since the rest was last looked for.
  std::optional<Vec2> lastOffset;  ///< The map's scroll in the last frame.
};

}  // namespace game
