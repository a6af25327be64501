/*
 * Declares the editor of an existing team, which keeps its draft in plain members beside the
 * record it was opened with. The buttons' handlers and `SetIDAavata` alter the draft, and
 * `ClickEditTeam` alone sends it.
 */
#pragma once

#include "game/core/Engine.h"
#include "game/data/SocialRecords.h"
#include "game/social/TeamRules.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

namespace game {

/// The owner's editor of the team's name, words, badge and rules.
class EditTeamInfo final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<EditTeamInfo> Instance;

  // Starts a draft from this team; call it before a save can be made.
  void ShowInfoTeam(const TeamData& teamData);
  void SetIDAavata(int id);
  void ChangeAvata();
  void NextTeamType();
  void PrevTeamType();
  void NextLevel();
  void PrevLevel();
  void ClickEditTeam();
  void Close();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowType();
  TeamRules::StarsStepper Stars();

  Bound<InputField> inputTeamName{this, "inputTeamName"};
  Bound<InputField> inputTeamDes{this, "inputTeamDes"};
  Bound<Node> imgAvatar{this, "imgAvatar"};
  Bound<Label> txtType{this, "txtType"};
  Bound<Label> txtStar{this, "txtStar"};
  Bound<Button> btnNextType{this, "btnNextType"};
  Bound<Button> btnPrevType{this, "btnPrevType"};
  Bound<Button> btnNextLevel{this, "btnNextLevel"};
  Bound<Button> btnPrevLevel{this, "btnPrevLevel"};

  Handler onNextType{this, "NextTeamType", &EditTeamInfo::NextTeamType};
  Handler onPrevType{this, "PrevTeamType", &EditTeamInfo::PrevTeamType};
  Handler onNextLevel{this, "NextLevel", &EditTeamInfo::NextLevel};
  Handler onPrevLevel{this, "PrevLevel", &EditTeamInfo::PrevLevel};
  Handler onSave{this, "ClickEditTeam", &EditTeamInfo::ClickEditTeam};
  Handler onClose{this, "Close", &EditTeamInfo::Close};
  Handler onChangeAvata{this, "ChangeAvata", &EditTeamInfo::ChangeAvata};

  // A copy of the team as it was opened; saving reads only its id.
  TeamData _currentTeam;
  int _idTeamType = 0;
  // Stars needed to join; a save is refused while this is below 1.
  int _levelIndex = 1;
  // The draft's badge, 0 until `ShowInfoTeam` or `SetIDAavata` gives one.
  int _idAvatar = 0;
};

}  // namespace game
