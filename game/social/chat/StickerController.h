#pragma once

#include "game/core/Engine.h"

namespace game {

/// A sticker to send, numbered by its place on its page.
class ItemSticker final : public Component {
 public:
  void SendSticker();
  void Describe(Attributes& attributes) override;

  int sticker_id = 0;
  int category = 0;

 private:
  Handler onSend{this, "SendSticker", &ItemSticker::SendSticker};
};

/// The sticker panel of the chat: three sets that everyone has, and the puppy emoji that a player
/// has won.
class StickerController final : public Component {
 public:
  static constexpr int kSets = 3, kEmojiPage = 4;

  static inline Ref<StickerController> Instane;

  /// Shows the page of one set, or the emoji.
  void StickerCatagory(int ID);
  void CloseSticker();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  /// The button at place i of the page is sticker i + 1 of that set.
  void Number(int ID);

  BoundList<Node> content{this, "content"};
  BoundList<Node> obj{this, "obj"};
  BoundList<Node> btnCategory{this, "btnCategory"};
  BoundList<Node> emoji{this, "emoji"};
  Handler onPage{this, "StickerCatagory", &StickerController::StickerCatagory};
  Handler onClose{this, "CloseSticker", &StickerController::CloseSticker};
};

}  // namespace game
