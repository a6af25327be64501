/*
 * Lists the best teams, worldwide or by country, and opens the details of a tapped one. Both lists
 * go through `Fetch`: the panel says that it is loading, the reply is read into records, `Fill`
 * makes a numbered row for each, and the team screen is told which list to show. A request starts
 * with both lists emptied, so at most one has rows, and the empty notice depends on their sum.
 */
#include "game/social/RatingController.h"

#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/Social.h"
#include "game/maphub/UIMapHandle.h"
#include "game/online/APIExtensions.h"
#include "game/online/Protocols.h"
#include "game/social/AboutTeam.h"
#include "game/social/UISocialHandle.h"
#include "game/social/badges/TeamBadge.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(RatingController);
REGISTER_COMPONENT(ItemTeamAbout);
REGISTER_COMPONENT(ItemLeader);

namespace {

constexpr float kDetailsSeconds = 10;
constexpr Vec2 kPodiumRankAt{0, -6};
constexpr char kLoading[] = "Social/RANK_LOADING";
constexpr char kFailed[] = "Social/UNEXPECTED_ERROR_MSG";

// Counts only the children that are team rows, so another node under the list does not make it
// look filled.
int RowsOf(const Node& target) {
  int rows = 0;
  for (const Node* child : target.Children()) rows += child->Get<ItemTeamAbout>() != nullptr;
  return rows;
}

/// The teams of a ranking reply; a reply whose data is no list holds none.
std::vector<TeamData> TeamsOf(std::string_view data) {
  try {
    const Json list = Json::Parse(data);
    if (list.IsArray()) return engine::FromJson<std::vector<TeamData>>(list);
  } catch (const engine::JsonError& error) {
    // Malformed text is logged and then counts as an empty list, so the panel ends on its empty
    // notice and not on the failure.
    Log::Warning("ranking: {}", error.what());
  }
  return {};
}

}  // namespace

void RatingController::OnEnabled() {
  Instance = this;
  txtCountry->SetText(GameSetting::COUNTRY_NAME);
  // A filled worldwide list is kept when the tab is shown again. Asking for the country's list
  // empties it, so after that the tab starts from the worldwide one.
  if (RowsOf(*_targetGlobal) == 0) ShowTopTeam();
}

void RatingController::OnDisabled() {
  // If another panel has taken the place meanwhile, its reference must stay.
  if (Instance.Get() == this) Instance = nullptr;
}

int RatingController::GlobalRows() const { return RowsOf(*_targetGlobal); }

int RatingController::CountryRows() const { return RowsOf(*_targetCountry); }

void RatingController::ShowTopTeam() {
  AudioManage::PlayButtonClick();
  // The lists are emptied before the connection is checked, so offline the failure stands alone,
  // with no old rows beside it.
  _targetGlobal->DestroyChildren();
  _targetCountry->DestroyChildren();
  if (!RequireInternet()) return Say(kFailed);
  APITeamTopGlobal request;
  request.AddField("page", 0);
  Fetch(request, *_targetGlobal, &UISocialHandle::OpenUITopTeams);
}

void RatingController::ShowTeamCountry() {
  AudioManage::PlayButtonClick();
  // Offline, the lists stay as they were.
  if (!RequireInternet()) return;
  _targetGlobal->DestroyChildren();
  _targetCountry->DestroyChildren();
  APITeamTopCountry request;
  request.AddField("page", 0);
  request.AddField("country", GameSetting::COUNTRY_NAME);
  Fetch(request, *_targetCountry, &UISocialHandle::OpenUITopPlayers);
}

// Sends the request and fills `target` from the reply. `showList` is a method of the team screen,
// called once the rows exist; the screen may be absent, and then the call is skipped.
void RatingController::Fetch(const APIBase& request, Node& target,
                             void (UISocialHandle::*showList)()) {
  Say(kLoading);  // The panel's own rows and spinner wait for the answer.
  APIExtensions::SendPostAPI(
      *this, request,
      [this, target = Ref{&target}, showList](APIResultBase& reply) {
        // The list can be destroyed while the request is out.
        if (!target) return;
        if (!reply.IsSucessRequest()) return Say(kFailed);
        Fill(*target, reply.data);
        if (UISocialHandle::Instance) (UISocialHandle::Instance.Get()->*showList)();
        // Counts rows, so it has to come after `Fill`.
        ShowEmpty();
      },
      [this, protocol = request.protocol()](int64_t, const std::string& error) {
        Log::Info("{} failed: {}", protocol, error);
        Say(kFailed);
      });
}

void RatingController::Fill(Node& target, std::string_view data) {
  int place = 0;
  for (const TeamData& team : TeamsOf(data)) {
    Node& row = Instantiate(*objTeam, &target);
    row.SetActive(true);
    // The place is the position in the reply and not a field of the record: the first team gets 1,
    // whatever its score.
    row.Require<ItemTeamAbout>().ShowItemTeam(++place, team);
  }
}

void RatingController::ShowEmpty() {
  objLoading->SetActive(false);
  // A list that came back empty says how a team gets on it.
  if (objEmpty) objEmpty->SetActive(GlobalRows() + CountryRows() == 0);
}

void RatingController::Say(std::string_view term) {
  // The empty notice gives way here, so it does not stand together with the loading node shown
  // below.
  if (objEmpty) objEmpty->SetActive(false);
  txtLoading->SetTerm(term);
  // Waiting shows the rows to come; a failure, what went wrong in place of them.
  const bool waits = term == kLoading;
  // Any term but `kLoading` counts as a failure and brings out the label with its text; while
  // waiting, the label is set but hidden.
  waiting->SetActive(waits);
  failed->SetActive(!waits);
  txtLoading->GetNode().SetActive(!waits);
  objLoading->SetActive(true);
}

void ItemTeamAbout::ShowItemTeam(int rank, const TeamData& team) {
  // A copy of the whole record, which `Team` hands out after the reply is gone.
  _CurentTeam = team;
  IDTeam = team.id;
  // The first three ranks have a plate each and the rest share the fourth: rank 3 gives 2, ranks 4
  // and 40 both give 3.
  const int plate = std::clamp(rank, 1, 4) - 1;
  if (plate < lstSpriteRank.Size()) imgRank->SetSprite(lstSpriteRank[plate]->GetSprite());
  switch (rank) {
    case 1:
    case 2:
    case 3: {
      // The cases above hold `rank - 1` to 0, 1 or 2, the bounds of this table.
      constexpr Color kPodium[] = {TextStyle::colorRank1, TextStyle::colorRank2,
                                   TextStyle::colorRank3};
      txtRank->GetNode().SetLocalPosition(kPodiumRankAt);
      txtRank->ChangeStyleTextCustomize(kPodium[rank - 1], TYPE_OUTLINE_SHADOW::None);
      break;
    }
    default:
      // Undoes the podium's offset and colour if the row held one of the first three before.
      txtRank->GetNode().SetLocalPosition({0, 0});
      txtRank->ChangeStyleText(TYPE_TEXT::ContentNumber);
  }
  idMember = team.id;
  idAvatar = team.avatar_id;
  txtRank->ChangeContent(rank);
  if (UISocialHandle::Instance) {
    UISocialHandle::Instance->ConvertAvatarTeam(team.avatar_id, *imgAvatar);
  } else {
    // Without the team screen the badge is drawn straight from its number.
    TeamBadge::Draw(imgAvatar->GetNode(), team.avatar_id);
  }
  txtTeamName->SetText(team.name);
  txtMember->SetText(fmt::format("{}/{}", team.member, GameSetting::_maxMember));
  txtStar->SetText(std::to_string(team.score));
}

// Asks for the tapped team by `IDTeam`, since the row's own record lacks the members that the
// details need.
void ItemTeamAbout::ShowAboutTeam() {
  // Without the panel that shows a team's details, a row is only read.
  if (!UISocialHandle::Instance || !UISocialHandle::Instance->AboutOtherTeam()) return;
  AudioManage::PlayButtonClick();
  if (!RequireInternet()) return;
  GameSetting::InitLoadAds(kDetailsSeconds);
  APITeamGetInfo request;
  request.AddField("team_id", IDTeam);
  APIExtensions::SendPostAPI(
      *this, request,
      [](APIResultBase& reply) {
        if (!reply.IsSucessRequest()) return;
        GameSetting::RemoveLoadAds();
        const auto info = UISocialHandle::ReadTeamInfo(reply.data);
        if (!info) return;
        const auto& [team, members] = *info;
        // Looked up again, because the team screen may have closed while the request was out.
        if (!UISocialHandle::Instance) return;
        if (AboutTeam* panel = UISocialHandle::Instance->AboutOtherTeam())
          panel->ShowAboutTeam(members, team);
      },
      [](int64_t, const std::string& error) { Log::Info("team_get_info failed: {}", error); });
}

void ItemLeader::AssignValues(std::string_view name, std::string_view score, std::string_view rank,
                              std::string_view avata) {
  txtName->SetText(name);
  txtScore->SetText(score);
  txtRank->SetText(rank);
  // The picture is optional in the layout, and an empty name of a sprite leaves it as it is.
  if (imgPic && !avata.empty()) imgPic->SetSprite(avata);
}

}  // namespace game
