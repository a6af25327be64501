#pragma once

#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/SocialRecords.h"
#include "game/social/PlayerLook.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class FriendsItem;

/// The friends screen: a small ranking of chefs by level beside four tabs (send, inbox, ask and
/// wave) that switch its panels, and a badge that counts the lives waiting.
class MyFriends final : public PopupBase {
 public:
  /// The tab labels' colours, idle and chosen.
  static constexpr Color kIdleTab = Color::Hex(0x283CA9);    // 40, 60, 169
  static constexpr Color kActiveTab = Color::Hex(0xE25700);  // 226, 87, 0

  static inline Ref<MyFriends> Instance;

  void OnShow();
  /// The badge shows the sum; with none, the map hides its notice too.
  void SetNotiInbox(int send, int ask);
  void OnClose();
  void ShowSend();
  void ShowInbox();
  void ShowAsk();
  void ShowWave();
  void ResetMenu();
  /// The player's row and the top chef's, the ranked ones sorted by level.
  void InitFriends();
  void ShowMe() { InitFriends(); }

  /// The resort of a level counted across the worlds, and its level within it with `second`.
  static std::string MapName(int level);
  static std::string LevelText(int level, int second);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Routine PlessShow();
  void SelectTab(int index, bool send, bool inbox, bool ask, bool listInbox, bool listSendAsk);
  FriendsItem& AddRow(const std::string& fId, bool defaultPicture,
                      std::optional<PlayerLook> player = {});
  void Sapxep();
  void ShowSample();

  Bound<Node> imgBlack{this, "imgBlack"};
  Bound<Node> target{this, "target"};
  Bound<Node> BG{this, "BG"};
  Bound<Node> itemFriends{this, "itemFriends"};
  Bound<Node> objLoad{this, "objLoad"};
  Bound<Node> objNoti{this, "objNoti"};
  Bound<Label> txtNumInbox{this, "txtNumInbox"};
  Bound<Node> objSend{this, "objSend"};
  Bound<Node> objAsk{this, "objAsk"};
  Bound<Node> objInbox{this, "objInbox"};
  Bound<Node> lstInbox{this, "lstInbox"};
  Bound<Node> lstSendAsk{this, "lstSendAsk"};
  BoundList<Image> lstMenu{this, "lstMenu"};
  BoundList<Label> lstTextMenu{this, "lstTextMenu"};

  Handler onClose{this, "OnClose", &MyFriends::OnClose};
  Handler onSend{this, "ShowSend", &MyFriends::ShowSend};
  Handler onInbox{this, "ShowInbox", &MyFriends::ShowInbox};
  Handler onAsk{this, "ShowAsk", &MyFriends::ShowAsk};
  Handler onWave{this, "ShowWave", &MyFriends::ShowWave};
  Handler onSample{this, "ShowSample", &MyFriends::ShowSample};

  std::vector<Ref<FriendsItem>> lstItemFriends;
  std::vector<Ref<Node>> lstObjFriends;
  std::vector<int> arrayLevel;
};

/// Keeps the members that the friends screens were given; nothing else.
class FriendController final : public Component {
 public:
  static std::vector<MemberData>& memberData();
};

}  // namespace game
