#pragma once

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
class MapSite final : public Component {
 public:
  void Build(const SitePlan& site, int firstLevel);
  void Refresh();
  Routine Unveil();

  const SitePlan& Plan() const { return plan; }
  int Level() const { return level; }
  Node& DownloadButton() const { return *btnDownload; }
  /// The plaque that carries the site's name.
  const Node& NamePlate() const;

 private:
  bool IsOpen() const;
  void Click();
  void Download();

  Bound<SitePicture> picture{this, "picture"};
  Bound<Label> txtName{this, "txtName"};
  Bound<Node> padlock{this, "padlock"};
  Bound<Node> downloadHand{this, "downloadHand"};
  Bound<Node> gift{this, "gift"};
  Bound<Node> btnDownload{this, "btnDownload"};
  Handler onClick{this, "Click", &MapSite::Click};
  Handler onDownload{this, "Download", &MapSite::Download};
  SitePlan plan;
  int level = 0;
};

}  // namespace game
