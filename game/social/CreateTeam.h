#pragma once

#include <string>

#include "game/core/Engine.h"
#include "game/core/RunValue.h"
#include "game/social/TeamRules.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
}  // namespace engine

namespace game {

class ItemBadgeController;
class TextStyle;

/// The form that founds a team: its name and words, whether anyone may join, the stars a player
/// needs to, and its badge. The server takes the team first; the gems go only once the player is
/// seen to own it.
class CreateTeam final : public Component {
 public:
  /// The form on show, or the one whose badge is being chosen. The team screen keeps its form
  /// while an owner edits the team; hidden, it must not hand the badge designer its own badge.
  static inline Ref<CreateTeam> instance;
  /// The badge chosen for the new team.
  static inline int& idAvata = RunValue(1010102);

  /// Empties the form for a new team.
  void ResetUI();
  void ChangeAvata();
  void NextTeamType();
  void PrevTeamType();
  void NextLevel();
  void PrevLevel();
  void OnCreateTeam();
  /// Greys the create button while the name is too short.
  void CheckInputTeamName();
  void SetUiBadge(int typeBg, int typeIcon, int typeBorderColor, int typeCoreColor,
                  int typeIconColor);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowType();
  TeamRules::StarsStepper Stars();
  void OnCreateReply(const std::string& status);

  Bound<InputField> _txtTeamName{this, "_txtTeamName"};
  Bound<InputField> _txtDes{this, "_txtDes"};
  Bound<Button> btnNextType{this, "btnNextType"};
  Bound<Button> btnPrevType{this, "btnPrevType"};
  Bound<Button> btnNextLevel{this, "btnNextLevel"};
  Bound<Button> btnPrevLevel{this, "btnPrevLevel"};
  Bound<Button> btnCreate{this, "btnCreate"};
  Bound<Label> txtTeamType{this, "txtTeamType"};
  Bound<Label> txtLevelTeam{this, "txtLevelTeam"};
  Bound<ItemBadgeController> itemBadge{this, "itemBadge"};
  Bound<Image> imgBtnCreate{this, "imgBtnCreate"};
  Bound<TextStyle> txtCreat{this, "txtCreat"};
  Bound<TextStyle> txtNumGem{this, "txtNumGem"};

  Handler onNextType{this, "NextTeamType", &CreateTeam::NextTeamType};
  Handler onPrevType{this, "PrevTeamType", &CreateTeam::PrevTeamType};
  Handler onNextLevel{this, "NextLevel", &CreateTeam::NextLevel};
  Handler onPrevLevel{this, "PrevLevel", &CreateTeam::PrevLevel};
  Handler onCreate{this, "OnCreateTeam", &CreateTeam::OnCreateTeam};
  Handler onChangeAvata{this, "ChangeAvata", &CreateTeam::ChangeAvata};

  int _idTeamType = 0;
  int _levelIndex = 1;
  bool creating = false;       ///< A creation is with the server.
  bool choosingBadge = false;  ///< Hidden under the badge designer it opened.
};

}  // namespace game
