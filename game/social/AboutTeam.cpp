/*
 * Shows a team's details and carries the player's joining, cancelling and leaving to the server.
 * Both views share Fill, which stores the team that the buttons later act on. Each membership
 * request sets one common flag, and its reply clears it; after a join or a leave, the player's own
 * team data is loaded again before the screen changes. Switching teams chains the two: the join is
 * sent only once the leave has gone through. Replies may arrive after the panel is gone, so they
 * test their reference to it and reach the rest through shared instances.
 */
#include "game/social/AboutTeam.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/online/APIServerManager.h"
#include "game/online/Protocols.h"
#include "game/social/EditTeamInfo.h"
#include "game/social/MyTeam.h"
#include "game/social/SocialDataManager.h"
#include "game/social/TeamRules.h"
#include "game/social/UISocialHandle.h"
#include "game/social/badges/TeamBadge.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/TipText.h"

namespace game {

REGISTER_COMPONENT(AboutTeam);

namespace {

constexpr float kOverlaySeconds = 5;

void DestroyLoadAds() {
  if (GameSetting::popupLoadAds) GameSetting::popupLoadAds->Destroy();
}

}  // namespace

void AboutTeam::OnEnabled() { Instance = this; }

void AboutTeam::OnDisabled() {
  // Another panel may have taken the slot since, so only the current holder clears it.
  if (Instance.Get() == this) Instance = nullptr;
}

int AboutTeam::StoredTeam() { return DataLoginUtils::SyncTeamId.Get(); }

// Filling.

void AboutTeam::Fill(const TeamData& teamData) {
  // A list shown before the team screen read its rules reads them here.
  if (GameSetting::_maxMember == 0) ConnectDB::LoadDataCreateTeam();
  // The join, the switch and the editor work from these two fields, so they must change together
  // with the labels.
  _currentTeam = teamData;
  ID_Team = teamData.id;
  // The hub draws the badge when there is one; otherwise it is drawn here directly.
  if (const Ref<UISocialHandle> hub = UISocialHandle::Instance) {
    hub->ConvertAvatarTeam(teamData.avatar_id, *imgAvatar);
  } else {
    TeamBadge::Draw(imgAvatar->GetNode(), teamData.avatar_id);
  }
  // The name and the description are free text, while the team type is a term to look up.
  txtTeamName->literal = true;
  txtTeamName->SetText(teamData.name);
  txtTeamType->SetTerm(TeamRules::TypeTerm(teamData.type));
  txtTeamScore->SetText(std::to_string(teamData.score));
  // Four members under a limit of 50 read "4/50".
  txtMember->SetText(fmt::format("{}/{}", teamData.member, GameSetting::_maxMember));
  txtRequired->SetText(std::to_string(teamData.require_star));
  txtWeekly->SetText(std::to_string(teamData.WeeklyHelp()));
  txtDescription->literal = true;
  txtDescription->SetText(teamData.description);
  // Either overlay may still be open from the previous team, and its buttons would then act on
  // this one.
  warningLeave->SetActive(false);
  _noticeJoinTeam->SetActive(false);
}

void AboutTeam::ShowAboutTeam(const std::vector<MemberData>& memberDatas,
                              const TeamData& teamData) {
  const TeamData* own = SocialDataManager::GetMyTeamData();
  // The join status belongs to the player's own record, so it counts only when the ids match. With
  // a request pending at team 7, team 7 shows the cancel button, while team 9 still shows Join.
  const bool sameTeam = own && own->id == teamData.id;
  const bool pending = sameTeam && own->join_status == TeamData::kPending;
  const bool member = sameTeam && own->join_status == TeamData::kMember;
  btnJoin->GetNode().SetActive(!pending && !member);
  btnCanceTeam->GetNode().SetActive(pending);
  btnEdit->GetNode().SetActive(false);
  btnLeave->SetActive(false);
  btnBack->SetActive(true);
  btnBackOwn->SetActive(false);
  objMembers->SetActive(true);
  objOwn->SetActive(false);
  Fill(teamData);
  // Rows of the team shown before would otherwise stay above the new ones.
  _target->DestroyChildren();
  // The template itself stays hidden; each copy is filled first and then switched on.
  objItemMember->SetActive(false);
  for (size_t position = 0; position < memberDatas.size(); ++position) {
    Node& row = Instantiate(*objItemMember, &*_target);
    if (ItemMember* item = row.GetInChildren<ItemMember>())
      item->ShowMemberTeam(static_cast<int>(position) + 1, memberDatas[position]);
    row.SetActive(true);
  }
  if (UISocialHandle::Instance) UISocialHandle::Instance->OpenUIAboutTeam();
}

void AboutTeam::ShowAboutMyTeam(const TeamData& teamData) {
  // Both Show methods set the same buttons and sections, so neither depends on what the panel
  // showed before.
  btnJoin->GetNode().SetActive(false);
  btnCanceTeam->GetNode().SetActive(false);
  btnLeave->SetActive(true);
  btnBack->SetActive(false);
  btnBackOwn->SetActive(true);
  objMembers->SetActive(false);
  objOwn->SetActive(true);
  Fill(teamData);
  btnEdit->GetNode().SetActive(DataLoginUtils::SyncUserId() == teamData.owner_id);
}

void AboutTeam::ShowSample() {
  const TeamData team{.id = 7,
                      .name = "Maple Crumbs",
                      .avatar_id = 307120509,
                      .type = 1,
                      .description = "Bakers who help. Say hi in the chat!",
                      .member = 4,
                      .score = 4820,
                      .total_help_boost = 12,
                      .total_help_heart = 31,
                      .require_star = 60};
  const std::vector<MemberData> members{
      {.id = 1,
       .name = "WWWWWWWWWWWW",
       .avatar_id = 2,
       .leader = 1,
       .heart_point = 14,
       .score = 312},
      {.id = 2, .name = "Ann", .avatar_id = 4, .boost_point = 3, .heart_point = 9, .score = 240},
      {.id = 3, .name = "Bob", .avatar_id = 1, .heart_point = 2, .score = 97},
      {.id = 4, .name = "Carol", .avatar_id = 5, .score = 12}};
  // The sample takes the same path as a real team, so its buttons still follow the player's own
  // membership.
  ShowAboutTeam(members, team);
}

void AboutTeam::StateButton() {
  if (!btnJoin || !btnCanceTeam) return;
  btnJoin->GetNode().SetActive(true);
  btnCanceTeam->GetNode().SetActive(false);
}

// Joining.

void AboutTeam::JoinTeam() {
  AudioManage::PlayButtonNormalClick();
  if (!RequireInternet()) return;
  // The first check that fails decides the tip: with 55 stars against 60 required, the player
  // hears about stars even if the team is also full. Exactly 60 is enough.
  if (TeamRules::OwnStars() < _currentTeam.require_star)
    return TipText::Create(nullptr, "Social/TipText_dont_have_star");
  // Fill loads the limit when it is 0; left at 0, every team would count as full.
  if (_currentTeam.member >= GameSetting::_maxMember)
    return TipText::Create(nullptr, "this_team_is_full_msg");
  const TeamData* own = SocialDataManager::GetMyTeamData();
  // A member is asked first, and the notice leads on to LeaveAndJoinTeam. A request still pending
  // elsewhere does not stop the join here.
  if (own && own->id != 0 && own->join_status == TeamData::kMember) {
    _noticeJoinTeam->SetActive(true);
    return;
  }
  CallAPIJoinTeam();
}

void AboutTeam::CallAPIJoinTeam(std::function<void()> ifNotMember) {
  if (sending) return;
  // Join, cancel and leave share this flag, so one under way holds back the other two. Success and
  // failure replies both clear it; otherwise the panel would refuse all three from then on.
  sending = true;
  APITeamJoin request;
  request.AddField("team_id", ID_Team);
  request.AddField("confirmed", 1);
  // The callback is optional, and this wrapper lets each path below call it without a test.
  const auto notMember = [ifNotMember] {
    if (ifNotMember) ifNotMember();
  };
  APIServerManager::SendPostAPI(
      request,
      [self = Ref{this}, notMember](APIResultBase& reply) {
        if (self) self->sending = false;
        if (!reply.IsSucessRequest()) return notMember();
        // The overlay is up when this join follows a leave; a plain join has raised none, which
        // DestroyLoadAds allows for.
        DestroyLoadAds();
        const Ref<SocialDataManager> social = SocialDataManager::Instance();
        if (!social) return notMember();
        // An accepted request does not tell whether the player is in or has to wait, so the own
        // team is loaded again and its status read.
        social->LoadTeamDatas([self, notMember] {
          const Ref<SocialDataManager> now = SocialDataManager::Instance();
          if (!now) return;
          const Ref<UISocialHandle> hub = UISocialHandle::Instance;
          if (now->IsJoinTeam()) {
            if (hub) {
              hub->CloseUIAboutTeam();
              hub->SetTeamJoined(true);
            }
            return;
          }
          notMember();
          // The request now waits on the owner, so the cancel button takes the place of Join.
          if (self && now->teamData() && now->teamData()->join_status == TeamData::kPending) {
            self->btnCanceTeam->GetNode().SetActive(true);
            self->btnJoin->GetNode().SetActive(false);
          }
        });
      },
      [self = Ref{this}, notMember](int64_t, const std::string&) {
        if (self) self->sending = false;
        Log::Info("fail");
        notMember();
      });
}

void AboutTeam::CanceTeam() {
  // The team to withdraw from comes from the player's own record, not from ID_Team; without a
  // record there is nothing to send.
  const TeamData* own = SocialDataManager::GetMyTeamData();
  if (!own || sending) return;
  sending = true;
  APITeamCancel request;
  request.AddField("team_id", own->id);
  APIServerManager::SendPostAPI(
      request,
      [self = Ref{this}](APIResultBase& reply) {
        if (self) self->sending = false;
        if (!reply.IsSucessRequest()) return;
        if (self) {
          self->btnCanceTeam->GetNode().SetActive(false);
          self->btnJoin->GetNode().SetActive(true);
        }
        // Done even if the panel is gone: with the record dropped, ShowAboutTeam offers Join for
        // that team again.
        if (const Ref<SocialDataManager> social = SocialDataManager::Instance())
          social->SetTeamData(std::nullopt);
      },
      [self = Ref{this}](int64_t, const std::string& error) {
        if (self) self->sending = false;
        Log::Info("fail: {}", error);
      });
}

// Leaving.

void AboutTeam::ShowWarningLeave() {
  AudioManage::PlayButtonNormalClick();
  warningLeave->SetActive(true);
}

void AboutTeam::HideWarningLeave() {
  AudioManage::PlayButtonNormalClick();
  warningLeave->SetActive(false);
}

void AboutTeam::SendLeave(std::function<void()> then, std::function<void()> ifStaying) {
  const auto staying = [ifStaying = std::move(ifStaying)] {
    if (ifStaying) ifStaying();
  };
  // Being busy counts as staying, so a caller that has put up an overlay still gets to remove it.
  if (sending) return staying();
  sending = true;
  APITeamLeave request;
  // Not ID_Team: when switching, the panel shows the team to be joined, not the one to leave.
  request.AddField("team_id", StoredTeam());
  request.AddField("confirmed", 1);
  APIServerManager::SendPostAPI(
      request,
      [self = Ref{this}, then = std::move(then), staying](APIResultBase& reply) {
        if (self) self->sending = false;
        if (!reply.IsSucessRequest()) return staying();
        DataLoginUtils::SyncTeamId.Set(0);
        const Ref<SocialDataManager> social = SocialDataManager::Instance();
        if (!social) return;
        social->LoadTeamDatas([then] {
          // Cleared after the load and before `then`, so that the next step starts with the old
          // team's badge and name already gone.
          if (const Ref<SocialDataManager> now = SocialDataManager::Instance()) now->ResetData();
          DataSocial& stored = DataManager::GetInstance().GetDataSocial();
          stored.avatarTeamId = 0;
          stored.teamName = std::string{};
          then();
        });
      },
      [self = Ref{this}, staying](int64_t, const std::string&) {
        if (self) self->sending = false;
        Log::Info("fail");
        staying();
      });
}

void AboutTeam::LeaveTeam() {
  AudioManage::PlayButtonNormalClick();
  if (!RequireInternet()) return;
  // No second callback is given: if the server refuses, the warning just stays open.
  SendLeave([self = Ref{this}] {
    if (self) self->warningLeave->SetActive(false);
    if (const Ref<UISocialHandle> hub = UISocialHandle::Instance) {
      hub->CloseUIAboutMyteam();
      hub->SetTeamJoined(false);
    }
  });
}

void AboutTeam::LeaveAndJoinTeam() {
  AudioManage::PlayButtonNormalClick();
  _noticeJoinTeam->SetActive(false);
  GameSetting::InitLoadAds(kOverlaySeconds);
  // The screen under the details keeps the old team until the new one is joined, so that its
  // tabs do not change behind the details while the overlay is up; a join that does not take
  // shows the player without a team.
  const auto withoutTeam = [] {
    DestroyLoadAds();
    if (const Ref<UISocialHandle> hub = UISocialHandle::Instance) {
      hub->switchingTeam = false;
      hub->SetTeamJoined(false);
    }
  };
  // Set before SendLeave, which may call the staying callback at once when a request is under way;
  // set afterwards, the flag would stay true.
  if (const Ref<UISocialHandle> hub = UISocialHandle::Instance) hub->switchingTeam = true;
  SendLeave(
      [self = Ref{this}, withoutTeam] {
        // The old team is already left by now, and without the panel the join cannot be sent, so
        // the player ends up in no team.
        if (!self) return withoutTeam();
        self->CallAPIJoinTeam(withoutTeam);  // Its reply takes the overlay away.
      },
      [] {
        DestroyLoadAds();
        // The old team still stands, so only the flag goes back and the joined state is left
        // alone.
        if (const Ref<UISocialHandle> hub = UISocialHandle::Instance) hub->switchingTeam = false;
      });
}

// The other buttons.

void AboutTeam::CloseNotice() {
  AudioManage::PlayButtonNormalClick();
  _noticeJoinTeam->SetActive(false);
}

void AboutTeam::EditTeam() {
  AudioManage::PlayButtonNormalClick();
  const Ref<UISocialHandle> hub = UISocialHandle::Instance;
  if (!hub) return;
  hub->CloseUIAboutMyteam();
  hub->OpenUIEditTeam();
  // Looked up only after the editor has been opened; it gets the team as Fill last stored it.
  if (EditTeamInfo::Instance) EditTeamInfo::Instance->ShowInfoTeam(_currentTeam);
}

void AboutTeam::Close() {
  AudioManage::PlayButtonNormalClick();
  // Closes the view of the own team; CloseAboutTeam closes the one that ShowAboutTeam opened.
  if (UISocialHandle::Instance) UISocialHandle::Instance->CloseUIAboutMyteam();
}

void AboutTeam::CloseAboutTeam() {
  AudioManage::PlayButtonNormalClick();
  if (UISocialHandle::Instance) UISocialHandle::Instance->CloseUIAboutTeam();
}

}  // namespace game
