#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/net/Http.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/Settings.h"
#include "game/Launch.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/startup/download/Archive.h"
#include "game/ui/text/I18nManager.h"
#include "platform/Links.h"
#include "tests/game/startup/HostTest.h"

namespace game {
namespace {

using GameConstan::id_MainScene;
using GameConstan::id_map1;
using Start = HostTest;

TEST_F(Start, ANewPlayerOfflineGoesStraightToTheFirstLevel) {
  Game game{{}, {.offline = true}};
  ASSERT_TRUE(Reaches(game, id_MainScene));
  EXPECT_EQ(GameData::OnGetLevel(1), 1);
  EXPECT_EQ(GameConstan::GetHeart(), 5);
  EXPECT_FALSE(Prefs::HasKey(DatabaseVersionKey()));
}

// A new player online is asked for before her first lesson, since a device that lost its files
// starts as a new player does and its account may hold all she made. A server that does not
// answer holds the lesson back a few seconds at most.
TEST_F(Start, ANewPlayerOnlineBeginsHerFirstLessonOnceTheServerKnowsHerOrSoonAfter) {
  host.On("/user_login_by_device_id", {.stallAfter = 0});
  const std::pair<const char*, std::string> servers[] = {{"its own", ""},
                                                         {"silent", "ApiUrl=" + host.Url()}};
  for (const auto& [server, setting] : servers) {
    SCOPED_TRACE(server);
    const Files::TemporaryFolder folder;  // Each her first start.
    Game::Options options = OnHost();
    options.launch.dataFolder = folder.Path();
    if (!setting.empty()) {
      options.launch.settings.push_back(setting);
      options.repeatable = false;  // The game plays on while the login hangs, as on a device.
    }
    Game game{{}, options};
    // The start's own wait is five seconds; the loading before it waits on requests that take the
    // machine's time while the frames run on, which on a busy machine is a minute of the game's.
    // A start that waited for the silent server would never get there.
    constexpr float kMostSeconds = 600;
    ASSERT_TRUE(game.WaitFor([] { return Scenes::ActiveIndex() == id_MainScene; }, kMostSeconds));
    EXPECT_EQ(DataLoginUtils::SyncUserId() != 0, setting.empty());
    EXPECT_EQ(GameData::OnGetLevel(1), 1);
  }
}

TEST_F(Start, TheBuiltInHostInstallsTheDatabaseOnce) {
  for (const bool isFirst : {true, false}) {
    Game game{{}, {.launch = {.dataFolder = data.Path()}}};
    ASSERT_TRUE(Reaches(game, id_MainScene));
    EXPECT_TRUE(exists(data / "Database/Shop.json"));
    EXPECT_EQ(remove(data / "Database.zip"), isFirst);
  }
}

TEST_F(Start, AFailedDatabaseLeavesTheInstalledOne) {
  Files::Write(data / "Database/Old.json", "{}");
  ServeVersions(R"({"db": "2"})");
  auto failures = Failures({{"Database/New.json", "{}"}});
  const std::string tooLong = "[" + std::string(2 << 20, ' ') + "]";
  failures["a table too long"] = {.body = Zipped({{"Database/New.json", tooLong}})};
  for (const auto& [name, answer] : failures) {
    SCOPED_TRACE(name);
    host.On("Database.zip", answer);
    Game game{Returning().Pref(DatabaseVersionKey(), "1"), OnHost()};
    ASSERT_TRUE(Reaches(game, id_map1));
    EXPECT_EQ(Prefs::GetString(DatabaseVersionKey()), "1");
    EXPECT_TRUE(exists(data / "Database/Old.json"));
    EXPECT_FALSE(exists(data / "Database/New.json"));
  }
}

TEST_F(Start, WithoutAVersionFileWhatIsInstalledIsCurrent) {
  for (const char* bundle : {"map2", "res5"})
    Files::Write(data / bundle, RealBundle(bundle, "old"));
  const std::string newer = R"({"bundlemap2": "new"})";
  const Answer answers[] = {{.status = 404},
                            {.body = "{}"},
                            {.body = "[oops"},
                            {.body = newer, .cutAfter = 5},
                            {.body = newer, .stallAfter = 5}};
  for (const Answer& answer : answers) {
    host.On("qv_3.0.2.json", answer);
    Game game{Returning().Pref("WorldMap", 2).Pref("ZN_BundleMap2_300", "old"), OnHost()};
    EXPECT_TRUE(Reaches(game, GameConstan::id_map2));
    EXPECT_EQ(Gets(".zip"), 0);
  }
}

TEST_F(Start, AnOverlongVersionFileOrValueIsNotKept) {
  const std::string huge(300, '9');
  const std::string files[] = {R"({"db": "2", "bundlemap2": ")" + huge + R"("})",
                               R"({"db": "2", "pad": ")" + std::string(100 << 10, ' ') + R"("})"};
  for (const std::string& file : files) {
    ServeVersions(file);
    Game game{Returning().Pref("ZN_BundleMap2_300", "old"), OnHost()};
    ASSERT_TRUE(Reaches(game, id_map1));
    EXPECT_EQ(GameSetting::versionBundleMap2, "old");
    for (const std::string& key : Prefs::Keys()) {
      EXPECT_EQ(Prefs::GetString(key).find(huge), std::string::npos) << key;
    }
    game.app.Wait(1);
    EXPECT_LT(Files::Read(data / "VersionDB").value_or("").size(), 1000u);
  }
}

/// The files and folders below the data folder that were never finished.
std::vector<std::string> Unfinished(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
    const std::string name = entry.path().filename();
    if (name.find(".partial") != name.npos || name.starts_with("mellowbrook-")) {
      found.push_back(name);
    }
  }
  return found;
}

TEST_F(Start, WhatAKilledRunLeftUnfinishedIsSweptAtTheNextStart) {
  host.On("map2.zip", {.body = std::string(10'000, 'x'), .stallAfter = 5000});
  Files::Write(data / "Database/Shop.json", R"({"kept": true})");
  const pid_t run = fork();
  ASSERT_GE(run, 0);
  if (run == 0) {
    // Killed while it unpacks one archive and fetches another.
    alarm(30);
    const auto* unpacking = new Files::TemporaryFolder{data.Path()};
    Files::Write(*unpacking / "res6", std::string(100'000, 'x'));
    Http::Download(host.Url("/map2.zip"), data / "map2.zip");
    pause();
  }
  const auto hasLeftovers = [&] { return Unfinished(data.Path()).size() >= 2; };
  for (int wait = 0; wait < 1000 && !hasLeftovers(); ++wait) usleep(10'000);
  kill(run, SIGKILL);
  waitpid(run, nullptr, 0);
  ASSERT_TRUE(hasLeftovers());

  Game game{Returning(), OnHost()};
  ASSERT_TRUE(Reaches(game, id_map1));
  EXPECT_THAT(Unfinished(data.Path()), testing::IsEmpty());
  EXPECT_EQ(Files::Read(data / "Database/Shop.json"), R"({"kept": true})");
}

TEST_F(Start, OnlyAWebAddressRedirectsTheDatabase) {
  ServeVersions(R"({"db": "2"})");
  for (const std::string& url : {host.Url("/trial.zip?time="), std::string{"file:///trial.zip"}}) {
    Game game{Returning().Pref("AB_Test", "ON").With([&] { GameSetting::DB_URL = url; }), OnHost()};
    ASSERT_TRUE(Reaches(game, id_map1));
  }
  EXPECT_EQ(Gets("trial.zip?time=13"), 1);
  EXPECT_EQ(Gets("Database.zip"), 1);
}

TEST_F(Start, AnUnknownWorldStartsInTheFirst) {
  Game game{Returning().Pref("WorldMap", 3)};
  EXPECT_TRUE(Reaches(game, id_map1));
}

TEST_F(Start, ConsentLeadsToTheOldSavesConversionAndOutlastsIt) {
  ServeVersions(R"({"Polycy_remote": "1"})");
  Save old;
  old.Pref("Levels1", 3).Pref("RankLevel_1_1", 3).Pref("RankLevel_1_2", 2).Pref("RankLevel_1_4", 3);
  {
    Game game{old, OnHost()};
    game.Until("PolycyControl").Wait(1).Tap("btnPolicy");
    EXPECT_THAT(platform::Links::Opened(), testing::ElementsAre(host.Url("/Privacy_Policy.pdf")));
    game.Tap("btnAccept").Wait(1).Tap("btnClaim");
    ASSERT_TRUE(Reaches(game, id_MainScene));
    EXPECT_EQ(GameConstan::GetGem(), 5);
  }
  Game game{{}, OnHost()};
  EXPECT_TRUE(Reaches(game, id_MainScene));
  EXPECT_EQ(GameConstan::GetGem(), 5);
}

TEST_F(Start, OnlyAForcedUpdateHasNoWayPast) {
  for (const std::string force : {"YES", "NO"}) {
    ServeTable("Version",
               R"({"ID": 1, "Version": "3.1.0", "State": "ON", "ForceUpdate": ")" + force + "\"}");
    Game game{Returning().Pref(DatabaseVersionKey(), "1"), OnHost()};
    Settings::Override("StoreUrl", "https://mellowbrook.example/get");
    game.Until("CheckNewVersion").Wait(1).Tap("btnOK");
    EXPECT_EQ(platform::Links::Opened().size(), 1);
    if (game.IsShown("btnLater")) game.Tap("btnLater");
    EXPECT_EQ(Reaches(game, id_map1), force == "NO");
  }
}

TEST_F(Start, WithNowhereToUpdateToNoUpdateIsAskedFor) {
  ServeTable("Version", R"({"ID": 1, "Version": "3.1.0", "State": "ON", "ForceUpdate": "YES"})");
  Game game{Returning().Pref(DatabaseVersionKey(), "1"), OnHost()};
  EXPECT_TRUE(Reaches(game, id_map1));
  EXPECT_FALSE(game.IsShown("CheckNewVersion"));
}

TEST_F(Start, AnUpdateShowsItsNewsOnceWithAGift) {
  {
    Game game{Returning().Pref("ThanksVersion", "3.0.1"), OnHost()};
    game.Until("WhatNew").Wait(1).Tap("btnYes");
    EXPECT_TRUE(GameSetting::CheckImmortalHeart());
    EXPECT_TRUE(Reaches(game, id_map1));
  }
  Game game{{}, OnHost()};
  EXPECT_TRUE(Reaches(game, id_map1));
}

TEST_F(Start, TheSystemsLanguageIsTakenOnlyUntilOneIsStored) {
  const auto speaking = [](const std::string& language) {
    return Game::Options{.launch = {.settings = {"SystemLanguage=" + language}}};
  };
  std::map<std::string, std::string> cases{
      {"Indonesian", "Indionesia"}, {"ChineseTraditional", "Chinese"}, {"Unknown", "English"}};
  for (const char* same : {"French", "German", "Italian", "Japanese", "Korean", "Russian",
                           "Spanish", "Thai", "Vietnamese"}) {
    cases[same] = same;
  }
  for (const auto& [system, language] : cases) {
    const Game game{{}, speaking(system)};
    EXPECT_EQ(I18nManager::GetCurrentLanguage(), language);
    EXPECT_EQ(Prefs::GetString("SetCurrentLanguage"), language);
  }
  const Game game{Save{}.Pref("SetCurrentLanguage", "French"), speaking("Indonesian")};
  EXPECT_EQ(I18nManager::GetCurrentLanguage(), "French");
}

TEST_F(Start, TheVideoCountStartsAgainOnAnyOtherDate) {
  const std::pair<const char*, int> cases[] = {
      {"2030/01/10 00:00:01", 4}, {"2029/12/10 12:00:00", 0}, {"garbled", 0}};
  for (const auto& [counted, expected] : cases) {
    const Game game{Save{}.Pref("DayWatchAds_1", counted).Pref("CountWatchAdsMap", 4),
                    {.offline = true}};
    EXPECT_EQ(Prefs::GetInt("CountWatchAdsMap"), expected) << counted;
  }
}

TEST_F(Start, ThePlayerIsToldOfADamagedSave) {
  { const Game first{{}, OnHost()}; }
  for (const auto& file : std::filesystem::directory_iterator{data.Path()}) {
    if (file.is_regular_file()) Files::Write(file, std::string(4096, '#'));
  }
  Game game{{}, OnHost()};
  EXPECT_THAT(game.Wait(1).Text("txtNotice"), testing::HasSubstr("damaged"));
  EXPECT_FALSE(game.Wait(8).IsShown("txtNotice"));
}

TEST_F(Start, AStoreWithOneDamagedByteIsRestoredFromTheGoodCopyThatItNeverReplaces) {
  const std::string key = "lvlstg_world1_i";
  const Game::Options options{.launch = {.dataFolder = data.Path()}, .offline = true};
  std::string stored;
  {
    Game game{Returning(), options};
    ASSERT_TRUE(Reaches(game, id_map1));
    stored = Prefs::GetString(key);
  }
  ASSERT_GT(stored.size(), 2u);
  std::string damaged = stored;
  damaged[1] = '#';
  // The second start finds the good copy as the first restore left it.
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    SaveDatabase{data / "save.db", SaveDatabase::IfBlank::Damaged}.Write({{key, damaged}});
    Game game{{}, options};
    ASSERT_TRUE(Reaches(game, id_map1));
    EXPECT_EQ(Prefs::GetString(key), stored);
    EXPECT_THAT(game.Wait(1).Text("txtNotice"), testing::HasSubstr("good copy has been restored"));
  }
}

/// While it exists, no file can grow past a megabyte.
struct FullDisk {
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{1 << 20, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, handler);
  }

  rlimit before;
  sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
};

// The game plays on while the disk is full, and says so; it tries again every two seconds of its
// own, and once there is room the save catches up. Played by the drive, whose frames never wait on
// the machine's clock for such a disk.
TEST_F(Start, AFullDiskIsToldAndTriedAgainUntilThereIsRoom) {
  const Game::Options options{.launch = {.dataFolder = data.Path()}, .offline = true};
  Game game{Returning(), options};
  ASSERT_TRUE(Reaches(game, id_map1));
  Prefs::Mark changed = 0;
  {
    const FullDisk full;
    Prefs::SetString("big", std::string(2 << 20, 'x'));
    changed = Prefs::MarkChanges();
    EXPECT_THAT(game.Wait(1).Text("txtNotice"), testing::HasSubstr("cannot be saved"));
    game.Wait(10);
    EXPECT_FALSE(Prefs::IsSaved(changed));
  }
  game.Wait(2.5f);
  EXPECT_TRUE(Prefs::IsSaved(changed));
}

/// What `Launch::Open` says of a save folder in which nothing can be written, as it says it to the
/// window, the drive and the tools alike; empty if it opened. Run in a child process that may not
/// write there, whoever runs the tests: root is not stopped by the folder's rights.
std::string OpeningUnwritable(const std::filesystem::path& folder, std::string_view language) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe[0]);
    alarm(30);
    constexpr uid_t kNobody = 65534;
    chmod(folder.c_str(), 0555);
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    std::string told;
    {
      App app;
      try {
        Launch{.dataFolder = folder, .settings = {"SystemLanguage=" + std::string{language}}}
            .Open();
      } catch (const std::exception& error) {
        told = error.what();
      }
    }
    (void)!write(pipe[1], told.data(), told.size());
    _exit(told.empty() ? 0 : 1);
  }
  close(pipe[1]);
  std::string told;
  char buffer[512];
  for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) told.append(buffer, got);
  close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  chmod(folder.c_str(), 0755);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), told.empty() ? 0 : 1);
  return told;
}

// A folder that cannot be written ends the game, and says so plainly, in her language, naming it.
TEST_F(Start, ASaveFolderThatCannotBeWrittenIsToldByName) {
  { const Game first{Returning(), {.launch = {.dataFolder = data.Path()}, .offline = true}}; }
  const std::string folder = data.Path().string();
  EXPECT_EQ(
      OpeningUnwritable(data.Path(), "English"),
      fmt::format("Mellowbrook cannot save your progress in {}: that folder cannot be written "
                  "to. Make it writable, or start the game with --data and a folder of your "
                  "own.",
                  folder));
  for (const char* language : {"German", "Japanese", "Indonesian", "ChineseSimplified"}) {
    SCOPED_TRACE(language);
    const std::string told = OpeningUnwritable(data.Path(), language);
    EXPECT_THAT(told, testing::HasSubstr(folder));
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("cannot save your progress")));
  }
  // Nothing of the save was touched, and it opens as before once it can be written.
  Game again{{}, {.launch = {.dataFolder = data.Path()}, .offline = true}};
  EXPECT_TRUE(Reaches(again, id_map1));
}

}  // namespace

}  // namespace game
