#pragma once

#include <optional>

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
/// Half a name reads as another word, or as none. The map rests where names are whole if it can,
/// but the road comes first, and where the view's edge still cuts the name's plate once the map
/// has come to rest, the plate glides along its row to lie whole just inside the view, still
/// beside its building, whose part in view it names. As soon as the map moves again it glides
/// back over its building, so that a name never travels with the map away from what it names.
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

 private:
  void LateUpdate() override;
  void OnDisabled() override;
  /// How far the plate must move along its row to lie whole in the view: 0 unless its edge cuts it.
  float ShiftIntoView(const Node& view) const;
  bool IsOpen() const;
  void Click();
  void Download();

  Bound<SitePicture> picture{this, "picture"};
  Bound<Label> txtName{this, "txtName"};
  Bound<Node> plate{this, "plate"};
  Bound<Node> padlock{this, "padlock"};
  Bound<Node> downloadHand{this, "downloadHand"};
  Bound<Node> gift{this, "gift"};
  Bound<Node> btnDownload{this, "btnDownload"};
  Handler onClick{this, "Click", &MapSite::Click};
  Handler onDownload{this, "Download", &MapSite::Download};
  SitePlan plan;
  int level = 0;
  float plateHome = 0;             ///< The plate's `position.x` over its building.
  float nameShift = 0;             ///< How far the plate stands from there now.
  std::optional<Vec2> lastOffset;  ///< The map's scroll in the last frame.
};

}  // namespace game
