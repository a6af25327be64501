/*
 * Edits a draft of the owner's team and sends it on save. `ShowInfoTeam` copies the team into the
 * fields and members, the arrows and `SetIDAavata` change only those, and `ClickEditTeam` checks
 * and posts them. `ShowInfoTeam` has to come before a save, since the team's id is taken from its
 * copy.
 */
#include "game/social/EditTeamInfo.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/GameConstan.h"
#include "game/online/APIServerManager.h"
#include "game/online/Protocols.h"
#include "game/social/SocialDataManager.h"
#include "game/social/TeamRules.h"
#include "game/social/UISocialHandle.h"
#include "game/social/badges/TeamBadge.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/TipText.h"

namespace game {

REGISTER_COMPONENT(EditTeamInfo);

void EditTeamInfo::OnEnabled() {
  Instance = this;
  inputTeamName->characterLimit = TeamRules::kLongestName;
  // Draws the type held now; `ShowInfoTeam` draws it again with the team's own.
  ShowType();
}

void EditTeamInfo::OnDisabled() {
  // Leaves the reference alone if another editor has taken it.
  if (Instance.Get() == this) Instance = nullptr;
}

// Calling this again replaces any edits not yet saved.
void EditTeamInfo::ShowInfoTeam(const TeamData& teamData) {
  _currentTeam = teamData;
  _idAvatar = teamData.avatar_id;
  _levelIndex = teamData.require_star;
  _idTeamType = teamData.type;
  inputTeamName->SetText(teamData.name);
  inputTeamDes->SetText(teamData.description);
  txtStar->SetText(std::to_string(teamData.require_star));
  ShowType();
  TeamBadge::Draw(*imgAvatar, _idAvatar);
}

void EditTeamInfo::ShowType() { txtType->SetTerm(TeamRules::TypeTerm(_idTeamType)); }

TeamRules::StarsStepper EditTeamInfo::Stars() {
  return {*btnPrevLevel, *btnNextLevel, *txtStar, _levelIndex};
}

// Changes the draft and its picture; the server hears of it only on save.
void EditTeamInfo::SetIDAavata(int id) {
  _idAvatar = id;
  TeamBadge::Draw(*imgAvatar, _idAvatar);
}

void EditTeamInfo::ChangeAvata() {
  AudioManage::PlayButtonNormalClick();
  if (UISocialHandle::Instance) UISocialHandle::Instance->OpenUITeamBadge();
}

void EditTeamInfo::NextTeamType() {
  AudioManage::PlayButtonNormalClick();
  _idTeamType = TeamRules::OtherType(_idTeamType);
  ShowType();
}

void EditTeamInfo::PrevTeamType() { NextTeamType(); }

void EditTeamInfo::NextLevel() {
  AudioManage::PlayButtonNormalClick();
  Stars().Next();
}

void EditTeamInfo::PrevLevel() {
  AudioManage::PlayButtonNormalClick();
  Stars().Prev();
}

void EditTeamInfo::ClickEditTeam() {
  AudioManage::PlayButtonNormalClick();
  const std::string name = inputTeamName->Text();
  if (name.empty()) return TipText::Create(nullptr, "Social/TipText_team_create_name_empty");
  const int letters = TeamRules::Letters(name);
  // Both limits are included: a name of exactly `kShortestName` or `kLongestName` letters passes.
  // An empty one has had its own tip above.
  if (letters < TeamRules::kShortestName || letters > TeamRules::kLongestName)
    return TipText::Create(nullptr, "Social/TipText_team_create_name_invalid");
  if (_levelIndex < 1) return TipText::Create(nullptr, "Social/TipText_requiment_level");
  if (!RequireInternet()) return;
  APITeamEdit request;
  request.AddField("team_name", name);
  request.AddField("team_avatar_id", _idAvatar);
  request.AddField("team_avatar_url", "");
  request.AddField("team_type", _idTeamType);
  request.AddField("team_description", inputTeamDes->Text());
  request.AddField("require_star", _levelIndex);
  request.AddField("team_id", _currentTeam.id);
  APIServerManager::SendPostAPI(
      request,
      [self = Ref{this}, name, avatar = _idAvatar](APIResultBase& reply) {
        // On a refusal the editor stays open with the edits in it.
        if (!reply.IsSucessRequest()) return;
        const Ref<UISocialHandle> hub = UISocialHandle::Instance;
        if (hub) hub->isEditTeam = true;  // The reload keeps the tab the owner is on.
        if (const Ref<SocialDataManager> social = SocialDataManager::Instance())
          social->LoadTeamDatas({}, false);
        if (self) self->Close();
        // Shows the new name and badge from the captured values, without relying on the reload to
        // have finished. `hub` was fetched before `Close`, and the `Ref` is used again here.
        if (hub) hub->SetAvata(name, avatar);
      },
      [](int64_t, const std::string& error) { Log::Info("fail {}", error); });
}

void EditTeamInfo::Close() {
  AudioManage::PlayButtonNormalClick();
  // The social screen does the closing when there is one; without it the editor can only hide its
  // own node.
  if (UISocialHandle::Instance) {
    UISocialHandle::Instance->CloseUIEditTeam();
  } else {
    GetNode().SetActive(false);
  }
}

}  // namespace game
