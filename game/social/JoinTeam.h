#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/SocialRecords.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
}  // namespace engine

namespace game {

class TextStyle;

/// A team in a list to join: its badge, name and members. A tap asks for its details.
class ItemTeamJoin final : public Component {
 public:
  void ShowInfoTeam(int id, int idAvata, int member, const std::string& name);
  void JoinTeam();

  int IDTeam = 0;

 private:
  Bound<Node> imgAvatar{this, "imgAvatar"};
  Bound<Label> txtTeamName{this, "txtTeamName"};
  Bound<Label> txtMember{this, "txtMember"};

  Handler onJoin{this, "JoinTeam", &ItemTeamJoin::JoinTeam};
};

/// Fills a list with a row for each team, in the order given.
void ShowTeamRows(Node& target, const Node& row, const std::vector<TeamData>& teams);

/// The teams the server suggests to a player without one. The first list that has teams stays
/// for as long as the team screen does.
class JoinTeam final : public Component {
 public:
  void LoadTeam();

  const std::vector<TeamData>& Teams() const { return teamDatas; }

 private:
  void OnEnabled() override;
  /// The search opens over the team screen, which this tab lives in.
  void OpenSearch();
  /// In place of the list while it has no rows: that they are coming, or why not.
  void Say(std::string_view term);
  void ShowSample();

  Bound<Node> _target{this, "_target"};
  Bound<Node> objItemTeam{this, "objItemTeam"};
  Handler onSearch{this, "OpenSearch", &JoinTeam::OpenSearch};
  Handler onSample{this, "ShowSample", &JoinTeam::ShowSample};
  Bound<Node> objEmpty{this, "objEmpty"};
  Bound<Node> objLoading{this, "objLoading"};
  Bound<Label> txtLoading{this, "txtLoading"};
  Bound<Node> waiting{this, "waiting"};
  Bound<Node> failed{this, "failed"};

  std::vector<TeamData> teamDatas;
  bool loading = false;
};

/// The search for a team by its name.
class FindTeamController final : public Component {
 public:
  void OnSearchClick();
  /// Greys the search button while there is nothing to look for.
  void CheckInputTeamName();
  void ClearList();

  bool IsSearching() const { return isClickSearch; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void ShowSample();

  Bound<InputField> _txtTeamName{this, "_txtTeamName"};
  Bound<Button> btnSearch{this, "btnSearch"};
  Bound<Image> imgBtnSearch{this, "imgBtnSearch"};
  Bound<TextStyle> txtbtnSearch{this, "txtbtnSearch"};
  Bound<Node> _target{this, "_target"};
  Bound<Node> objItem{this, "objItem"};
  Bound<Node> objEmpty{this, "objEmpty"};

  Handler onSearch{this, "OnSearchClick", &FindTeamController::OnSearchClick};
  Handler onSample{this, "ShowSample", &FindTeamController::ShowSample};

  bool isClickSearch = false;
};

}  // namespace game
