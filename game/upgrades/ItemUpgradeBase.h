#pragma once

#include "game/core/Engine.h"
#include "game/upgrades/UpgradeOffer.h"

namespace engine {
class Button;
class Image;
class Label;
class Skeleton;
}  // namespace engine

namespace game {

/// One item's card on the upgrade screen, in any restaurant. Its node is named "item" + its id.
class ItemUpgradeBase final : public Component {
 public:
  /// Draws it as locked, for sale or full.
  void OnSetItemData(const UpgradeOffer& shown);
  /// Opens its details.
  void OnClickUpgradeButton();
  /// Celebrates the level that has just been bought.
  void OnUpgradeSuccess();

  const UpgradeOffer& Offer() const { return offer; }
  int Id() const { return offer.entry->item.id; }

  Bound<Node> objUnlockItem{this, "objUnlockItem"};  ///< Its picture, which tutorials point at.
  Bound<Node> ObjRecomemend{this, "ObjRecomemend"};

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowLevel();
  void UnboxIfNew();
  Routine playUnbox();
  Routine OnPlayEffect();

  Bound<Skeleton> ObjLockItem{this, "ObjLockItem"};
  Bound<Image> imgItem{this, "imgItem"};
  Bound<Image> imgButton{this, "imgButton"};
  BoundList<Image> imgStar{this, "imgStar"};
  Bound<Node> ObjPrice{this, "ObjPrice"};
  Bound<Node> ObjMax{this, "ObjMax"};
  Bound<Node> ObjStar{this, "ObjStar"};
  Bound<Label> txtPrice{this, "txtPrice"};
  Bound<Label> txtUnlock{this, "txtUnlock"};
  Bound<Node> _spineEffect{this, "_spineEffect"};
  Handler onClick{this, "OnClickUpgradeButton", &ItemUpgradeBase::OnClickUpgradeButton};

  UpgradeOffer offer;
};

}  // namespace game
