#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Engine.h"
#include "game/social/badges/TeamBadge.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class TextStyle;

/// One choice of a badge designer's pickers: a shape, an icon or a colour.
class BadgePickerItem : public Component {
 public:
  /// Numbers the item and shows its thumbnail.
  void Show(int n);
  void Select(bool selected);
  int Number() const { return number; }

 protected:
  virtual void ShowThumbnail() = 0;
  /// Tells the designer of the pick.
  virtual void Picked() = 0;

  Bound<Image> imgThumbnail{this, "imgThumbnail"};
  Bound<Node> objSelected{this, "objSelected"};
  int number = 0;

 private:
  void OnSelect();

  Handler onSelect{this, "OnSelect", &BadgePickerItem::OnSelect};
};

class SocialItemSelectBadgeBg final : public BadgePickerItem {
  void ShowThumbnail() override;
  void Picked() override;
};

class SocialItemSelectBadgeIcon final : public BadgePickerItem {
  void ShowThumbnail() override;
  void Picked() override;
};

class SocialItemSelectColor final : public BadgePickerItem {
  void ShowThumbnail() override;
  void Picked() override;
};

/// Where a team's founder or owner puts its badge together: a shape with a border and a core
/// colour, an icon over it that may take a colour of its own, or all of it thrown at random. OK
/// hands the badge to the form that opened it.
class DesignBadgeController final : public Component {
 public:
  /// Which colour the colour picker sets.
  enum ColourTarget { kBorder = 1, kCore = 2, kIcon = 3 };

  /// The designer that is open, if one is.
  static inline Ref<DesignBadgeController> instance;

  void SetTypeBadgeBg(int typeBg);
  void SetTypeBadgeIcon(int typeIcon);
  void SetTypeBadgeColor(int typeColor);

  void OnclickBtnClose();
  void OnclickBtnOk();
  void OnclickBtnDice();
  void OnclickBtnExternal() { ShowExternal(true); }
  void OnclickBtnInternal();
  void OnclickBtnBorder() { ShowBorder(true); }
  void OnclickBtnCore();
  /// Closes it; nothing is handed back.
  void Hide();

  BadgeParts Preview() const;
  /// The badge as the two-digit fields of background, icon, border, core and icon colour.
  std::string StrAvatarId() const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  /// The badge of the form that opened it, and the pickers that show it.
  void TakeFormsBadge();
  void BuildPickers();
  template <class Item>
  void Build(const Node& source, Node& content, std::vector<Ref<BadgePickerItem>>& items, int count,
             int selected, std::string_view kind);
  void Mark(std::vector<Ref<BadgePickerItem>>& items, int n);
  void ShowExternal(bool sound);
  void ShowBorder(bool sound);
  void ShowColourPicker();
  void Look(Button& tab, TextStyle* label, bool selected);

  Bound<Node> objSelectBg{this, "objSelectBg"};
  Bound<Node> objSelectIcon{this, "objSelectIcon"};
  Bound<Node> objSelectColor{this, "objSelectColor"};
  Bound<Node> prefabItemSelectBadgeBg{this, "prefabItemSelectBadgeBg"};
  Bound<Node> prefabItemSelectBadgeIcon{this, "prefabItemSelectBadgeIcon"};
  Bound<Node> prefabItemSelectBadgeColor{this, "prefabItemSelectBadgeColor"};
  Bound<Node> objContentSelectBg{this, "objContentSelectBg"};
  Bound<Node> objContentSelectIcon{this, "objContentSelectIcon"};
  Bound<Node> objContentSelectColor{this, "objContentSelectColor"};
  Bound<Button> btnExternal{this, "btnExternal"};
  Bound<Button> btnInternal{this, "btnInternal"};
  Bound<Button> btnBorder{this, "btnBorder"};
  Bound<Button> btnCore{this, "btnCore"};
  MaybeBound<TextStyle> txtExternal{this, "txtExternal"};
  MaybeBound<TextStyle> txtInternal{this, "txtInternal"};
  MaybeBound<TextStyle> txtBorder{this, "txtBorder"};
  MaybeBound<TextStyle> txtCore{this, "txtCore"};
  Bound<ItemBadgeController> itemBadge{this, "itemBadge"};

  Handler onClose{this, "OnclickBtnClose", &DesignBadgeController::OnclickBtnClose};
  Handler onOk{this, "OnclickBtnOk", &DesignBadgeController::OnclickBtnOk};
  Handler onDice{this, "OnclickBtnDice", &DesignBadgeController::OnclickBtnDice};
  Handler onExternal{this, "OnclickBtnExternal", &DesignBadgeController::OnclickBtnExternal};
  Handler onInternal{this, "OnclickBtnInternal", &DesignBadgeController::OnclickBtnInternal};
  Handler onBorder{this, "OnclickBtnBorder", &DesignBadgeController::OnclickBtnBorder};
  Handler onCore{this, "OnclickBtnCore", &DesignBadgeController::OnclickBtnCore};

  std::vector<Ref<BadgePickerItem>> lstItemBadgeBg, lstItemBadgeIcon, lstItemBadgeColor;
  int typeColor = kBorder;
  std::string strAvatarID;
  int quantityBadgeBg = BadgeParts::kBackgrounds;
  int quantityBadgeIcon = BadgeParts::kIcons;
  int quantityBadgeColor = BadgeParts::kColours;
  bool built = false;
};

}  // namespace game
