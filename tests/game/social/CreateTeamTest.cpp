/*
 * Fills in the create-team form and checks that gems are spent only when a team is really founded.
 * The fixture logs a player in, gives them gems and stars and opens the form. Its tests then
 * compare the game's own gem count with what `me`, a test client on the same device id, reads from
 * the server. The last test does without the fixture and feeds the game scripted replies, to reach
 * answers that are incomplete or contradict each other.
 */
#include "game/social/CreateTeam.h"

#include "engine/storage/Settings.h"
#include "game/data/save/DataManager.h"
#include "game/online/ServerUrl.h"
#include "tests/game/social/TeamOnline.h"
#include "tests/support/net/ScriptedPeer.h"

namespace game {
namespace {

constexpr std::string_view kForm = "Prefabs/UI/Social/CreateTeam";

/// A player without a team, logged in on the game's own server, at the create form.
class CreateTeamForm : public testing::Test {
 protected:
  // The default of 20 gems is exactly the price of a team. The login and the currency are set
  // before the form opens, so the form starts from them.
  explicit CreateTeamForm(int gems = 20, int stars = 40)
      : game{Save{}, {.size = {1280, 720}, .scene = kSandboxScene}} {
    // Uses the game's own device id, so that a team founded through the form is the one
    // TeamOnServer finds.
    me.emplace(ServerUrl::Server(), DataLoginUtils::GetDeviceID());
    DataLoginUtils::SetSyncUserId(static_cast<int>(me->id));
    DataLoginUtils::SyncLoginType.Set(DataLoginUtils::kLoginByDevice);
    DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
    currency.Gems = gems;
    currency.TotalStars = stars;
    // The server counts the stars the save sends it.
    const nlohmann::json stored = {{"ch", {{"total_stars", stars}}}};
    // The save is JSON text inside JSON text: `stored` is dumped into "cr_i", and that object is
    // dumped again into "data_sync". Passing either as a plain object would change the format.
    const auto pushed =
        me->Call("user_sync_data", {{"data_sync", nlohmann::json{{"cr_i", stored.dump()}}.dump()},
                                    {"last_time_sync", ""},
                                    {"is_force_update", "0"}});
    EXPECT_EQ(pushed["status"], 0) << pushed;
    EXPECT_TRUE(Eventually(game, [] { return GameConstan::HasInternet(); }));
    game.Open(kForm);
  }

  void Name(std::string_view name) { game.Tap("_txtTeamName").Type(name); }

  /// The team the server says the player is in, if any.
  std::optional<nlohmann::json> TeamOnServer() {
    // The team comes as a string that holds JSON. Parsing does not throw here: text that cannot be
    // read gives a value that is no object, and "{}" has no id, so both count as no team.
    const auto info = me->Call("team_me")["data"]["team_info"];
    if (!info.is_string()) return {};
    const auto team = nlohmann::json::parse(info.get<std::string>(), nullptr, false);
    if (!team.is_object() || !team.contains("id")) return {};
    return team;
  }

  Game game;
  std::optional<test::Player> me;
};

TEST_F(CreateTeamForm, ExactlyThePriceFoundsAPrivateTeamAndLeavesNoGems) {
  EXPECT_EQ(game.Text("txtNumGem"), "20");
  // Two letters are one short of a valid name, so the button stays grey until more are typed.
  game.Tap("_txtTeamName").Type("Ba");
  EXPECT_EQ(game.Get("btnCreate/face").Inspect().sprite, "ui/button-grey");
  game.Type("kers of Brook");  // The 13th letter goes nowhere.
  EXPECT_EQ(game.Text("_txtTeamName/entry"), "Bakers of Br");
  EXPECT_EQ(game.Get("btnCreate/face").Inspect().sprite, "ui/button-green");
  game.Tap("_txtDes").Type("Bread at noon");
  // Two steps up and one down end one above the start, at 2. One step of the type gives 1, which
  // the server is asked about below.
  game.Tap("btnNextType").Tap("btnNextLevel").Tap("btnNextLevel").Tap("btnPrevLevel");
  EXPECT_EQ(game.Text("txtTeamType"), "By request only");
  EXPECT_EQ(game.Text("txtLevelTeam"), "2");

  game.Tap("btnCreate");
  ASSERT_TRUE(Eventually(game, [] { return DataLoginUtils::SyncTeamId.Get() != 0; }));
  game.Wait(0.2f);
  EXPECT_EQ(GameConstan::GetGem(), 0);
  const auto team = TeamOnServer();
  ASSERT_TRUE(team);
  EXPECT_EQ((*team)["name"], "Bakers of Br");
  EXPECT_EQ((*team)["type"], 1);
  EXPECT_EQ((*team)["require_star"], 2);
  EXPECT_EQ((*team)["owner_id"], me->id);
  EXPECT_EQ((*team)["avatar_id"], 1010102);
  EXPECT_EQ(DataLoginUtils::SyncTeamId.Get(), (*team)["id"]);
}

TEST_F(CreateTeamForm, ANameTakenOrTooShortFoundsNothingAndCostsNothing) {
  // Another player takes the name first, so the refusal comes from the server and not from the
  // form.
  test::Player bob{ServerUrl::Server(), "bob"};
  bob.CreateTeam("Bakers");
  Name("bakers");  // Names differ in more than their case.
  game.Tap("btnCreate");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("TipText"); }));
  EXPECT_EQ(game.Text("txtMsg"), "That team name can't be used. Try another.");

  // Four letters off "bakers" leave "ba", which is too short.
  game.Tap("_txtTeamName")
      .PressKey("BackSpace")
      .PressKey("BackSpace")
      .PressKey("BackSpace")
      .PressKey("BackSpace");
  game.Tap("btnCreate");
  EXPECT_TRUE(game.IsShown("PopupError"));
  // Gives a request sent by mistake the time to arrive. Without it the checks below could pass too
  // early.
  Pause(game, std::chrono::milliseconds{300});
  EXPECT_EQ(GameConstan::GetGem(), 20);
  EXPECT_FALSE(TeamOnServer());
  EXPECT_EQ(DataLoginUtils::SyncTeamId.Get(), 0);
}

class PoorPlayer : public CreateTeamForm {
 protected:
  // One gem below the price, and a single star.
  PoorPlayer() : CreateTeamForm{19, 1} {}
};

TEST_F(PoorPlayer, OneGemShortSendsNothingAndOneStarKeepsTheRuleAtOne) {
  // With one star the lowest and the highest rule are both 1, so no button may move it, in either
  // direction.
  for (const std::string_view button : {"btnNextLevel", "btnPrevLevel", "btnNextLevel"}) {
    game.Tap(button);
    EXPECT_EQ(game.Text("txtLevelTeam"), "1") << button;
  }
  Name("Cooks");
  game.Tap("btnCreate");
  Pause(game, std::chrono::milliseconds{300});
  EXPECT_EQ(GameConstan::GetGem(), 19);
  EXPECT_FALSE(TeamOnServer());
}

/// Only a reply of "0", and a team that the server then shows the player owning, is paid for.
TEST(CreateTeamCharge, ANewTeamIsPaidForOnlyOnceTheServerShowsThePlayerOwningIt) {
  // Must equal the owner_id in `owned`, or no case would show the player owning the team.
  constexpr int kMe = 7;
  const std::string owned = R"({"status":"0","data":{"team_info":"{\"id\":5,\"name\":\"Cooks\",)"
                            R"(\"owner_id\":7,\"join_status\":0}","mem":"[]"}})";
  const std::string none = R"({"status":"0","data":{"team_info":"{}","mem":"[]"}})";
  // The pointers borrow from `owned` and `none`, which must outlive the table. Only the first row
  // goes from 20 gems to 0. An empty or absent status still makes the game ask for its team, but
  // costs nothing, while "1" ends the matter at once.
  const struct {
    const char *created, *me;
    bool reloads;  ///< Whether the game asks for its team after the reply.
    int gemsLeft;
  } kCases[] = {
      {R"({"status":"0","data":{"team_id":5}})", owned.c_str(), true, 0},
      {R"({"status":"","data":{"team_id":5}})", owned.c_str(), true, 20},
      {R"({"data":{}})", owned.c_str(), true, 20},
      {R"({"status":"0","data":{"team_id":5}})", none.c_str(), true, 20},
      {R"({"status":"1","data":{}})", owned.c_str(), false, 20},
  };
  for (const auto& reply : kCases) {
    SCOPED_TRACE(std::string{reply.created} + " then " + reply.me);
    // A new peer for each case, so that requests heard in one are not counted in the next. It
    // outlives the game, which sits in the inner scope.
    test::ScriptedPeer peer;
    peer.On("/apix/team_create", {.body = reply.created});
    peer.On("/apix/team_me", {.body = reply.me});
    Settings::Override("ApiUrl", peer.Url());
    {
      Game game = Game::Sandbox();
      DataLoginUtils::SetSyncUserId(kMe);
      DataManager::GetInstance().GetDataCurrency().Gems = 20;
      game.Open(kForm);
      game.Tap("_txtTeamName").Type("Cooks").Tap("btnCreate");
      const std::string_view last = reply.reloads ? "/apix/team_me" : "/apix/team_create";
      ASSERT_TRUE(Eventually(game, [&] {
        const auto heard = peer.Requests();
        return !heard.empty() && heard.back().target == last;
      }));
      // The peer has heard the last request, but the game may not have handled the reply yet.
      game.Wait(0.5f);
      EXPECT_EQ(GameConstan::GetGem(), reply.gemsLeft);
    }
    Settings::Override("ApiUrl", "");
  }
}

}  // namespace
}  // namespace game
