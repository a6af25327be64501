/*
 * Taps through the settings popup and plays the game's sounds, then checks what the player would
 * see, hear or find stored. OpenSettings brings the popup up and gives it half a second, so that
 * taps can follow in the same chain. Part of the state lives outside the Game object, in Settings,
 * Prefs, Signals and the GameSetting tables. A test therefore sets what it relies on before it
 * opens the popup, and opens the popup again to see a later change.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/core/CoreSignals.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Profiles.h"
#include "game/core/setting/Social.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "platform/Links.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kMapTune[] = "Sounds/FV_Map_50Volume";

// Hands back the game it was given, so the result can be chained and is good for as long as the
// caller's game lives.
Game& OpenSettings(Game& game) {
  UIController::InitSetting();
  game.Wait(0.5f);
  return game;
}

TEST(Settings, TheSwitchesSilenceTheGameAndSurviveARestart) {
  // Declared before both games so that it outlives them. The shared folder is what carries the
  // switches from the first game to the second.
  const Files::TemporaryFolder folder;
  const Game::Options options{.launch = {.dataFolder = folder.Path()}, .scene = kSandboxScene};
  {
    // The inner scope ends this game before the next one is built on the same options, which makes
    // the restart.
    Game game{{}, options};
    AudioManage::PlayMusicMap();
    OpenSettings(game).Tap("btnSound").Wait(0.1f);
    // The sound switch leaves the music alone: the tune falls silent only after btnMusic is tapped
    // too.
    EXPECT_THAT(Audio::Audible(), ElementsAre(kMapTune));
    game.Tap("btnMusic").Tap("btnNotifi").Wait(0.1f);
    EXPECT_THAT(Audio::Audible(), IsEmpty());
  }
  Game game{{}, options};
  AudioManage::PlayMusicMap();
  OpenSettings(game);
  // A sound effect on top of the tune, so that the empty list below proves both switches were
  // kept, not just the one for music.
  AudioManage::PlayCongrat();
  EXPECT_TRUE(game.Wait(0.1f).IsShown("btnNotifi/whenOff"));
  EXPECT_THAT(Audio::Audible(), IsEmpty());
  // The tune asked for while music was off is heard now, without a second PlayMusicMap. The sound
  // switch is still off.
  game.Tap("btnMusic").Wait(0.1f);
  EXPECT_THAT(Audio::Audible(), ElementsAre(kMapTune));
}

TEST(Settings, ChoosingALanguageRelabelsTheScreenAndIsStored) {
  Game game = Game::Sandbox();
  ConnectDB::LoadCoutryLanguage();
  OpenSettings(game).Tap("btnLanguage").Wait(0.5f).Tap("btnLanguage1");
  EXPECT_EQ(game.Text("ribbon"), "Sprache");
  EXPECT_EQ(Prefs::GetString("SetCurrentLanguage"), "German");
  // The settings were opened before the choice, so the screen underneath must have been relabelled
  // as well.
  game.Tap("btnClose").Wait(0.5f);
  EXPECT_EQ(game.Text("ribbon"), "Einstellungen");
}

TEST(Settings, RatingAndFeedbackNeedAnAddressAndAConnection) {
  // Stands in for the connection. It is declared before the game so that it is still there while
  // the game asks it, and `online` can be flipped halfway through.
  struct Network : Object, Connectivity {
    bool HasInternet() const override { return online; }
    bool online = false;
  } network;
  Game game = Game::Sandbox();
  Signals().connectivity = {&network, network.Lifetime()};
  int notices = 0;
  // Drops the listeners already there, so that a notice is counted here and nothing else answers
  // it.
  Signals().noInternetPopupDue.Clear();
  Signals().noInternetPopupDue.Add(&network, [&] { ++notices; });

  // Passes only if both buttons are hidden, since neither address is set yet.
  EXPECT_FALSE(OpenSettings(game).IsShown("btnRateUs") || game.IsShown("btnFeedback"));
  game.Tap("btnClose");
  Settings::Override("StoreUrl", "https://mellowbrook.example/get");
  Settings::Override("SupportAddress", "support@mellowbrook.example");
  OpenSettings(game).Tap("btnRateUs").Tap("btnFeedback");
  EXPECT_EQ(notices, 2);
  EXPECT_THAT(platform::Links::Opened(), IsEmpty());

  network.online = true;
  // Feedback goes first on purpose: ElementsAre compares in order, so the mail link must come
  // before the store link.
  game.Tap("btnFeedback").Tap("btnRateUs");
  EXPECT_THAT(
      platform::Links::Opened(),
      ElementsAre(HasSubstr("subject=Mellowbrook_Feedback.&body=%20%0A"), HasSubstr("http")));
  game.Tap("btnClose");
  // The store address is still set; having been tapped online is what takes the button away.
  EXPECT_FALSE(OpenSettings(game).IsShown("btnRateUs"));
}

TEST(Settings, TheProfileShowsOnceTheServerKnowsThePlayer) {
  Game game = Game::Sandbox();
  EXPECT_TRUE(OpenSettings(game).IsShown("banner"));
  EXPECT_FALSE(game.IsShown("txtUserId"));
  game.Tap("btnClose");

  // A new account has no profile of its own yet: its guest name stands for it.
  DataLoginUtils::SetSyncUserId(12);
  OpenSettings(game);
  EXPECT_FALSE(game.IsShown("banner"));
  EXPECT_EQ(game.Text("txtUserId"), "UserID: 12");
  EXPECT_EQ(game.Text("txtUserName"), "Guest12");
}

TEST(Settings, OfflineTheProfileEditorSaysItNeedsTheInternet) {
  struct Network : Object, Connectivity {
    bool HasInternet() const override { return false; }
  } network;
  Game game = Game::Sandbox();
  Signals().connectivity = {&network, network.Lifetime()};
  DataLoginUtils::SetSyncUserId(12);
  OpenSettings(game).Tap("btnChangeProfile").Wait(0.5f);
  // The missing connection must be told to the player, not logged as a problem of the game.
  EXPECT_THAT(game.TakeProblems(), IsEmpty());
  ASSERT_TRUE(game.IsShown("UINoInternetCreateTeam(Clone)"));
  game.Tap("UINoInternetCreateTeam(Clone)/btnOK").Wait(0.5f);
  EXPECT_FALSE(game.IsShown("UINoInternetCreateTeam(Clone)"));
}

TEST(Settings, AProfileWithUnknownPicturesShowsTheFirstOnes) {
  Game game = Game::Sandbox();
  DataLoginUtils::SetSyncUserId(7);
  // The key matches the user id set above. Neither 99 nor -1 has a picture, so both fall back to
  // the first, and the name keeps its "<b>" as plain letters.
  GameSetting::DicProfile[7] = {.avatar_id = 99, .fullname = "<b>Ann", .avatar_frame = -1};
  EXPECT_EQ(OpenSettings(game).Text("txtUserName"), "<b>Ann");
  EXPECT_EQ(game.Get("imgAvar").Inspect().sprite, "ui/avatar1");
  EXPECT_EQ(game.Get("imgFrame").Inspect().sprite, "ui/avatar-frame");
}

TEST(Sound, EachButtonAnswersWithExactlyOne) {
  Game game = Game::Sandbox();
  OpenSettings(game).Tap("btnNotifi").Tap("btnClose");
  EXPECT_THAT(Audio::Played(), ElementsAre("Sounds/snd_BtnNormal", "Sounds/snd_BtnClose"));
}

TEST(Sound, TheMapTuneIsNotRestarted) {
  Game game = Game::Sandbox();
  AudioManage::PlayMusicMap();
  game.Wait(1);
  // The tune is already playing, so this call must add no second entry to Played.
  AudioManage::PlayMusicMap();
  game.Wait(1);
  EXPECT_THAT(Audio::Played(), ElementsAre(kMapTune));
}

TEST(Sound, ComingBackRestoresOnlyWhatTheBackgroundTookAway) {
  Game game = Game::Sandbox();
  AudioManage::PlayMusicMap();
  game.Wait(0.1f).SetBackground(true);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(Audio::Audible(), IsEmpty());
  game.SetBackground(false).Wait(0.1f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(Audio::Audible(), Contains(kMapTune));

  // This time the game itself stops sound and time before it goes to the background, so coming
  // back must leave the scale at 0 and not set it to 1.
  GameSetting::StopAllAudio();
  Time::SetScale(0);
  game.SetBackground(true).SetBackground(false).Wait(0.1f);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(Audio::Audible(), IsEmpty());
}

}  // namespace

}  // namespace game
