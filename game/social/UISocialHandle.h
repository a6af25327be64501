#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/SocialRecords.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class AboutTeam;
class ItemBadgeController;
class TextStyle;

/// The team screen of the map: six tabs under a header with the player's team, and the screens
/// that open over its main panel. It also decodes team badges for the others and lends them its
/// spinner.
class UISocialHandle final : public PopupBase {
 public:
  /// The six tabs, in the order of their buttons.
  enum Tab { kCreate, kChat, kJoin, kMyTeam, kRatings, kFriends, kTabs };

  /// Absent unless it is showing.
  static inline Ref<UISocialHandle> Instance;

  void ConvertAvatarTeam(int idAvatar, ItemBadgeController& itemBadge);
  /// An id below 1 hides the header badge and leaves the name.
  void SetAvata(std::string_view teamName, int idAvata);
  void StateUI();
  /// Turns the screen to a member's tabs or to those of a player without a team.
  void SetTeamJoined(bool joined);
  void UpdateUI(int id);
  void OnClickMenuButton(int idButton);
  /// A spinner under `parent` that goes by itself after `timeDestroy` seconds.
  void InitLoading(float timeDestroy, Node& parent);
  void DestroyLoading();
  bool IsLoading() const { return static_cast<bool>(obLoading); }
  void ShowAboutTeam() { RequestMyTeam(); }
  void RequestMyTeam();
  void OnClickCloseButton();

  void OpenUITeamBadge();
  void CloseUITeamBadge();
  void OpenUIAboutMyteam();
  void CloseUIAboutMyteam();
  void OpenUIEditTeam();
  void CloseUIEditTeam();
  void OpenUIWarning();
  void OpenUIFindTeam();
  void CloseUIFindTeam();
  void OpenUISendLives();
  void CloseUISendLives();
  void OpenUIAccept();
  void CloseUIAccept();
  void OpenUIAskLives();
  void CloseUIAskLives();
  void OpenUIAboutTeam();
  void CloseUIAboutTeam();
  void OpenUITopTeams();
  void OpenUITopPlayers();
  void OpenUIAskBoosts();
  void CloseUIAskBoosts();

  bool TeamJoined() const { return teamJoined; }
  int SelectedTab() const { return idUI; }
  /// The parts of the last badge decoded.
  std::array<int, 5> LastBadge() const {
    return {indexBG, indexIcon, indexBorderColor, indexCoreColor, indexIconColor};
  }
  AboutTeam* AboutOtherTeam() const;
  AboutTeam* AboutOwnTeam() const;

  /// A team and its members, as a team-info reply gives them; none if the reply cannot be read.
  static std::optional<std::pair<TeamData, std::vector<MemberData>>> ReadTeamInfo(
      std::string_view data);

  BoundList<Node> btnMenu{this, "btnMenu"};
  /// Set while the own team's edit is being saved, so that its reload keeps the tab.
  bool isEditTeam = false;
  /// Between leaving one team and joining another: the screen shows no "no team" state meanwhile.
  bool switchingTeam = false;
  std::optional<TeamData> teamDatas;

  Bound<Node> ParentMail{this, "ParentMail"};
  Bound<Node> ParentMyTeam{this, "ParentMyTeam"};
  Bound<Node> ParentRating{this, "ParentRating"};
  Bound<Node> ParentTopTeam{this, "ParentTopTeam"};
  Bound<Node> ParentTopPlayer{this, "ParentTopPlayer"};

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void OnTeamData(std::optional<TeamData>& before, std::optional<TeamData>& now);
  void SelectButton(int index, bool selected);
  void ShowMain(Node& screen, bool show);
  void SwitchLook(Button& on, Button& off);
  void ShowCloseButton(bool shown);

  Bound<Node> objWarning{this, "objWarning"};
  Bound<Node> objCreate{this, "objCreate"};
  Bound<Node> objChat{this, "objChat"};
  Bound<Node> objJoin{this, "objJoin"};
  Bound<Node> objMyTeam{this, "objMyTeam"};
  Bound<Node> objRatings{this, "objRatings"};
  Bound<Node> objFriends{this, "objFriends"};
  Bound<Node> uiMain{this, "uiMain"};
  Bound<Node> uiTeamBadge{this, "uiTeamBadge"};
  Bound<Node> uiFindTeam{this, "uiFindTeam"};
  Bound<Node> uiSendLives{this, "uiSendLives"};
  Bound<Node> uiAskLives{this, "uiAskLives"};
  Bound<Node> uiAccept{this, "uiAccept"};
  Bound<Node> uiAboutTeam{this, "uiAboutTeam"};
  Bound<Node> uiTopTeams{this, "uiTopTeams"};
  Bound<Node> uiTopPlayers{this, "uiTopPlayers"};
  Bound<Node> uiAskBoosts{this, "uiAskBoosts"};
  Bound<Node> objAboutMyteam{this, "objAboutMyteam"};
  Bound<Node> objEditTeam{this, "objEditTeam"};
  BoundList<TextStyle> txtBtnMenu{this, "txtBtnMenu"};
  BoundList<Node> objTab{this, "objTab"};
  Bound<Button> btnTopTeams{this, "btnTopTeams"};
  Bound<Button> btnTopPlayers{this, "btnTopPlayers"};
  Bound<TextStyle> txtTopTeams{this, "txtTopTeams"};
  Bound<TextStyle> txtTopPlayers{this, "txtTopPlayers"};
  Bound<Node> _avataTeam{this, "_avataTeam"};
  Bound<Label> txtTeamName{this, "txtTeamName"};
  Bound<Label> txtName{this, "txtName"};
  Bound<Node> objAvatarDefault{this, "objAvatarDefault"};
  Bound<ItemBadgeController> imgAvatar{this, "imgAvatar"};
  Bound<Node> ParentTablet{this, "ParentTablet"};

  Handler onMenu{this, "OnClickMenuButton", &UISocialHandle::OnClickMenuButton};
  Handler onClose{this, "OnClickCloseButton", &UISocialHandle::OnClickCloseButton};
  Handler onTopTeams{this, "OpenUITopTeams", &UISocialHandle::OpenUITopTeams};
  Handler onTopPlayers{this, "OpenUITopPlayers", &UISocialHandle::OpenUITopPlayers};
  Handler onAboutMyTeam{this, "ShowAboutTeam", &UISocialHandle::ShowAboutTeam};
  Handler onCloseAboutMyTeam{this, "CloseUIAboutMyteam", &UISocialHandle::CloseUIAboutMyteam};
  Handler onCloseAboutTeam{this, "CloseUIAboutTeam", &UISocialHandle::CloseUIAboutTeam};
  Handler onOpenFind{this, "OpenUIFindTeam", &UISocialHandle::OpenUIFindTeam};
  Handler onCloseFind{this, "CloseUIFindTeam", &UISocialHandle::CloseUIFindTeam};
  Handler onOpenChat{this, "OpenTeamChat", [] { OpenScreen(kChatScreen); }};
  Handler onOpenFriends{this, "OpenFriends", [] { OpenScreen(kFriendsScreen); }};
  static constexpr std::string_view kChatScreen = "Prefabs/UI/Social/TeamChat";
  static constexpr std::string_view kFriendsScreen = "Prefabs/UI/Social/Friends";
  static constexpr std::string_view kBadgeDesigner = "Prefabs/UI/Social/DesignBadge";
  /// The team chat and the friends' list are screens of their own, over this one.
  static void OpenScreen(std::string_view path);

  bool teamJoined = false;
  int idUI = 0;
  int indexBG = 0, indexIcon = 0, indexBorderColor = 0, indexCoreColor = 0;
  int indexIconColor = 1;
  Ref<Node> obLoading;
};

/// What the map's team button shows below the level that opens teams.
class popupUnlockSocial final : public PopupBase {
 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Bound<Label> txtContent{this, "txtContent"};
  Bound<Node> imgBlack{this, "imgBlack"};
};

/// Keeps the gems and hearts in view while the team screen shows.
class SocialMain final : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// The team screens' spinner.
class LoadSocial final : public Component {
 public:
  void SefDestroyLoad(float timewait);

 private:
  void OnEnabled() override;
  Routine DestroyLater(float seconds);

  Bound<Node> spin{this, "spin"};
};

}  // namespace game
