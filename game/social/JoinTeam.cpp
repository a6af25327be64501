/*
 * Lists teams to join, offered or searched for, and opens a team's page from its row. Both lists
 * read the reply with `ReadTeams` and draw it with `ShowTeamRows`, which copies a hidden template
 * row for each team. A tapped row asks the server for the team's details and hands them to the
 * social screen. The offered list is kept between showings, while the search starts anew each
 * time.
 */
#include "game/social/JoinTeam.h"

#include "engine/scene/Template.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Services.h"
#include "game/data/tables/ConnectDB.h"
#include "game/online/APIServerManager.h"
#include "game/online/Protocols.h"
#include "game/social/AboutTeam.h"
#include "game/social/UISocialHandle.h"
#include "game/social/badges/TeamBadge.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/TipText.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(ItemTeamJoin);
REGISTER_COMPONENT(JoinTeam);
REGISTER_COMPONENT(FindTeamController);

namespace {

/// The teams of a list reply; none if it cannot be read.
std::optional<std::vector<TeamData>> ReadTeams(const APIResultBase& reply) {
  // No value means an unreadable reply; an empty vector means the server has no team to give.
  // Callers treat the two differently.
  if (!reply.dataJArray || !reply.dataJArray->IsArray()) return std::nullopt;
  try {
    return engine::FromJson<std::vector<TeamData>>(*reply.dataJArray);
  } catch (const engine::JsonError& error) {
    Log::Warning("team list: {}", error.what());
    return std::nullopt;
  }
}

void DestroyLoadAds() {
  if (GameSetting::popupLoadAds) GameSetting::popupLoadAds->Destroy();
}

constexpr char kLoading[] = "Social/LOADING";
constexpr char kFailed[] = "Social/UNEXPECTED_ERROR_MSG";

/// Teams with the widest names and the most members, for the gallery.
std::vector<TeamData> SampleTeams() {
  return {{.id = 1, .name = "WWWWWWWWWWWW", .avatar_id = 307120509, .member = 30},
          {.id = 2, .name = "Pâtissiers", .avatar_id = 1210202020, .member = 29},
          {.id = 3, .name = "Bread Heads", .avatar_id = 108010200, .member = 1}};
}

}  // namespace

void ItemTeamJoin::ShowInfoTeam(int id, int idAvata, int member, const std::string& name) {
  TeamBadge::Draw(*imgAvatar, idAvata);
  // The name is the team's own words, not one of the game's terms, so the label is marked literal
  // before it gets the text.
  txtTeamName->literal = true;
  txtTeamName->SetText(name);
  // With 29 members and a limit of 30 this reads "29/30".
  txtMember->SetText(fmt::format("{}/{}", member, GameSetting::_maxMember));
  IDTeam = id;
}

void ItemTeamJoin::JoinTeam() {
  AudioManage::PlayButtonNormalClick();
  if (!RequireInternet()) return;
  GameSetting::InitLoadAds(5);
  APITeamGetInfo request;
  request.AddField("team_id", IDTeam);
  // The callbacks capture nothing of the row, so a list rebuilt while the question is out does no
  // harm to them.
  APIServerManager::SendPostAPI(
      request,
      [](APIResultBase& reply) {
        if (!reply.IsSucessRequest()) return;  // The overlay goes by itself.
        if (UISocialHandle::Instance) {
          // The pair is handed on in reverse: its second half is the page's first argument.
          const auto info = UISocialHandle::ReadTeamInfo(reply.data);
          AboutTeam* about = UISocialHandle::Instance->AboutOtherTeam();
          if (info && about) about->ShowAboutTeam(info->second, info->first);
        }
        // Reached even when the details could not be read or there is no page, so the overlay does
        // not linger.
        DestroyLoadAds();
      },
      [](int64_t, const std::string&) { Log::Info("fail"); });
}

void ShowTeamRows(Node& target, const Node& row, const std::vector<TeamData>& teams) {
  // The team screen reads the team size as it opens; a list shown without it reads it here.
  if (GameSetting::_maxMember == 0) ConnectDB::LoadDataCreateTeam();
  // Rows are added to those already there; a caller that wants a fresh list clears the target
  // first.
  for (const TeamData& team : teams) {
    Node& copy = Instantiate(row, &target);
    // The template is kept hidden, and a copy has to be switched on to be seen.
    copy.SetActive(true);
    if (ItemTeamJoin* item = copy.GetInChildren<ItemTeamJoin>())
      item->ShowInfoTeam(team.id, team.avatar_id, team.member, team.name);
  }
}

void JoinTeam::OnEnabled() {
  objItemTeam->SetActive(false);
  // Teams already loaded are shown again without asking; an empty list is asked for at each
  // showing.
  if (teamDatas.empty()) LoadTeam();
}

void JoinTeam::LoadTeam() {
  if (!RequireInternet()) return Say(kFailed);
  // One question at a time: tab switches while it is out would fill the list twice.
  if (loading) return;
  // Both callbacks clear this before anything else they do to the list, so a failure leaves the
  // next try open.
  loading = true;
  Say(kLoading);
  APIServerManager::SendPostAPI(
      APITeamOfferJoin{},
      [self = Ref{this}](APIResultBase& reply) {
        if (!self) return;
        self->loading = false;
        const auto teams = reply.IsSucessRequest() ? ReadTeams(reply) : std::nullopt;
        // A refused and an unreadable reply look the same to the player; any rows already drawn
        // are left as they were.
        if (!teams) return self->Say(kFailed);
        self->objLoading->SetActive(false);
        self->teamDatas = *teams;
        // Old rows go first, since `ShowTeamRows` only adds.
        self->_target->DestroyChildren();
        ShowTeamRows(*self->_target, *self->objItemTeam, self->teamDatas);
        self->objEmpty->SetActive(self->teamDatas.empty());
      },
      [self = Ref{this}](int64_t, const std::string&) {
        Log::Info("fail");
        if (!self) return;
        self->loading = false;
        self->Say(kFailed);
      });
}

// Any term other than `kLoading` counts as a failure. The empty note is hidden in both cases, so
// it cannot stand beside either message.
void JoinTeam::Say(std::string_view term) {
  objEmpty->SetActive(false);
  txtLoading->SetTerm(term);
  // Waiting shows the rows to come; a failure, what went wrong in place of them.
  const bool waits = term == kLoading;
  waiting->SetActive(waits);
  failed->SetActive(!waits);
  txtLoading->GetNode().SetActive(!waits);
  objLoading->SetActive(true);
}

void JoinTeam::ShowSample() {
  // Filling `teamDatas` also keeps `OnEnabled` from asking the server over the samples.
  teamDatas = SampleTeams();
  _target->DestroyChildren();
  objLoading->SetActive(false);
  ShowTeamRows(*_target, *objItemTeam, teamDatas);
}

void JoinTeam::OpenSearch() {
  if (UISocialHandle::Instance) UISocialHandle::Instance->OpenUIFindTeam();
}

void FindTeamController::OnCreated() {
  _txtTeamName->changed.Add(this, [this](const std::string&) { CheckInputTeamName(); });
  // Submitting the field takes the same path as tapping the button, checks included.
  _txtTeamName->submitted.Add(this, [this](const std::string&) { OnSearchClick(); });
}

void FindTeamController::OnEnabled() {
  isClickSearch = false;
  objItem->SetActive(false);
  objEmpty->SetActive(false);
  ClearList();
  _txtTeamName->SetText("");
  CheckInputTeamName();
}

void FindTeamController::ShowSample() {
  _txtTeamName->SetText("WWWWWWWWWWWW");
  CheckInputTeamName();
  ShowTeamRows(*_target, *objItem, SampleTeams());
}

void FindTeamController::ClearList() { _target->DestroyChildren(); }

void FindTeamController::CheckInputTeamName() {
  // Colours only; an empty name can still be searched for, and `OnSearchClick` answers it with a
  // tip.
  const bool ready = !_txtTeamName->Text().empty();
  imgBtnSearch->SetSprite(ready ? "ui/button-green" : "ui/button-grey");
  txtbtnSearch->ChangeStyleText(ready ? TYPE_TEXT::ButtonGreen : TYPE_TEXT::ButtonGrey);
}

void FindTeamController::OnSearchClick() {
  AudioManage::PlayButtonNormalClick();
  if (isClickSearch) return;
  // Taken before the checks, so each early return below has to give it back, as do both callbacks.
  isClickSearch = true;
  const std::string name = _txtTeamName->Text();
  if (name.empty()) {
    TipText::Create(nullptr, "Social/enter_name_search");
    isClickSearch = false;
    return;
  }
  if (!GameConstan::HasInternet()) {
    UIController::InitUINoInternetEvent();
    isClickSearch = false;
    return;
  }
  // The old results go before the question is sent, so they never stand under a new name.
  ClearList();
  objEmpty->SetActive(false);
  APITeamSearch request;
  request.AddField("name", name);
  request.AddField("page", 0);
  APIServerManager::SendPostAPI(
      request,
      [self = Ref{this}](APIResultBase& reply) {
        if (!self) return;
        self->isClickSearch = false;
        if (!reply.IsSucessRequest()) return;
        const auto teams = ReadTeams(reply);
        if (!teams) return;
        // No match shows a passing tip as well as the note in the list; the row call below then
        // adds nothing.
        if (teams->empty()) TipText::Create(nullptr, "Social/find_team_null");
        self->objEmpty->SetActive(teams->empty());
        ShowTeamRows(*self->_target, *self->objItem, *teams);
      },
      [self = Ref{this}](int64_t, const std::string& error) {
        if (self) self->isClickSearch = false;
        Log::Info("fail {}", error);
      });
}

}  // namespace game
