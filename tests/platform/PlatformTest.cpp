/*
 * Checks what the platform layer reports about the machine: the installation's id, the language,
 * the time since boot, the window's size in inches and whether a link opened. The OwnRun fixture
 * lends a folder, which holds the settings in one test and a fake opener in another. Environment
 * variables belong to the whole process, so the tests that set them unset or restore them at their
 * end.
 */
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/time/WallClock.h"
#include "platform/BootClock.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "tests/support/OwnRun.h"

namespace platform {
namespace {

using namespace testing;
using PlatformTest = test::OwnRun;

TEST_F(PlatformTest, TheDeviceIdBelongsToTheInstallation) {
  engine::Settings::Open(folder.Path());
  const std::string id = Device::Id();
  engine::EndRun();
  // Without the settings in the folder the id is another one, and reopening them brings the first
  // back: it comes from what is stored, not from the hardware.
  EXPECT_NE(Device::Id(), id);
  engine::Settings::Open(folder.Path());
  EXPECT_EQ(Device::Id(), id);
}

TEST_F(PlatformTest, TheLanguageComesFromTheLocale) {
  // LANGUAGE may hold a list, as in zh_TW:en, where the first entry decides.
  for (const auto& [locale, language] : {std::pair{"vi_VN.UTF-8", "Vietnamese"},
                                         {"zh_TW:en", "ChineseTraditional"},
                                         {"zh_CN", "ChineseSimplified"},
                                         {"fil_PH", "Unknown"}}) {
    setenv("LANGUAGE", locale, 1);
    EXPECT_EQ(Device::SystemLanguage(), language);
  }
  unsetenv("LANGUAGE");
}

// The machine's own clock, which no one sets, runs on within one start of it; readings of another
// start, or one that went back, tell nothing.
TEST_F(PlatformTest, TheDevicesOwnClockRunsOnWithinOneStart) {
  const auto first = BootClock::Now();
  ASSERT_TRUE(first);
  std::this_thread::sleep_for(std::chrono::milliseconds{20});
  const auto second = BootClock::Now();
  ASSERT_TRUE(second);
  const auto went = second->Since(*first);
  ASSERT_TRUE(went);
  EXPECT_GE(*went, engine::TimeSpan::FromSeconds(0.02));
  EXPECT_LT(*went, engine::TimeSpan::FromSeconds(5));
  EXPECT_FALSE(first->Since(*second)) << "it never goes back";
  EXPECT_FALSE(second->Since({"another start", first->sinceBoot}));

  // A simulated wall clock has no such clock beside it unless it is simulated too.
  engine::WallClock::Simulate(engine::DateTime::Of(2030, 1, 10, 12));
  EXPECT_FALSE(BootClock::Now());
  BootClock::Simulate(*second);
  BootClock::Advance(90);
  // Setting the wall clock back an hour must leave the 90 seconds of the boot clock as they are.
  engine::WallClock::Advance(-3600);
  EXPECT_EQ(BootClock::Now()->Since(*second), engine::TimeSpan::FromSeconds(90));
  BootClock::Simulate();
  EXPECT_FALSE(BootClock::Now()->Since(*second)) << "a device started afresh";
}

TEST_F(PlatformTest, OnlyANearSquareWindowIsTabletSized) {
  // The diagonal of 3840 by 2160 is about 4406 pixels, so Dpi must exceed 677 there; that of 800
  // by 600 is 1000 pixels, so Dpi must stay under 154.
  const auto inches = [](engine::Vec2 size) { return glm::length(size) / Device::Dpi(size); };
  EXPECT_LT(inches({3840, 2160}), 6.5f);
  EXPECT_GT(inches({800, 600}), 6.5f);
}

TEST_F(PlatformTest, OnlyWebPagesAndMailAreOpened) {
  for (const char* url : {"file:///bin/sh", "/bin/sh", "--help", ""})
    EXPECT_TRUE(Links::Open(url).Failed());
  // Unescaped, the & in the body would end it and add a cc field to the mail.
  EXPECT_TRUE(Links::OpenMail("help@example.org", "Hi there", "a&cc=b\n").Opened());
  EXPECT_THAT(Links::Opened(),
              ElementsAre("mailto:help@example.org?subject=Hi%20there&body=a%26cc%3Db%0A"));
}

// A desktop without a browser has an opener all the same, which says so only as it ends.
TEST_F(PlatformTest, ALinkHasOpenedOnlyIfTheDesktopsOpenerSaysSo) {
  const std::string path = std::getenv("PATH");
  setenv("PATH", (folder.Path().string() + ":" + path).c_str(), 1);
  Links::UseSystem();
  for (const auto& [exit, opened] : {std::pair{0, true}, {3, false}, {4, false}}) {
    SCOPED_TRACE(exit);
    engine::Files::Write(folder.Path() / "xdg-open", fmt::format("#!/bin/sh\nexit {}\n", exit));
    std::filesystem::permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
    const Links::Outcome outcome = Links::Open("https://mellowbrook.example/list");
    // The outcome is known once the script has ended, so this waits up to ten seconds, 1000 tries
    // of 10 ms.
    for (int tries = 0; tries < 1000 && !outcome.IsKnown(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    EXPECT_EQ(outcome.Opened(), opened);
    EXPECT_EQ(outcome.Failed(), !opened);
  }
  setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace platform
