#pragma once

#include "game/startup/download/MapDownloadSites.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// One world's card in the chooser.
class ItemSeparateWorld final : public Component {
 public:
  void Refresh();
  void Describe(Attributes& attributes) override { attributes.Add("world", world); }

 private:
  bool IsOpen() const;
  void Enter();

  Bound<Image> postcard{this, "postcard"};
  Bound<Label> txtKeys{this, "txtKeys"};
  Bound<Node> btnEnter{this, "btnEnter"};
  Bound<Label> txtEnter{this, "txtEnter"};
  Bound<Node> locked{this, "locked"};
  Bound<Label> txtLocked{this, "txtLocked"};
  Handler onEnter{this, "Enter", &ItemSeparateWorld::Enter};
  int world = 1;
};

/// The world chooser.
class WorldMap final : public PopupBase, public WorldDownloads {
 public:
  static inline Ref<WorldMap> Instance;

  /// Makes each card offer what it now can: its world, or that world's download.
  void SetTextDownload() override;
  void Close() override { Hide(); }

 private:
  void OnCreated() override;

  BoundList<ItemSeparateWorld> cards{this, "cards"};
};

}  // namespace game
