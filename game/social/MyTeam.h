#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/SocialRecords.h"

namespace engine {
class Image;
class Label;
class Skeleton;
}  // namespace engine

namespace game {

class AboutTeam;
class TextStyle;

/// One member of a team: their place, picture, name, help given and stars.
class ItemMember final : public Component {
 public:
  void ShowMemberTeam(int rank, const MemberData& memberData);

  int idMember = 0;
  int idAvatar = 0;

 private:
  BoundList<Image> lstSpriteRank{this, "lstSpriteRank"};
  Bound<Image> imgRank{this, "imgRank"};
  Bound<Image> imgAvatar{this, "imgAvatar"};
  Bound<TextStyle> txtRank{this, "txtRank"};
  Bound<Label> txtTeamName{this, "txtTeamName"};
  Bound<Label> txtAssists{this, "txtAssists"};
  Bound<Label> txtStars{this, "txtStars"};
  Bound<Skeleton> AnimAvar{this, "AnimAvar"};
  Bound<Skeleton> AnimFrame{this, "AnimFrame"};
  Bound<Image> imgFrame{this, "imgFrame"};
};

/// The own team's tab: its badge, name and size, and its members in the server's order.
class MyTeam final : public Component {
 public:
  void RequestMyTeam();
  /// The error's button: the panel waits again and asks again.
  void RetryMyTeam();
  void ShowMyTeam();
  void ShowAboutTeam();
  void ClearMyTeam();
  void ClearMemeber();
  /// After the owner's edit, which the next request shows.
  void UpdateInfoTeam(const std::string& teamName, int idAvatar);

  const std::vector<MemberData>& Members() const { return memberDatas; }

 private:
  void OnEnabled() override;
  enum State { kLoading, kFailed, kShown };
  void Show(State state);
  void Failed();

  Bound<Node> _avataTeam{this, "_avataTeam"};
  Bound<Label> txtTeamName{this, "txtTeamName"};
  Bound<Label> txtMember{this, "txtMember"};
  Bound<Node> _itemMember{this, "_itemMember"};
  Bound<Node> _target{this, "_target"};
  Bound<Node> btnAboutTeam{this, "btnAboutTeam"};
  Bound<Node> objLoading{this, "objLoading"};
  Bound<Node> objError{this, "objError"};

  Handler onAbout{this, "ShowAboutTeam", &MyTeam::ShowAboutTeam};
  Handler onRetry{this, "RetryMyTeam", &MyTeam::RetryMyTeam};

  std::vector<MemberData> memberDatas;
  std::optional<TeamData> teamDatas;
  int shownTeam = 0;
  bool isEditTeam = false;
};

}  // namespace game
