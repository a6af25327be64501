/*
 * Draws the own team's panel and a row for each member. Enabling the panel asks the server about
 * the stored team id; a good reply is kept in the records and drawn from them, and anything else
 * ends in `Failed`. `shownTeam` ties the paths together: it is the id of the team now on the
 * panel, and comparing it with the stored id decides whether the content may stay during a request
 * or after a failure.
 */
#include "game/social/MyTeam.h"

#include <algorithm>

#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/online/APIServerManager.h"
#include "game/online/Protocols.h"
#include "game/social/AboutTeam.h"
#include "game/social/PlayerLook.h"
#include "game/social/SocialResouces.h"
#include "game/social/UISocialHandle.h"
#include "game/social/badges/TeamBadge.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(ItemMember);
REGISTER_COMPONENT(MyTeam);

namespace {

constexpr Vec2 kPodiumRankAt{0, -6};

}  // namespace

void ItemMember::ShowMemberTeam(int rank, const MemberData& memberData) {
  // Ranks 1 to 3 take plates 0 to 2 and the later ones share plate 3: rank 2 gives 1, rank 57
  // gives 3. A list with fewer plates leaves the image as it is.
  const int plate = std::clamp(rank, 1, 4) - 1;
  if (plate < lstSpriteRank.Size()) {
    imgRank->SetSprite(lstSpriteRank[plate]->GetSprite());
    imgRank->SetNativeSize();
  }
  if (rank >= 1 && rank <= 3) {
    // Indexed by `rank - 1`, which stays inside the three entries only because of the condition
    // above.
    constexpr engine::Color kPodium[] = {TextStyle::colorRank1, TextStyle::colorRank2,
                                         TextStyle::colorRank3};
    txtRank->GetNode().SetLocalPosition(kPodiumRankAt);
    txtRank->ChangeStyleTextCustomize(kPodium[rank - 1], TYPE_OUTLINE_SHADOW::None);
  } else {
    // Position and style are both set here too, so a row filled again with a lower place does not
    // keep the podium's look.
    txtRank->GetNode().SetLocalPosition({0, 0});
    txtRank->ChangeStyleText(TYPE_TEXT::ContentNumber);
  }
  idMember = memberData.id;
  idAvatar = memberData.avatar_id;
  txtRank->ChangeContent(rank);
  const PlayerLook member{.name = PlayerLook::ShownName(memberData.name),
                          .avatarId = memberData.avatar_id,
                          .avatarUrl = memberData.avatar_url};
  member.ShowPicture(Ref<Image>{&*imgAvatar}, Ref<Skeleton>{&*AnimAvar});
  if (const Ref<SocialResouces> pictures = SocialResouces::Instance()) {
    pictures->GetMemberFrame(memberData.avatar_frame, Ref<Image>{&*imgFrame},
                             Ref<Skeleton>{&*AnimFrame});
  }
  txtTeamName->literal = true;
  txtTeamName->SetText(member.name);
  // The help is one sum: 3 boosts and 4 hearts show as 7.
  txtAssists->SetText(std::to_string(memberData.boost_point + memberData.heart_point));
  txtStars->SetText(std::to_string(memberData.score));
}

void MyTeam::OnEnabled() {
  _itemMember->SetActive(false);
  // The same team keeps its content while the request refreshes it; another team's name, size and
  // badge must not stand there during the wait.
  if (shownTeam != DataLoginUtils::SyncTeamId.Get()) {
    txtTeamName->SetText("");
    txtMember->SetText("");
    _avataTeam->SetActive(false);
    Show(kLoading);
  }
  RequestMyTeam();
}

void MyTeam::ClearMemeber() { _target->DestroyChildren(); }

void MyTeam::ClearMyTeam() {
  // With 0 here, the next enabling with a stored team finds a difference and starts from the wait.
  shownTeam = 0;
  Show(kLoading);
}

// Without its team the panel would be blank but for a button that shows nothing.
void MyTeam::Show(State state) {
  if (state != kShown) ClearMemeber();  // Another team's members, or none, under the wait.
  objLoading->SetActive(state == kLoading);
  objError->SetActive(state == kFailed);
  btnAboutTeam->SetActive(state == kShown);
}

void MyTeam::UpdateInfoTeam(const std::string&, int) { isEditTeam = true; }

void MyTeam::RetryMyTeam() {
  AudioManage::PlayButtonClick();
  Show(kLoading);
  RequestMyTeam();
}

void MyTeam::RequestMyTeam() {
  const int team = DataLoginUtils::SyncTeamId.Get();
  // An id of 0 stands for no team, so there is nothing to ask about.
  if (team == 0) return;
  if (!GameConstan::HasInternet()) {
    ShowNoInternet();
    return Failed();
  }
  APITeamGetInfo request;
  request.AddField("team_id", team);
  APIServerManager::SendPostAPI(
      request,
      [self = Ref{this}](APIResultBase& reply) {
        // The panel can be gone by the time the reply comes, so the reference is tested before
        // use.
        if (!self) return;
        auto info =
            reply.IsSucessRequest() ? UISocialHandle::ReadTeamInfo(reply.data) : std::nullopt;
        // A refused reply and an unreadable one both arrive here as empty, and neither touches the
        // records.
        if (!info) return self->Failed();
        self->teamDatas = std::move(info->first);
        self->memberDatas = std::move(info->second);
        self->ShowMyTeam();
      },
      [self = Ref{this}](int64_t, const std::string& error) {
        Log::Info("team_get_info failed: {}", error);
        if (self) self->Failed();
      });
}

// A team already on the panel stays there: only a panel with nothing to show says it failed.
void MyTeam::Failed() {
  // With 12 shown and 12 stored the panel stays; with 0 shown and 12 stored the error appears.
  if (shownTeam != DataLoginUtils::SyncTeamId.Get()) Show(kFailed);
}

void MyTeam::ShowMyTeam() {
  if (!teamDatas) return;
  // A maximum of 0 counts as not loaded yet; it is needed for the size written below.
  if (GameSetting::_maxMember == 0) ConnectDB::LoadDataCreateTeam();
  shownTeam = teamDatas->id;
  Show(kShown);
  _avataTeam->SetActive(true);
  // The team's picture is its badge, drawn from its parts.
  TeamBadge::Draw(*_avataTeam, teamDatas->avatar_id);
  txtTeamName->literal = true;
  txtTeamName->SetText(teamDatas->name);
  txtMember->SetText(fmt::format("{}/{}", teamDatas->member, GameSetting::_maxMember));
  // `Show` leaves the rows alone for `kShown`, so without this a refresh of the same team would
  // list its members twice.
  ClearMemeber();
  for (size_t position = 0; position < memberDatas.size(); ++position) {
    Node& row = Instantiate(*_itemMember, &*_target);
    row.SetActive(true);
    // Places come from the order of the reply, counted from 1.
    if (ItemMember* item = row.GetInChildren<ItemMember>())
      item->ShowMemberTeam(static_cast<int>(position) + 1, memberDatas[position]);
  }
}

void MyTeam::ShowAboutTeam() {
  AudioManage::PlayButtonNormalClick();
  const Ref<UISocialHandle> hub = UISocialHandle::Instance;
  if (!hub) return;
  hub->OpenUIAboutMyteam();
  // The last reply's record fills the details, so no new request is sent.
  if (AboutTeam* about = hub->AboutOwnTeam(); about && teamDatas)
    about->ShowAboutMyTeam(*teamDatas);
}

}  // namespace game
