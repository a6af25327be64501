#pragma once

#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/SocialRecords.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class EditTeamInfo;
class ItemBadgeController;

/// The details of a team, twice in the team screen: another team's, with its members and the way
/// in (join, take back a request, or leave the own team for it), and the player's own, with the
/// way out and, for its owner, the editor.
class AboutTeam final : public Component {
 public:
  /// The panel on show, if any.
  static inline Ref<AboutTeam> Instance;

  /// Another team, its members in the server's order; opens the panel.
  void ShowAboutTeam(const std::vector<MemberData>& memberDatas, const TeamData& teamData);
  /// The player's own team, without its members, which its tab lists.
  void ShowAboutMyTeam(const TeamData& teamData);
  /// Offers to join again, once the server counts the player in no team.
  void StateButton();

  void JoinTeam();
  /// Takes back the player's pending request.
  void CanceTeam();
  /// `ifNotMember` runs when the join does not end in membership: refused, failed, or waiting on
  /// the owner.
  void CallAPIJoinTeam(std::function<void()> ifNotMember = {});
  void ShowWarningLeave();
  void HideWarningLeave();
  void LeaveTeam();
  /// Leaves the own team, then asks to join the one on show.
  void LeaveAndJoinTeam();
  void CloseNotice();
  void EditTeam();
  void Close();
  void CloseAboutTeam();

  int ID_Team = 0;
  const TeamData& CurrentTeam() const { return _currentTeam; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Fill(const TeamData& teamData);
  void ShowSample();
  /// Leaves the own team; `then` runs once the server and the cache agree that it is left.
  /// `ifStaying` runs when the server did not let the player go.
  void SendLeave(std::function<void()> then, std::function<void()> ifStaying = {});
  static int StoredTeam();

  Bound<Button> btnJoin{this, "btnJoin"};
  Bound<Button> btnEdit{this, "btnEdit"};
  Bound<Button> btnCanceTeam{this, "btnCanceTeam"};
  Bound<Node> btnLeave{this, "btnLeave"};
  Bound<Node> btnBack{this, "btnBack"};
  Bound<Node> btnBackOwn{this, "btnBackOwn"};
  Bound<Node> objItemMember{this, "objItemMember"};
  Bound<Node> _target{this, "_target"};
  Bound<Node> objMembers{this, "objMembers"};
  Bound<Node> objOwn{this, "objOwn"};
  Bound<Node> warningLeave{this, "warningLeave"};
  Bound<Node> _noticeJoinTeam{this, "_noticeJoinTeam"};
  Bound<ItemBadgeController> imgAvatar{this, "imgAvatar"};
  Bound<Label> txtTeamName{this, "txtTeamName"};
  Bound<Label> txtTeamType{this, "txtTeamType"};
  Bound<Label> txtTeamScore{this, "txtTeamScore"};
  Bound<Label> txtMember{this, "txtMember"};
  Bound<Label> txtRequired{this, "txtRequired"};
  Bound<Label> txtWeekly{this, "txtWeekly"};
  Bound<Label> txtDescription{this, "txtDescription"};

  Handler onJoin{this, "JoinTeam", &AboutTeam::JoinTeam};
  Handler onCancel{this, "CanceTeam", &AboutTeam::CanceTeam};
  Handler onWarn{this, "ShowWarningLeave", &AboutTeam::ShowWarningLeave};
  Handler onUnwarn{this, "HideWarningLeave", &AboutTeam::HideWarningLeave};
  Handler onLeave{this, "LeaveTeam", &AboutTeam::LeaveTeam};
  Handler onLeaveAndJoin{this, "LeaveAndJoinTeam", &AboutTeam::LeaveAndJoinTeam};
  Handler onCloseNotice{this, "CloseNotice", &AboutTeam::CloseNotice};
  Handler onEdit{this, "EditTeam", &AboutTeam::EditTeam};
  Handler onClose{this, "Close", &AboutTeam::Close};
  Handler onCloseAbout{this, "CloseAboutTeam", &AboutTeam::CloseAboutTeam};
  Handler onSample{this, "ShowSample", &AboutTeam::ShowSample};

  TeamData _currentTeam;
  /// A membership change is with the server: a second tap would send it twice.
  bool sending = false;
};

}  // namespace game
