/*
 * Runs the badge designer, in which a team badge is put together from numbered picker items. On
 * opening, the designer copies the asking form's badge into its preview, builds the pickers around
 * it and shows the outside tab with the border colour selected. A tapped item passes its number to
 * the open designer, which moves the selection mark and changes the preview. The preview badge
 * holds the state: tabs, marks and the final number are read back from it. OK packs it into one
 * number for the forms, and both OK and close end in Hide, which destroys the designer.
 */
#include "game/social/badges/DesignBadge.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/setting/Screens.h"
#include "game/social/CreateTeam.h"
#include "game/social/EditTeamInfo.h"
#include "game/social/UISocialHandle.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(SocialItemSelectBadgeBg);
REGISTER_COMPONENT(SocialItemSelectBadgeIcon);
REGISTER_COMPONENT(SocialItemSelectColor);
REGISTER_COMPONENT(DesignBadgeController);

namespace {

constexpr Vec2 kIconTwoOffset{-5, 0};  // As on the badge itself.

/// Two digits of a part; 0, a part not chosen, gives "00".
std::string TwoDigits(int part) { return fmt::format("{:02}", part); }

}  // namespace

// The picker items.

void BadgePickerItem::Show(int n) {
  // The number has to be set first, because ShowThumbnail picks its sprite or colour from it.
  number = n;
  ShowThumbnail();
  GetNode().SetActive(true);
}

void BadgePickerItem::Select(bool selected) { objSelected->SetActive(selected); }

void BadgePickerItem::OnSelect() {
  AudioManage::PlayButtonNormalClick();
  Select(true);
  // Picked uses the designer without a check of its own, so this test has to stay. The designer
  // then marks by number, which clears the item selected before.
  if (DesignBadgeController::instance) Picked();
}

void SocialItemSelectBadgeBg::ShowThumbnail() {
  imgThumbnail->SetSprite(fmt::format("social/badge-bg{}", number));
}

void SocialItemSelectBadgeBg::Picked() { DesignBadgeController::instance->SetTypeBadgeBg(number); }

void SocialItemSelectBadgeIcon::ShowThumbnail() {
  imgThumbnail->SetSprite(fmt::format("social/badge-icon{}", number));
  imgThumbnail->GetNode().SetLocalPosition(number == 2 ? kIconTwoOffset : Vec2{0});
}

void SocialItemSelectBadgeIcon::Picked() {
  DesignBadgeController::instance->SetTypeBadgeIcon(number);
}

void SocialItemSelectColor::ShowThumbnail() {
  // Numbers start at 1 and the table at 0, so colour 1 reads entry 0. Number 0 would read before
  // the table.
  imgThumbnail->color = GameSetting::badgeColor[number - 1];
}

void SocialItemSelectColor::Picked() { DesignBadgeController::instance->SetTypeBadgeColor(number); }

// Opening and closing.

void DesignBadgeController::OnCreated() { instance = this; }

void DesignBadgeController::OnDestroyed() {
  // A later designer may already have put itself in instance, and the older one must not clear it.
  if (instance.Get() == this) instance = nullptr;
}

void DesignBadgeController::OnEnabled() {
  // The badge comes first because the pickers mark its parts, and the pickers come before
  // ShowExternal because that marks a colour in their list.
  TakeFormsBadge();
  if (!built) BuildPickers();
  ShowExternal(false);
}

void DesignBadgeController::TakeFormsBadge() {
  strAvatarID.clear();
  // The owner's editor shows the team's badge, a new team's form its own. The team screen keeps
  // the form on its first tab while the editor is up, so the one on screen is the one that asked.
  const bool editing = EditTeamInfo::Instance && EditTeamInfo::Instance->GetNode().IsActive();
  if (editing) {
    if (auto* shown = EditTeamInfo::Instance->GetNode().GetInChildren<ItemBadgeController>())
      itemBadge->SetUiBadge(shown->Parts());
  } else if (CreateTeam::instance) {
    if (auto* shown = CreateTeam::instance->GetNode().GetInChildren<ItemBadgeController>())
      itemBadge->SetUiBadge(shown->Parts());
    // A non-empty string makes the code below draw the preview from this number, over the parts
    // just copied. The edit branch leaves it empty, so there the copied parts stand.
    strAvatarID = std::to_string(CreateTeam::idAvata);
  }
  if (strAvatarID.empty()) {
    // Opened by neither form: a new team's badge is the place to start from.
    if (!EditTeamInfo::Instance) itemBadge->SetUiBadge(*TeamBadge::Decode(TeamBadge::kDefault));
  } else if (UISocialHandle::Instance) {
    UISocialHandle::Instance->ConvertAvatarTeam(std::stoi(strAvatarID), *itemBadge);
  } else {
    TeamBadge::Draw(itemBadge->GetNode(), std::stoi(strAvatarID));
  }
}

void DesignBadgeController::BuildPickers() {
  built = true;
  const BadgeParts shown = Preview();
  Build<SocialItemSelectBadgeBg>(*prefabItemSelectBadgeBg, *objContentSelectBg, lstItemBadgeBg,
                                 quantityBadgeBg, shown.bg, "shape");
  Build<SocialItemSelectBadgeIcon>(*prefabItemSelectBadgeIcon, *objContentSelectIcon,
                                   lstItemBadgeIcon, quantityBadgeIcon, shown.icon, "icon");
  Build<SocialItemSelectColor>(*prefabItemSelectBadgeColor, *objContentSelectColor,
                               lstItemBadgeColor, quantityBadgeColor, shown.border, "colour");
}

template <class Item>
void DesignBadgeController::Build(const Node& source, Node& content,
                                  std::vector<Ref<BadgePickerItem>>& items, int count, int selected,
                                  std::string_view kind) {
  // Items are numbered from 1. With a count of 3 and 2 selected, the second item alone is marked;
  // a selected part of 0 marks none.
  for (int n = 1; n <= count; ++n) {
    Node& copy = Instantiate(source, &content);
    copy.name = fmt::format("{}{}", kind, n);  // "shape3", "icon7", "colour12".
    Item* item = copy.template GetInChildren<Item>();
    items.emplace_back(item);
    item->Select(n == selected);
    item->Show(n);
  }
}

void DesignBadgeController::Hide() {
  // The team screen is told before the node goes, and the designer may also close without that
  // screen.
  if (UISocialHandle::Instance) UISocialHandle::Instance->CloseUITeamBadge();
  GetNode().Destroy();
}

void DesignBadgeController::OnclickBtnClose() {
  AudioManage::PlayButtonClose();
  Hide();
}

void DesignBadgeController::OnclickBtnOk() {
  AudioManage::PlayButtonNormalClick();
  const BadgeParts chosen = Preview();
  if (CreateTeam::instance)
    CreateTeam::instance->SetUiBadge(chosen.bg, chosen.icon, chosen.border, chosen.core,
                                     chosen.iconColor);
  // OK replaces the text taken at opening, so the number handed on describes the preview as it
  // stands now.
  strAvatarID = StrAvatarId();
  // The form that founds a team keeps the last choice even when the editor asked for it.
  CreateTeam::idAvata = std::stoi(strAvatarID);
  if (EditTeamInfo::Instance) EditTeamInfo::Instance->SetIDAavata(CreateTeam::idAvata);
  Hide();
}

// What the preview shows.

BadgeParts DesignBadgeController::Preview() const { return itemBadge->Parts(); }

std::string DesignBadgeController::StrAvatarId() const {
  const BadgeParts parts = Preview();
  // Parts 3, 7, 12, 4 and 1 give "0307120401", which std::stoi turns into 307120401. The leading
  // zero is lost, so fields must be counted from the right. Each part must stay below 100 to keep
  // its two digits, and a background above 21 would take the number past a 32-bit int, where
  // std::stoi throws.
  return TwoDigits(parts.bg) + TwoDigits(parts.icon) + TwoDigits(parts.border) +
         TwoDigits(parts.core) + TwoDigits(parts.iconColor);
}

// Goes by the item's number, not its place in the list, and changes only the marks, never the
// badge. Items that no longer exist are skipped.
void DesignBadgeController::Mark(std::vector<Ref<BadgePickerItem>>& items, int n) {
  for (const Ref<BadgePickerItem>& item : items) {
    if (item) item->Select(item->Number() == n);
  }
}

void DesignBadgeController::SetTypeBadgeBg(int typeBg) {
  Mark(lstItemBadgeBg, typeBg);
  itemBadge->SetUiBadge(typeBg, 0, 0, 0, 0);
}

void DesignBadgeController::SetTypeBadgeIcon(int typeIcon) {
  Mark(lstItemBadgeIcon, typeIcon);
  // The zeros stand for the parts this pick does not change.
  itemBadge->SetUiBadge(0, typeIcon, 0, 0, 0);
  itemBadge->RefreshColor();
  // Comes after the badge has the new icon, since the icon decides whether the colour picker
  // shows.
  ShowColourPicker();
}

void DesignBadgeController::SetTypeBadgeColor(int colour) {
  Mark(lstItemBadgeColor, colour);
  // One colour list serves three parts, and the tab last opened decides which of them the pick
  // goes to.
  switch (typeColor) {
    case kCore:
      return itemBadge->SetUiBadge(0, 0, 0, colour, 0);
    case kBorder:
      return itemBadge->SetUiBadge(0, 0, colour, 0, 0);
    default:  // A white icon keeps white and keeps no colour.
      return itemBadge->SetUiBadge(0, 0, 0, 0, colour);
  }
}

void DesignBadgeController::OnclickBtnDice() {
  AudioManage::PlayButtonNormalClick();
  const int bg = Random::Range(1, quantityBadgeBg + 1);
  const int icon = Random::Range(1, quantityBadgeIcon + 1);
  const int border = Random::Range(1, quantityBadgeColor + 1);
  const int core = Random::Range(1, quantityBadgeColor + 1);
  const int iconColor = Random::Range(1, quantityBadgeColor + 1);
  SetTypeBadgeBg(bg);
  SetTypeBadgeIcon(icon);
  itemBadge->SetUiBadge(0, 0, border, core, iconColor);
  // Three colours were drawn but the list can mark just one, so it marks the colour of the part
  // being edited.
  Mark(lstItemBadgeColor, typeColor == kCore ? core : typeColor == kBorder ? border : iconColor);
}

// The tabs: the shape and its two colours outside, the icon and its colour inside.

void DesignBadgeController::Look(Button& tab, TextStyle* label, bool selected) {
  if (Node* face = tab.GetNode().Find("face")) {
    if (Image* image = face->Get<Image>()) image->SetSprite(selected ? "ui/tab-on" : "ui/tab-off");
  }
  // Labels are optional bindings, so a tab without one changes its face only.
  if (!label) return;
  if (selected) {
    label->ChangeStyleText(TYPE_TEXT::ContentNumber);
  } else {
    label->ChangeStyleTextCustomize(TextStyle::colorMenuSocial, TYPE_OUTLINE_SHADOW::None);
  }
}

void DesignBadgeController::ShowExternal(bool sound) {
  if (sound) AudioManage::PlayButtonNormalClick();
  objSelectBg->SetActive(true);
  objSelectIcon->SetActive(false);
  Look(*btnExternal, txtExternal.Get(), true);
  Look(*btnInternal, txtInternal.Get(), false);
  btnBorder->GetNode().SetActive(true);
  btnCore->GetNode().SetActive(true);
  // Also returns the colour target to the border, so colours picked after coming back from the
  // icon tab no longer go to the icon. It passes false to avoid a second click sound.
  ShowBorder(false);
  // The inside tab may have hidden the colour picker for a white icon.
  objSelectColor->SetActive(true);
}

void DesignBadgeController::ShowBorder(bool sound) {
  if (sound) AudioManage::PlayButtonNormalClick();
  Look(*btnBorder, txtBorder.Get(), true);
  Look(*btnCore, txtCore.Get(), false);
  typeColor = kBorder;
  Mark(lstItemBadgeColor, Preview().border);
}

void DesignBadgeController::OnclickBtnCore() {
  AudioManage::PlayButtonNormalClick();
  Look(*btnCore, txtCore.Get(), true);
  Look(*btnBorder, txtBorder.Get(), false);
  typeColor = kCore;
  Mark(lstItemBadgeColor, Preview().core);
}

void DesignBadgeController::OnclickBtnInternal() {
  AudioManage::PlayButtonNormalClick();
  objSelectBg->SetActive(false);
  objSelectIcon->SetActive(true);
  Look(*btnInternal, txtInternal.Get(), true);
  Look(*btnExternal, txtExternal.Get(), false);
  btnBorder->GetNode().SetActive(false);
  btnCore->GetNode().SetActive(false);
  // Must be set before ShowColourPicker, which reads it.
  typeColor = kIcon;
  ShowColourPicker();
  Mark(lstItemBadgeColor, Preview().iconColor);
}

void DesignBadgeController::ShowColourPicker() {
  // A white icon takes no colour, so inside there is nothing to pick for it.
  objSelectColor->SetActive(Preview().icon > BadgeParts::kLastWhiteIcon || typeColor != kIcon);
}

}  // namespace game
