/*
 * Drives the form that founds a team, from typed name to paid gems. The arrows and the badge
 * designer only change values held in the form; `OnCreateTeam` checks them and sends them. A reply
 * goes to `OnCreateReply`, which reloads the team data, and the gems leave only in that reload's
 * callback. `creating` spans the whole trip, so each way out of it has to clear the flag.
 */
#include "game/social/CreateTeam.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/data/tables/ConnectDB.h"
#include "game/online/APIServerManager.h"
#include "game/online/Protocols.h"
#include "game/social/SocialDataManager.h"
#include "game/social/TeamRules.h"
#include "game/social/UISocialHandle.h"
#include "game/social/badges/TeamBadge.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/TipText.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(CreateTeam);

using TeamRules::Letters;

void CreateTeam::OnCreated() {
  _txtTeamName->changed.Add(this, [this](const std::string&) { CheckInputTeamName(); });
  ResetUI();
}

void CreateTeam::OnEnabled() {
  instance = this;
  // On show again, so the next hide drops `instance` unless `ChangeAvata` sets the flag anew.
  choosingBadge = false;
  // The price is the table's, which may have changed since the form was made.
  ConnectDB::LoadDataCreateTeam();
  txtNumGem->GetNode().Get<Label>()->SetText(std::to_string(GameSetting::_gemCreateTeam));
  // What was typed survives a hide, as only `ResetUI` empties the form; the button has to match
  // it.
  CheckInputTeamName();
}

void CreateTeam::OnDisabled() {
  // A form that is no longer the current one must not clear the reference another has taken.
  if (instance.Get() == this && !choosingBadge) instance = nullptr;
}

void CreateTeam::ResetUI() {
  // `idAvata` is static, so this resets the badge for whoever else reads it.
  idAvata = TeamBadge::kDefault;
  TeamBadge::Draw(itemBadge->GetNode(), idAvata);
  _txtTeamName->characterLimit = TeamRules::kLongestName;
  _txtTeamName->SetText("");
  _txtDes->SetText("");
  _idTeamType = 0;
  _levelIndex = 1;
  btnPrevLevel->interactable = false;
  // The level starts at 1, with nothing below it. With `OwnStars()` at 1 both arrows are off; at 2
  // the next one is on.
  btnNextLevel->interactable = TeamRules::OwnStars() > 1;
  txtLevelTeam->SetText("1");
  ShowType();
  CheckInputTeamName();
}

void CreateTeam::ShowType() { txtTeamType->SetTerm(TeamRules::TypeTerm(_idTeamType)); }

// A new stepper is made for each tap; what lasts between taps is `_levelIndex`.
TeamRules::StarsStepper CreateTeam::Stars() {
  return {*btnPrevLevel, *btnNextLevel, *txtLevelTeam, _levelIndex};
}

void CreateTeam::ChangeAvata() {
  AudioManage::PlayButtonNormalClick();
  // Set before the designer opens, because opening it may hide this form and `OnDisabled` reads
  // the flag.
  choosingBadge = true;
  if (UISocialHandle::Instance) UISocialHandle::Instance->OpenUITeamBadge();
}

void CreateTeam::SetUiBadge(int typeBg, int typeIcon, int typeBorderColor, int typeCoreColor,
                            int typeIconColor) {
  itemBadge->SetUiBadge(typeBg, typeIcon, typeBorderColor, typeCoreColor, typeIconColor);
}

void CreateTeam::NextTeamType() {
  AudioManage::PlayButtonNormalClick();
  _idTeamType = TeamRules::OtherType(_idTeamType);
  ShowType();
}

// Both arrows take the same step, click sound included, so a change to one changes the other.
void CreateTeam::PrevTeamType() { NextTeamType(); }

void CreateTeam::NextLevel() {
  AudioManage::PlayButtonNormalClick();
  Stars().Next();
}

void CreateTeam::PrevLevel() {
  AudioManage::PlayButtonNormalClick();
  Stars().Prev();
}

void CreateTeam::CheckInputTeamName() {
  // Changes looks only: a tap on the grey button still arrives, which is why `OnCreateTeam` tests
  // the length again.
  const bool ready = Letters(_txtTeamName->Text()) >= TeamRules::kShortestName;
  imgBtnCreate->SetSprite(ready ? "ui/button-green" : "ui/button-grey");
  txtCreat->ChangeStyleText(ready ? TYPE_TEXT::ButtonGreen : TYPE_TEXT::ButtonGrey);
  txtNumGem->ChangeStyleText(ready ? TYPE_TEXT::ButtonGreen : TYPE_TEXT::ButtonGrey);
}

void CreateTeam::OnCreateTeam() {
  AudioManage::PlayButtonNormalClick();
  const std::string name = _txtTeamName->Text();
  if (Letters(name) < TeamRules::kShortestName) {
    UIController::InitPopupError();
    return;
  }
  if (_levelIndex < 1) return TipText::Create(nullptr, "Social/TipText_requiment_level");
  // Having exactly the price is enough: at a price of 100, 100 gems pass and 99 open the warning.
  // Nothing is taken yet.
  if (GameConstan::GetGem() < GameSetting::_gemCreateTeam) {
    if (UISocialHandle::Instance) UISocialHandle::Instance->OpenUIWarning();
    return;
  }
  if (!RequireInternet()) return;
  // One team a tap: a second tap while the first is with the server would found a second.
  if (creating) return;
  creating = true;
  APICreateTeam request;
  request.AddField("team_name", name);
  request.AddField("team_avatar_id", idAvata);
  request.AddField("team_avatar_url", "");
  request.AddField("team_type", _idTeamType);
  request.AddField("team_description", _txtDes->Text());
  request.AddField("require_star", _levelIndex);
  APIServerManager::SendPostAPI(
      request,
      [self = Ref{this}](APIResultBase& reply) {
        if (self) self->OnCreateReply(reply.status);
      },
      [self = Ref{this}](int64_t, const std::string& error) {
        if (self) self->creating = false;
        Log::Info("fail {}", error);
      });
}

void CreateTeam::OnCreateReply(const std::string& status) {
  if (status == "2") {
    creating = false;
    return TipText::Create(nullptr, "Social/TipText_name_team_invalid");
  }
  // An empty status goes on to the reload but is never charged, as `founded` is then false; any
  // other unknown status stops here.
  if (status != "0" && !status.empty()) {
    creating = false;
    return;
  }
  const Ref<SocialDataManager> social = SocialDataManager::Instance();
  if (!social) {
    creating = false;
    return;
  }
  // Only a team the server then shows the player owning is paid for: a reply that says less may
  // not have founded one, and the player would pay for nothing.
  const bool founded = status == "0";
  social->LoadTeamDatas([self = Ref{this}, founded] {
    // The form may be gone by now. It is needed only for the flag, so the payment below does not
    // depend on it.
    if (self) self->creating = false;
    const Ref<SocialDataManager> now = SocialDataManager::Instance();
    if (!founded || !now || !now->IsJoinTeam() || !now->IsOwner()) return;
    GameConstan::AddGem("Social", "CreateTeam", "CreateTeam", -GameSetting::_gemCreateTeam);
  });
}

}  // namespace game
