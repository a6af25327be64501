#include "game/social/profile/Profile.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/RewardType.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/Account.h"
#include "game/social/badges/SelectAvata.h"
#include "game/social/friends/UIPopupLoginFB.h"
#include "game/social/profile/ProfileEditor.h"
#include "tests/game/maphub/OnMap.h"
#include "tests/game/social/TeamOnline.h"

namespace game {
namespace {

/// The profile that the server gives at the next login.
std::optional<ChangeProfileParam> ServersProfile(Game& game) {
  std::optional<ChangeProfileParam> profile;
  Account::APILoginByDevice([&](const Account::Reply& reply) {
    if (reply.success) profile = FromJson<ChangeProfileParam>(Json::Parse(reply.data));
  });
  Eventually(game, [&] { return profile.has_value(); });
  return profile;
}

/// A player on the map, logged in to the game's own server, in the settings.
class Profile : public testing::Test {
 protected:
  Profile() : game{Regular(30)} {
    me.emplace(ServerUrl::Server(), DataLoginUtils::GetDeviceID());
    DataLoginUtils::SetSyncUserId(static_cast<int>(me->id));
    DataLoginUtils::SyncLoginType.Set(DataLoginUtils::kLoginByDevice);
    DataLoginUtils::SyncFullName.Set("Ann");
  }

  void OpenEditor() {
    if (!game.IsShown("SettingControler")) game.Tap("btnMenu").Wait(0.5f).Tap("btnSetting").Wait(1);
    game.Tap("btnChangeProfile");
    ASSERT_TRUE(Eventually(game, [] { return static_cast<bool>(ChangeProfile::Instance); }));
    game.Wait(1);
  }

  /// Empties the name field and types another name.
  void Rename(std::string_view name) {
    game.Tap("InputField");
    for (int key = 0; key < 16; ++key) game.PressKey("BackSpace");
    game.Type(name);
  }

  OnMap game;
  std::optional<test::Player> me;
};

TEST_F(Profile, ASavedProfileIsReadBackFromTheServerAndTheSettingsReturn) {
  OpenEditor();
  Rename("Crumbly Ann");
  game.Tap("btnAvatar").Wait(0.3f).Tap("AvarDefaul2").Wait(0.3f);
  game.Tap("btnOK");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("SettingControler"); }));
  EXPECT_FALSE(ChangeProfile::Instance);

  const std::optional<ChangeProfileParam> saved = ServersProfile(game);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->fullname, "Crumbly Ann");
  EXPECT_EQ(saved->avatar_id, 2);
  EXPECT_EQ(saved->avatar_frame, 1);
  EXPECT_EQ(DataLoginUtils::SyncFullName.Get(), "Crumbly Ann");

  // The editor shows what the server keeps.
  OpenEditor();
  EXPECT_EQ(game.Text("InputField/entry"), "Crumbly Ann");
}

TEST_F(Profile, SavingWithoutAKnownProfileStillClosesTheEditorAndKeepsOnlyTheNewOne) {
  OpenEditor();
  GameSetting::DicProfile.clear();
  GameSetting::DicProfile[12345] = {.fullname = "Somebody else"};
  game.Tap("btnOK");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("SettingControler"); }));
  EXPECT_FALSE(ChangeProfile::Instance);
  const int own = DataLoginUtils::SyncUserId();
  ASSERT_TRUE(GameSetting::DicProfile.contains(own));
  // Nothing was chosen and nothing was known: the first frame, and still no picture of her own.
  EXPECT_EQ(GameSetting::DicProfile[own].avatar_frame, 1);
  EXPECT_EQ(GameSetting::DicProfile[own].avatar_id, 0);
}

TEST_F(Profile, AvatarsOfBothKindsExcludeEachOtherButNotTheFrame) {
  DataManager::GetInstance().GetDataSocial().avatarUrl = std::string{"https://example.org/a.png"};
  OpenEditor();
  const auto chosen = [&](std::string_view option) {
    return game.IsShown(fmt::format("{}/imgChoose", option));
  };
  const bool frameChosen = chosen("DefaulFrame");
  game.Tap("btnAvatar").Wait(0.3f);
  game.Tap("AvarFacebook").Wait(0.2f);
  game.Tap("AvarDefaul1").Wait(0.2f);
  EXPECT_TRUE(chosen("AvarDefaul1"));
  EXPECT_FALSE(chosen("AvarFacebook"));
  game.Tap("AvarFacebook").Wait(0.2f);
  EXPECT_FALSE(chosen("AvarDefaul1"));
  game.Tap("btnFrame").Wait(0.3f);
  EXPECT_EQ(chosen("DefaulFrame"), frameChosen);

  // A device player who chose the network's picture sends no address.
  game.Tap("btnOK");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("SettingControler"); }));
  EXPECT_EQ(ChangeProfile::newProfile().avatar_id, 3);
  EXPECT_EQ(ChangeProfile::newProfile().avatar_url, "");
}

// The frames to choose from hold her own picture, and the one she has just picked.
TEST_F(Profile, TheFramesHoldTheAvatarOfThePreview) {
  DataManager::GetInstance().GetDataSocial().avatarId = 2;
  OnMap::Currency().Frame_puppy = DataCurrency::kOwned;
  OnMap::Currency().Avartar_puppy_1 = DataCurrency::kOwned;
  OpenEditor();
  const auto sitters = [&] {
    return std::vector{game.Get("DefaulFrame/imgSitter").Inspect().sprite,
                       game.Get("Frame_puppy/imgSitter").Inspect().sprite};
  };
  EXPECT_EQ(sitters(), (std::vector<std::string>{"ui/avatar2", "ui/avatar2"}));
  game.Tap("btnAvatar").Wait(0.3f).Tap("Avar_puppy_1").Wait(0.3f);
  EXPECT_EQ(game.Text("txtSourceAvar"), "Puppy zone avatar.");
  game.Tap("btnFrame").Wait(0.3f);
  EXPECT_EQ(sitters(), (std::vector<std::string>{"ui/puppy-avatar1", "ui/puppy-avatar1"}));
}

/// The player as the settings, the profile editor's preview and its name field show her.
struct ShownLook {
  std::string settingsName, settingsPicture, editorName, previewPicture;
  bool operator==(const ShownLook&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const ShownLook& look) {
    return out << look.settingsName << " " << look.settingsPicture << " | " << look.editorName
               << " " << look.previewPicture;
  }
};

ShownLook LookOnScreens(Game& game) {
  // What greets a returning player, an offer, is put away first.
  for (int popup = 0; popup < 3 && game.IsShown("btnClose"); ++popup) game.Tap("btnClose").Wait(1);
  game.Tap("btnMenu").Wait(0.5f).Tap("btnSetting").Until("SettingControler").Wait(1);
  ShownLook look{.settingsName = game.Text("Setting(Clone)/txtUserName"),
                 .settingsPicture = game.Get("Setting(Clone)/imgAvar").Inspect().sprite};
  game.Tap("btnChangeProfile");
  EXPECT_TRUE(Eventually(game, [] { return static_cast<bool>(ChangeProfile::Instance); }));
  game.Wait(1);
  look.editorName = game.Text("InputField/entry");
  look.previewPicture = game.Get("Priview/imgAvar").Inspect().sprite;
  game.Tap("ChangeProfile(Clone)/btnClose").Wait(1);
  if (game.IsShown("SettingControler")) game.Tap("Setting(Clone)/btnClose").Wait(1);
  return look;
}

// A player who chose a cook and then connects to the game's own network keeps her cook: the
// network's picture is for those who chose it or none. The name she is known by there is her one
// name, and every screen shows the same, before and after a restart. A save of an earlier version,
// which kept the choice only on the server, keeps it too.
TEST(ConnectedProfile, AChosenPictureSurvivesConnectAndARestart) {
  const ShownLook connected{.settingsName = "Maya Brook",
                            .settingsPicture = "ui/avatar2",
                            .editorName = "Maya Brook",
                            .previewPicture = "ui/avatar2"};
  for (const bool isInTheSave : {true, false}) {
    SCOPED_TRACE(isInTheSave ? "kept in the save" : "kept only on the server");
    const Files::TemporaryFolder folder;
    const Game::Options options{.launch = {.dataFolder = folder.Path()}};
    {
      OnMap game{Regular(30), options};
      ASSERT_TRUE(game.WaitFor([] { return DataLoginUtils::SyncUserId() > 0; }, 30));
      game.Tap("btnMenu").Wait(0.5f).Tap("btnSetting").Until("SettingControler").Wait(1);
      game.Tap("btnChangeProfile");
      ASSERT_TRUE(Eventually(game, [] { return static_cast<bool>(ChangeProfile::Instance); }));
      game.Wait(1).Tap("btnAvatar").Wait(0.3f).Tap("AvarDefaul2").Wait(0.3f).Tap("btnOK");
      ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("SettingControler"); }));
      game.Tap("Setting(Clone)/btnClose").Wait(1);
      if (!isInTheSave) DataManager::GetInstance().GetDataSocial().avatarId = 0;

      game.Tap("btnConnectFB").Until("UIPopupLoginFB").Wait(1).Tap("btnLogin").Until("txtNone");
      Scenes::Find("newName")->GetInChildren<InputField>()->SetText("Maya Brook");
      game.Tap("btnCreate");
      ASSERT_TRUE(game.WaitFor(
          [] { return DataManager::GetInstance().GetDataSocial().changeProfile.Get() == 1; }, 30));
      game.Wait(UIPopupLoginFB::kRewardSeconds + 2);
      EXPECT_EQ(LookOnScreens(game), connected);
    }
    OnMap game{{}, options};
    ASSERT_TRUE(game.WaitFor([] { return DataLoginUtils::SyncUserId() > 0; }, 30));
    game.Wait(2);
    EXPECT_EQ(LookOnScreens(game), connected);
    const std::optional<ChangeProfileParam> kept = ServersProfile(game);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->avatar_id, 2);
  }
}

TEST(ProfileWidgets, TheRandomNameAndTheTeamPicturePicker) {
  Game game = Game::Sandbox();
  for (int run = 0; run < 200; ++run) {
    Node& popup = game.Open("Prefabs/UI/Social/NamePopup");
    const std::string name = popup.GetInChildren<RandomName>()->Name;
    ASSERT_THAT(name, testing::StartsWith("Player"));
    const int number = std::stoi(name.substr(6));
    EXPECT_GE(number, 0);
    EXPECT_LT(number, RandomName::kBound);
    popup.Destroy();
  }
  for (const auto& [id, at] :
       {std::pair{10, 1.0f}, {11, 0.75f}, {20, 0.75f}, {21, 0.6f}, {40, 0.3f}, {41, 0.0f}}) {
    EXPECT_EQ(SelectAvata::ScrollFor(id), at) << id;
  }
}

TEST(ProfileEditor, APageWithARowToSpareSaysWhereTheLooksNotOwnedAreWon) {
  Game game = Game::Sandbox();
  game.Open("Prefabs/ChangeProfile");
  EXPECT_TRUE(game.IsShown("objMore"));
  game.Tap("btnAvatar").Wait(0.3f);
  EXPECT_TRUE(game.IsShown("objMore"));
  game.Get("ChangeProfile").node->Destroy();

  // With every look owned there is nothing more to win.
  for (const REWARD_TYPE kind : {REWARD_TYPE::Frame_puppy, REWARD_TYPE::Avar_puppy_1,
                                 REWARD_TYPE::Avar_puppy_2, REWARD_TYPE::Avar_puppy_3}) {
    DataManager::GetInstance().GetDataCurrency().Cosmetic(kind) = DataCurrency::kOwned;
  }
  game.Wait(0.1f);
  game.Open("Prefabs/ChangeProfile");
  EXPECT_FALSE(game.IsShown("objMore"));
  game.Tap("btnAvatar").Wait(0.3f);
  EXPECT_TRUE(game.IsShown("Avar_puppy_3"));
  EXPECT_FALSE(game.IsShown("objMore"));
}

TEST(FirstProfile, ANameOfFewerThanThreeLettersIsRefusedAndTheButtonSaysSo) {
  Game game = Game::Sandbox();
  game.Open("Prefabs/UIProfile");
  game.Tap("txtName").Type("Al").Wait(0.1f);
  EXPECT_EQ(game.Get("imgbtnContinue").node->Require<Image>().GetSprite()->name, "ui/button-grey");
  game.Tap("btnContinue").Wait(0.2f);
  // The player is told what is wrong with the name, not that something went wrong.
  ASSERT_TRUE(game.IsShown("UIWarningHandle"));
  EXPECT_EQ(game.Text("UIWarningHandle"), "That name is too short. Use 3 to 12 letters.");
  EXPECT_FALSE(game.IsShown("PopupError"));
  EXPECT_TRUE(game.IsShown("UIProfile"));
  game.Wait(3);
  EXPECT_FALSE(game.IsShown("UIWarningHandle"));
  game.Tap("txtName").Type("ice").Wait(0.1f);
  EXPECT_EQ(game.Get("imgbtnContinue").node->Require<Image>().GetSprite()->name, "ui/button-green");
  game.Tap("avatar2").Wait(0.1f);
  EXPECT_EQ(game.Get("UIProfile").node->Require<UIProfile>().IdAvatar(), 2);
  EXPECT_TRUE(game.IsShown("check2"));
  EXPECT_FALSE(game.IsShown("check1"));
}

// Asked for a name again by the team button, a guest who chose a picture before, offline, finds it
// chosen.
TEST(FirstProfile, TheTeamButtonAsksForANameWithTheChosenPictureChosen) {
  for (const int chosen : {2, 0}) {
    SCOPED_TRACE(chosen);
    OnMap game{Regular(30)};
    ASSERT_TRUE(game.WaitFor([] { return DataLoginUtils::SyncUserId() > 0; }, 30));
    DataManager::GetInstance().GetDataSocial().avatarId = chosen;
    game.Wait(1);
    if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
    game.Tap("btnSocial").Until("UIProfile").Wait(1);
    EXPECT_EQ(game.Get("UIProfile").node->Require<UIProfile>().IdAvatar(), chosen);
    EXPECT_EQ(game.IsShown("check2"), chosen == 2);
    EXPECT_FALSE(game.IsShown("check1"));
  }
}

}  // namespace
}  // namespace game
