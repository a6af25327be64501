#pragma once

#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/SocialRecords.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class APIBase;
class ItemBadgeController;
class TextStyle;
class UISocialHandle;

/// The rankings tab of the team screen: the best teams of all, or of the player's country, as the
/// server orders them.
class RatingController final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<RatingController> Instance;

  void ShowTopTeam();
  void ShowTeamCountry();
  /// The rows of a list, as `ShowItemTeam` filled them.
  int GlobalRows() const;
  int CountryRows() const;

  Bound<Node> btnTopPlayers{this, "btnTopPlayers"};

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Fetch(const APIBase& request, Node& target, void (UISocialHandle::*showList)());
  void Fill(Node& target, std::string_view data);
  void ShowEmpty();
  /// In place of the rows while there are none to show: that they are coming, or why not.
  void Say(std::string_view term);

  Bound<Node> _targetGlobal{this, "_targetGlobal"};
  Bound<Node> _targetCountry{this, "_targetCountry"};
  Bound<Node> objTeam{this, "objTeam"};
  Bound<Label> txtCountry{this, "txtCountry"};
  MaybeBound<Node> objEmpty{this, "objEmpty"};
  Bound<Node> objLoading{this, "objLoading"};
  Bound<Label> txtLoading{this, "txtLoading"};
  Bound<Node> waiting{this, "waiting"};
  Bound<Node> failed{this, "failed"};

  Handler onTopTeam{this, "ShowTopTeam", &RatingController::ShowTopTeam};
  Handler onTeamCountry{this, "ShowTeamCountry", &RatingController::ShowTeamCountry};
};

/// One team of a ranking.
class ItemTeamAbout final : public Component {
 public:
  void ShowItemTeam(int rank, const TeamData& team);
  void ShowAboutTeam();

  int IDTeam = 0;
  const TeamData& Team() const { return _CurentTeam; }

 private:
  BoundList<Image> lstSpriteRank{this, "lstSpriteRank"};
  Bound<ItemBadgeController> imgAvatar{this, "imgAvatar"};
  Bound<Image> imgRank{this, "imgRank"};
  Bound<TextStyle> txtRank{this, "txtRank"};
  Bound<Label> txtTeamName{this, "txtTeamName"};
  Bound<Label> txtMember{this, "txtMember"};
  Bound<Label> txtStar{this, "txtStar"};
  Handler onTap{this, "ShowAboutTeam", &ItemTeamAbout::ShowAboutTeam};
  Handler onSample{this, "ShowSample", [this] {
                     ShowItemTeam(1, {.id = 7,
                                      .name = "Maple Crumbs of Mellowbrook",
                                      .avatar_id = 307120509,
                                      .member = 28,
                                      .score = 12480});
                   }};

  int idMember = 0, idAvatar = 0;
  TeamData _CurentTeam;
};

/// A player of a ranking. No screen lists players yet.
class ItemLeader final : public Component {
 public:
  void AssignValues(std::string_view name, std::string_view score, std::string_view rank,
                    std::string_view avata = {});
  void SetObjectState(bool state) { SetActive(state); }

  std::string fId, picUrl;

 private:
  Bound<Label> txtName{this, "txtName"};
  Bound<Label> txtScore{this, "txtScore"};
  Bound<Label> txtRank{this, "txtRank"};
  MaybeBound<Image> imgPic{this, "imgPic"};
  Handler onSample{this, "ShowSample", [this] { AssignValues("Maple Crumbs", "4820", "7"); }};
};

}  // namespace game
