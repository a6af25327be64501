/*
 * Runs the chat's sticker panel and sends the sticker that a player taps. Enabling the panel
 * publishes it through the shared `Instane`, shows the emoji this player owns and opens the first
 * page. Turning to a set numbers its buttons; a tapped button then sends its own number and page
 * over the game socket and closes the panel through `Instane`. Numbering has to come before the
 * tap, since a button sends whatever it holds.
 */
#include "game/social/chat/StickerController.h"

#include "game/core/GameConstan.h"
#include "game/data/RewardType.h"
#include "game/data/save/DataManager.h"
#include "game/social/GameSocketManager.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"

namespace game {

REGISTER_COMPONENT(ItemSticker);
REGISTER_COMPONENT(StickerController);

namespace {

constexpr REWARD_TYPE kEmoji[] = {REWARD_TYPE::Emoji_puppy_1, REWARD_TYPE::Emoji_puppy_2,
                                  REWARD_TYPE::Emoji_puppy_3};

bool Owns(REWARD_TYPE emoji) {
  return DataManager::GetInstance().GetDataCurrency().Cosmetic(emoji) == DataCurrency::kOwned;
}

}  // namespace

void ItemSticker::Describe(Attributes& attributes) {
  attributes.Add("sticker_id", sticker_id);
  attributes.Add("category", category);
}

void ItemSticker::SendSticker() {
  AudioManage::PlayButtonClick();
  if (!RequireInternet()) return;
  GameSocketManager::SendStickerMsg(sticker_id, category);
  if (const Ref<StickerController> panel = StickerController::Instane)
    panel->GetNode().SetActive(false);
}

void StickerController::OnEnabled() {
  Instane = this;
  bool anyEmoji = false;
  for (size_t n = 0; n < emoji.size() && n < std::size(kEmoji); ++n) {
    const bool owned = Owns(kEmoji[n]);
    emoji[n]->SetActive(owned);
    anyEmoji |= owned;
  }
  // Pages count from 1 and the list from 0, so the emoji tab is entry 3; with no emoji owned it
  // goes too.
  if (btnCategory.size() >= kEmojiPage) btnCategory[kEmojiPage - 1]->SetActive(anyEmoji);
  for (size_t page = 0; page < obj.size(); ++page) obj[page]->SetActive(page == 0);
  Number(1);
}

void StickerController::OnDisabled() {
  // Another panel may have taken the slot since; clearing it then would leave that one unreachable
  // for ItemSticker.
  if (Instane.Get() == this) Instane = nullptr;
}

void StickerController::Number(int ID) {
  if (ID < 1 || ID > static_cast<int>(content.size())) return;
  int place = 0;
  for (Node* button : content[ID - 1]->Children()) {
    // Children without an ItemSticker take no number, so a spacer between two buttons still leaves
    // them 1 and 2.
    if (ItemSticker* sticker = button->Get<ItemSticker>()) {
      sticker->sticker_id = ++place;
      sticker->category = ID;
    }
  }
}

void StickerController::StickerCatagory(int ID) {
  AudioManage::PlayButtonClick();
  for (int page = 1; page <= static_cast<int>(obj.size()); ++page)
    obj[page - 1]->SetActive(page == ID);
  if (ID <= kSets) Number(ID);  // The emoji keep the numbers that their page gives them.
}

void StickerController::CloseSticker() {
  AudioManage::PlayButtonClick();
  GetNode().SetActive(false);
}

}  // namespace game
