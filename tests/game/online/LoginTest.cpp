#include <sys/stat.h>
#include <algorithm>

#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/InputField.h"
#include "game/core/CoreSignals.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/online/APIServerManager.h"
#include "game/online/Account.h"
#include "game/online/EventManager.h"
#include "game/online/FacebookManager.h"
#include "game/online/ServerUrl.h"
#include "game/online/UserDataLogin.h"
#include "platform/social/SocialNetwork.h"
#include "tests/support/game/Game.h"
#include "tests/support/net/ScriptedPeer.h"

namespace game {
namespace {

namespace Login = DataLoginUtils;
using testing::ElementsAre;
using testing::HasSubstr;

APIServerManager& Client() { return *APIServerManager::Instance(); }
DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }

/// A device that a test takes on and off line, as the game's connectivity monitor sees it.
struct Network : Object, Connectivity {
  bool HasInternet() const override { return online; }
  bool online = true;
};

// Against the game's own server.

class OnlineLogin : public testing::Test {
 protected:
  OnlineLogin() {
    Signals().connectivity = {&network, network.Lifetime()};
    SocialPlatformManager::Instance();
  }

  /// Logs in by device and waits for the first push to be taken.
  void LogInByDevice() {
    Client().DoLogin();
    ASSERT_TRUE(game.WaitFor([] { return Login::SyncUserId() != 0; }, 30));
    ASSERT_TRUE(game.WaitFor([] { return !Login::SyncLastTime().empty(); }, 30));
  }

  Network network;
  Game game = Game::Sandbox();
};

TEST_F(OnlineLogin, AFirstLoginGivesAGuestAccountWhoseSaveReachesTheServer) {
  Login::SetSyncLastTime("");
  Currency().Gems = 77;
  LogInByDevice();
  const int userId = Login::SyncUserId();
  EXPECT_EQ(Login::SyncLoginType.Get(), Login::kLoginByDevice);
  EXPECT_EQ(Login::SyncFullName.Get(), "Guest" + std::to_string(userId));
  EXPECT_EQ(Currency().NewUser.Get(), 1);
  EXPECT_TRUE(Client().IsPushing());
  game.Wait(4);
  EXPECT_FALSE(DataSyncUtils::HasUnpushed());

  // The device stays bound to its account: a returning player logs in to the same one.
  Login::SetSyncUserId(0);
  Client().DoLogin();
  ASSERT_TRUE(game.WaitFor([] { return Login::SyncUserId() != 0; }, 30));
  EXPECT_EQ(Login::SyncUserId(), userId);
}

TEST_F(OnlineLogin, ReadingTheProfileChangesNothingOfTheIdentity) {
  LogInByDevice();
  const auto before = std::tuple{Login::SyncUserId(), Login::SyncFullName.Get(),
                                 Login::SyncLoginType.Get(), Client().IsPushing()};
  bool read = false;
  Account::APILoginByDevice([&](const Account::Reply& reply) {
    read = reply.success;
    EXPECT_THAT(reply.data, HasSubstr("\"fullname\""));
  });
  ASSERT_TRUE(game.WaitFor([&] { return read; }, 30));
  EXPECT_EQ(before, std::tuple(Login::SyncUserId(), Login::SyncFullName.Get(),
                               Login::SyncLoginType.Get(), Client().IsPushing()));
}

TEST_F(OnlineLogin, TheSocialNetworksOwnLoginMovesTheAccountAndKeepsTheTokenToItself) {
  LogInByDevice();
  const int deviceAccount = Login::SyncUserId();
  Client().LoginByFacebook();
  game.Until("txtNone");  // No account on this device yet.
  Scenes::Find("newName")->GetInChildren<InputField>()->SetText("Maya Brook");
  game.Tap("btnCreate");
  ASSERT_TRUE(game.WaitFor([] { return Login::SyncLoginType == Login::kLoginByFacebook; }, 30));
  game.Wait(1);

  DataSocial& social = DataManager::GetInstance().GetDataSocial();
  EXPECT_FALSE(game.IsShown("AccountChooser"));
  EXPECT_EQ(social.fbName.Get(), "Maya Brook");
  EXPECT_EQ(Login::SyncFullName.Get(), "Maya Brook");
  EXPECT_EQ(Login::SyncUserId(), deviceAccount);  // The device's account moves to the network.
  const std::string token = social.FbToken();
  ASSERT_FALSE(token.empty());
  for (const std::string& key : Prefs::Keys()) {
    EXPECT_THAT(Prefs::GetString(key), testing::Not(HasSubstr(token))) << key;
  }
  struct stat file {};
  ASSERT_EQ(stat((Files::DataFolder() / "credentials/fbToken").c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 0777, 0600);
}

TEST_F(OnlineLogin, GivingUpTheSocialLoginLeavesThePlayerAsTheyWere) {
  LogInByDevice();
  Client().LoginByFacebook();
  game.Until("AccountChooser").Tap("btnClose");
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("AccountChooser"));
  EXPECT_EQ(Login::SyncLoginType.Get(), Login::kLoginByDevice);
  EXPECT_TRUE(Client().IsPushing());  // The push that the login stopped goes on.
}

TEST_F(OnlineLogin, OneFriendListRunsAtATime) {
  // Two more players on this server, so two friends.
  for (const char* name : {"Tom", "Ines"}) {
    Http::Post(ServerUrl::Server() + "/social/login", {{"device_id", name}, {"name", name}});
  }
  Http::WaitWhileBusy();
  Http::Pump();
  Client().LoginByFacebook();
  game.Until("txtNone");
  Scenes::Find("newName")->GetInChildren<InputField>()->SetText("Maya");
  game.Tap("btnCreate");
  // Until the login's own reading of them is over: the server has answered what it sent.
  ASSERT_TRUE(game.WaitFor(
      [] { return Login::FetchFBFriendData == 1 && Login::FBFriendData.Get().empty(); }, 30));

  FacebookManager& facebook = SocialPlatformManager::Facebook();
  facebook.ClearFriendDatas();
  int finished = 0;
  facebook.GetAllFBFriend("", [&] { ++finished; });
  facebook.GetAllFBFriend("", [&] { ++finished; });
  ASSERT_TRUE(game.WaitFor([&] { return finished == 2; }, 30));
  EXPECT_EQ(facebook.fbFriendDatas.size(), 2u);
  EXPECT_EQ(facebook.GetFBFriendCount(), 2);
  EXPECT_THAT(facebook.FBFriendListToJson(), testing::StartsWith("[\""));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Against a server that answers as it is told.

constexpr char kTaken[] = R"({"status":"0","data":{"last_time_sync":"2030/01/10 12:00:05"}})";
/// The login's answer for an account that holds no save yet.
constexpr char kNoSave[] = R"({"status":"0","data":{"user_id":5,"all_data":""}})";

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() + 1) {
      plain += static_cast<char>(std::stoi(std::string{text.substr(i + 1, 2)}, nullptr, 16));
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

/// Each push the server heard, in order: "L" for a lite one, "A" for the whole save, and "F"
/// for the whole save that must count.
std::string PushesHeardBy(const test::ScriptedPeer& peer) {
  std::string kinds;
  for (const auto& heard : peer.Requests()) {
    if (!heard.target.ends_with("user_sync_data")) continue;
    if (heard.body.find("is_force_update=1") != std::string::npos) {
      kinds += 'F';
      continue;
    }
    // A lite push holds each store's changes as a text, a full one as an object.
    const size_t start = heard.body.find("data_sync=") + 10;
    const std::string sync =
        Unescape(heard.body.substr(start, heard.body.find('&', start) - start));
    const Json log = Json::Parse(sync);
    kinds += log.Size() > 0 && log.AsObject().front().second.IsString() ? 'L' : 'A';
  }
  return kinds;
}

class SavePush : public testing::Test {
 protected:
  SavePush() {
    Settings::Override("ApiUrl", peer.Url());
    Signals().connectivity = {&network, network.Lifetime()};
    Login::SetSyncUserId(5);
    Login::SyncLoginType = Login::kLoginByDevice;
    Prefs::SetString("SyncStoreVersions", "{}");  // A server that tells none.
    // The server's copy, read before each whole push: an account without a save, from which
    // the whole save drops nothing.
    peer.On("/apix/user_login_by_device_id", {.body = kNoSave});
    // A device that has pushed before keeps the server's copy; one without sends all first.
    DataSyncUtils::TakeAcknowledged(
        DataSyncUtils::AcknowledgedAfter(DataSyncUtils::ToJson(), true));
  }
  ~SavePush() override { Settings::Override("ApiUrl", ""); }

  std::string Pushes() const { return PushesHeardBy(peer); }

  test::ScriptedPeer peer;
  Network network;
  Game game = Game::Sandbox();
};

TEST_F(SavePush, APushClearsOnlyTheMarksOfItsKindSetBeforeItLeft) {
  struct Case {
    const char* name;
    bool full, forced;          // The push sent.
    bool markFull, markForced;  // Marks set while it is on its way.
    int allAfter, forceAfter;
  };
  const Case kCases[] = {
      {"a lite push overtaking a full one", false, false, true, false, 1, 0},
      {"a lite push overtaking a forced one", false, false, false, true, 0, 1},
      {"a full push that a failure followed", true, false, true, false, 1, 0},
      {"a full push", true, false, false, false, 0, 0},
      {"a forced push", true, true, false, false, 0, 0},
  };
  // Slow enough that the marks are set while the push is on its way.
  peer.On("/apix/user_sync_data", {.body = kTaken, .trickle = std::chrono::milliseconds{2}});
  for (const Case& expected : kCases) {
    SCOPED_TRACE(expected.name);
    Login::SyncAllDatas = expected.full ? 1 : 0;
    Login::SyncForceLastDeviceId = expected.forced ? 1 : 0;
    Client().SendAPIPushData(expected.full, expected.forced ? 1 : 0);
    Login::SyncLoginType = Login::kNotLoggedIn;  // So that no later push takes a mark away.
    if (expected.markFull) Client().NeedFullPush();
    if (expected.markForced) Client().NeedForcedPush();
    game.Wait(0.5f);
    EXPECT_EQ(Login::SyncAllDatas.Get(), expected.allAfter);
    EXPECT_EQ(Login::SyncForceLastDeviceId.Get(), expected.forceAfter);
    EXPECT_EQ(Login::SyncLastTime(), "2030/01/10 12:00:05");
    Client().StopSyncAfterSeconds();
    Login::SyncLoginType = Login::kLoginByDevice;
  }
}

TEST_F(SavePush, AServerOutOfReachIsWaitedForAndItsChangesFollowInAFullPush) {
  peer.On("/apix/user_sync_data", {.status = 502, .body = "down"});
  Currency().Gems = 12;
  Client().DoSyncAfterSeconds();
  game.Wait(1);
  EXPECT_TRUE(Client().IsInBackOff());
  EXPECT_EQ(Pushes(), "L");

  // Offline in the back-off: nothing is sent, but the push is not forgotten.
  network.online = false;
  game.Wait(30);
  EXPECT_EQ(Pushes(), "L");
  EXPECT_TRUE(Client().IsPushing());
  network.online = true;
  peer.On("/apix/user_sync_data", {.body = kTaken});
  game.Wait(20);
  EXPECT_FALSE(Client().IsInBackOff());
  EXPECT_THAT(Pushes(), testing::StartsWith("LA"));
  EXPECT_EQ(Login::SyncAllDatas.Get(), 0);
}

TEST_F(SavePush, AnotherFailureKeepsThePeriodAndAStopEndsTheBackOff) {
  peer.On("/apix/user_sync_data", {.status = 502, .body = "down"});
  Currency().Gems = 12;
  Client().DoSyncAfterSeconds();
  game.Wait(1);
  ASSERT_TRUE(Client().IsInBackOff());
  Client().StopSyncAfterSeconds();
  EXPECT_FALSE(Client().IsInBackOff());

  // A refusal of another kind keeps the three seconds, and each push sends the whole save.
  peer.On("/apix/user_sync_data", {.status = 500, .body = "oops"});
  Client().DoSyncAfterSeconds();
  game.Wait(2.5f);
  EXPECT_EQ(Pushes(), "LA");
  game.Wait(1);
  EXPECT_FALSE(Client().IsInBackOff());
  EXPECT_EQ(Pushes(), "LAA");
}

TEST_F(SavePush, ARequestForANewLoginIsFollowed) {
  peer.On("/apix/user_sync_data", {.body = R"({"status":"1","data":{"need_relogin":1}})"});
  peer.On("/apix/user_login_by_device_id",
          {.body = R"({"status":"0","data":{"user_id":5,"fullname":"Guest5","all_data":"{}"}})"});
  Currency().Gems = 12;
  Client().DoSyncAfterSeconds();
  game.Wait(1);
  // The login follows the push; the team it then loads comes after.
  const auto requests = peer.Requests();
  const auto push =
      std::ranges::find(requests, "/apix/user_sync_data", &test::ScriptedPeer::Heard::target);
  ASSERT_NE(push, requests.end());
  EXPECT_NE(std::find_if(
                push, requests.end(),
                [](const auto& heard) { return heard.target == "/apix/user_login_by_device_id"; }),
            requests.end());
  EXPECT_TRUE(Client().IsPushing());  // The login starts it again.
}

TEST(SaveRestart, AGameEndedBeforeItsPushReachedTheServerSendsTheWholeSaveNextTime) {
  test::ScriptedPeer peer;
  peer.On("/apix/user_sync_data", {.body = kTaken});
  peer.On("/apix/user_login_by_device_id", {.body = kNoSave});
  Settings::Override("ApiUrl", peer.Url());
  // As the last run left it: a change logged, and the game gone before the push was answered.
  Game game{Save{}.Pref("SyncUnpushed", 1).Pref("SyncUserId", 5).Pref("SyncLoginType", 0)};
  Network network;
  Signals().connectivity = {&network, network.Lifetime()};
  Currency().Gems = 40;  // And a change of this run, which the log holds.
  Client().DoSyncAfterSeconds();
  game.Wait(1);
  const auto pushes = peer.Requests();
  const auto push = std::ranges::find_if(
      pushes, [](const auto& heard) { return heard.target.ends_with("user_sync_data"); });
  ASSERT_NE(push, pushes.end());
  EXPECT_THAT(push->body, HasSubstr("upgr_res"));  // The whole save.
  EXPECT_FALSE(DataSyncUtils::HasUnpushed());
  Settings::Override("ApiUrl", "");
}

// Were the server given what the disk did not hold yet, a game killed in between would start
// again from the older save and push that whole, taking back from the server what it had.
TEST(SaveRestart, APushLeavesOnlyOnceTheDiskHoldsWhatItCarries) {
  test::ScriptedPeer peer;
  peer.On("/apix/user_sync_data", {.body = kTaken});
  Settings::Override("ApiUrl", peer.Url());
  const Files::TemporaryFolder folder;
  Game game{Save{}.Pref("SyncUserId", 5).Pref("SyncLoginType", 0).Pref("SyncStoreVersions", "{}"),
            {.launch = {.dataFolder = folder.Path()}, .scene = kSandboxScene}};
  DataSyncUtils::TakeAcknowledged(DataSyncUtils::AcknowledgedAfter(DataSyncUtils::ToJson(), true));
  Network network;
  Signals().connectivity = {&network, network.Lifetime()};
  game.Wait(1);

  Prefs::DelayWrites(std::chrono::milliseconds{300});  // A phone's disk, slow to take a level.
  Currency().Gems = 40;
  const Prefs::Mark gems = Prefs::MarkChanges();
  Client().DoSyncAfterSeconds();
  bool heard = false;
  for (int frame = 0; frame < 600 && !heard; ++frame) {
    game.Frame();
    heard = !PushesHeardBy(peer).empty();
    if (heard) {
      EXPECT_TRUE(Prefs::IsSaved(gems)) << "heard in frame " << frame;
    }
  }
  Prefs::DelayWrites(std::chrono::milliseconds{0});
  EXPECT_TRUE(heard);
  EXPECT_THAT(PushesHeardBy(peer), testing::StartsWith("L"));
  Settings::Override("ApiUrl", "");
}

/// A push's answer in which the server's stores stand at these versions, every store of the
/// save at 1 unless named.
std::string TakenAt(const std::map<std::string, int>& versions) {
  Json stores = Json::Object{};
  for (const std::string& store : DataSyncUtils::GetAllDatasCategory()) {
    stores.Set(store, versions.contains(store) ? versions.at(store) : 1);
  }
  const Json data =
      Json::Object{{"last_time_sync", "2030/01/10 12:00:05"}, {"store_versions", stores}};
  return Json{Json::Object{{"status", "0"}, {"data", data}}}.Dump();
}

// A server that lost writes, or went back to a backup, answers a push as if all were well; only
// the versions show that it took it on an older copy.
TEST_F(SavePush, AServerBehindWhatItLastAnsweredIsSentTheWholeSave) {
  struct Case {
    const char* name;
    int gemsAt;  // The version of "cr_i" that the push of the gems is answered with.
    const char* pushes;
  };
  const Case kCases[] = {
      {"one write on, as it should be", 2, "LL"},
      {"the write lost", 1, "LA"},
      {"the store lost", 0, "LA"},
  };
  const std::string allAtOne = Json::Parse(TakenAt({}))["data"]["store_versions"].Dump();
  for (const Case& expected : kCases) {
    SCOPED_TRACE(expected.name);
    Prefs::SetString("SyncStoreVersions", allAtOne);  // As the device last heard.
    Login::SyncAllDatas = 0;
    DataSyncUtils::ClearSyncDatas();  // So that the first push carries the gems alone.
    // The push of the gems carries their count on the progress clock too.
    peer.On("/apix/user_sync_data",
            {.body = TakenAt(
                 {{"cr_i", expected.gemsAt}, {DataSyncUtils::kClockStore, expected.gemsAt}})});
    const size_t before = Pushes().size();
    Currency().Gems = 12 + expected.gemsAt;
    Client().DoSyncAfterSeconds();
    game.Wait(1);
    Currency().Gems = 20;
    game.Wait(3);
    EXPECT_EQ(Pushes().substr(before, 2), expected.pushes);
    Client().StopSyncAfterSeconds();
    game.Wait(1);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// A login that finds a save of world 1 on the server, made on a tablet.
std::string ChoiceReply(int userId) {
  const Json data = Json::Object{
      {"user_id", userId},
      {"fullname", "Maya"},
      {"show_choice_popup", 1},
      {"all_data",
       R"({"cr_i":"{\"pg\":125,\"newUser\":0}","world1_i":"{\"unlock\":18,\"map_coin\":640}"})"},
      {"other_info", R"({"device_name":"Kitchen tablet"})"},
      {"last_time_sync", "2030/01/09 20:14:02"},
      {"server_time", "2030/01/10 12:00:00"}};
  return Json{Json::Object{{"status", "0"}, {"data", data}}}.Dump();
}

/// A player of world 1 who logs in for the first time, on a server that holds another save of
/// theirs.
class SaveChoice : public testing::Test {
 protected:
  SaveChoice() {
    peer.On("/apix/user_login_by_device_id", {.body = ChoiceReply(41)});
    peer.On("/apix/user_sync_data", {.body = kTaken});
    Settings::Override("ApiUrl", peer.Url());
    Signals().connectivity = {&network, network.Lifetime()};
    Currency().Gems = 30;
    overlay = &game.Open("Tutorial/Overlay");  // As on the map, where a login can come.
    Client().DoLogin();
    game.Until("ChooseDataController");
  }
  ~SaveChoice() override { Settings::Override("ApiUrl", ""); }

  std::string Pushes() const { return PushesHeardBy(peer); }

  /// The path of a node of one side, by the side's name.
  std::string Of(std::string_view side, std::string_view name) const {
    for (const auto& shown : game.Tree()) {
      if (shown.node->name != name) continue;
      std::string path;
      bool onSide = false;
      for (const Node* node = shown.node.Get(); node; node = node->Parent()) {
        path = node->name + (path.empty() ? "" : "/") + path;
        onSide |= node->name == side;
      }
      if (onSide) return path;
    }
    return "no such node";
  }
  std::string Button(std::string_view side) const { return Of(side, "btnChoose"); }

  test::ScriptedPeer peer;
  Network network;
  Game game = Game::Sandbox();
  Ref<Node> overlay;
};

TEST_F(SaveChoice, ShowsBothSavesAndStopsThePushUntilThePlayerChooses) {
  EXPECT_FALSE(Client().IsPushing());
  EXPECT_EQ(Login::SyncUserId(), 0);  // Until the choice is made.
  EXPECT_EQ(game.Text(Of("serverDataItemUI", "txtPlayerGem")), "125");
  EXPECT_EQ(game.Text(Of("serverDataItemUI", "txtDeviceName")), "Kitchen tablet");
  EXPECT_EQ(game.Text(Of("serverDataItemUI", "txtLevel")), "Level 18");
  EXPECT_EQ(game.Text(Of("localDataItemUI", "txtPlayerGem")), "30");
  game.Wait(10);
  EXPECT_EQ(Pushes(), "");
}

TEST_F(SaveChoice, TakingTheServersSaveStoresTheAccountBeforeAnyoneHearsOfIt) {
  int idWhenChosen = -1;
  struct Listener : Object {
    void Heard() { *id = Login::SyncUserId(); }
    int* id;
  } listener;
  listener.id = &idWhenChosen;
  EventManager::Get().onAfterChooseDataEvent.Add(&listener, &Listener::Heard);

  game.Tap(Button("serverDataItemUI"));
  game.Wait(1);
  // The sandbox has no cover through which to go to the map; the rest is done before it.
  EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("ChooseStorageDataItem.Choose")));
  EventManager::Get().onAfterChooseDataEvent.Remove(&listener, &Listener::Heard);
  EXPECT_EQ(idWhenChosen, 41);
  EXPECT_EQ(Currency().Gems.Get(), 125);
  EXPECT_EQ(Pushes(), "F");  // The server's save, now this device's, counts from here on.
  // Other requests (the team's, the mailbox's) may follow it; the forced push is the one to read.
  const auto& heard = peer.Requests();
  const auto push = std::find_if(heard.rbegin(), heard.rend(), [](const auto& request) {
    return request.target.ends_with("user_sync_data");
  });
  ASSERT_NE(push, heard.rend());
  EXPECT_THAT(push->body, HasSubstr("user_id=41"));
  EXPECT_EQ(Login::SyncForceLastDeviceId.Get(), 0);
}

// The guide would cover the choice, and a tap meant for a save would go to her.
TEST_F(SaveChoice, TheTutorialsOverlayStepsAsideUntilThePlayerHasChosen) {
  EXPECT_FALSE(overlay->IsActive());
  game.Tap(Button("localDataItemUI")).Wait(1);
  EXPECT_TRUE(overlay->IsActive());
}

TEST_F(SaveChoice, KeepingThisDevicesSaveMakesItTheServers) {
  game.Tap(Button("localDataItemUI"));
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("ChooseDataController"));
  EXPECT_EQ(Login::SyncUserId(), 41);
  EXPECT_EQ(Currency().Gems.Get(), 30);
  EXPECT_EQ(Pushes(), "F");
  game.Wait(3);
  EXPECT_EQ(Pushes().front(), 'F');
  EXPECT_EQ(Pushes().find('F', 1), std::string::npos);  // Once taken, the next are ordinary.
}

// The server binds the device to the network's account as soon as it asks: a game closed before
// the player answered would go on pushing to its former account, which the device is no longer
// bound to, and its progress would reach no account.
TEST(SaveChoiceLeftOpen, ComesBackAtTheNextStartBeforeAnythingIsPushed) {
  test::ScriptedPeer peer;
  peer.On("/apix/user_login_by_cloud_username", {.body = ChoiceReply(41)});
  peer.On("/apix/user_sync_data", {.body = kTaken});
  const Files::TemporaryFolder folder;
  const Game::Options options{.launch = {.dataFolder = folder.Path()}, .scene = kSandboxScene};
  Network network;
  {
    Game game{Save{}.Pref("SyncUserId", 5).Pref("SyncLoginType", 0), options};
    Settings::Override("ApiUrl", peer.Url());
    Signals().connectivity = {&network, network.Lifetime()};
    Currency().Gems = 30;
    Client().SendAPILoginByFacebook();  // As the network's login goes on once it has the profile.
    game.Until("ChooseDataController");
    game.Wait(1);
  }
  const size_t heardBefore = peer.Requests().size();
  Game game{Save{}, options};
  Settings::Override("ApiUrl", peer.Url());  // Each game starts from the player's settings.
  Signals().connectivity = {&network, network.Lifetime()};
  Node::Create("login", Scenes::Find("Canvas")).Add<UserDataLogin>();
  game.Until("ChooseDataController");
  game.Wait(5);
  const auto heard = peer.Requests();
  EXPECT_EQ(
      std::count_if(heard.begin() + heardBefore, heard.end(),
                    [](const auto& request) { return request.target.ends_with("user_sync_data"); }),
      0);
  game.Tap("localDataItemUI/btnChoose").Wait(1);
  EXPECT_EQ(Login::SyncUserId(), 41);
  EXPECT_EQ(Currency().Gems.Get(), 30);
  EXPECT_EQ(PushesHeardBy(peer), "F");
  Settings::Override("ApiUrl", "");
}

}  // namespace
}  // namespace game
