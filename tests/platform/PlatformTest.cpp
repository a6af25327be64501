#include <cstdlib>

#include "engine/storage/Settings.h"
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
  EXPECT_NE(Device::Id(), id);
  engine::Settings::Open(folder.Path());
  EXPECT_EQ(Device::Id(), id);
}

TEST_F(PlatformTest, TheLanguageComesFromTheLocale) {
  for (const auto& [locale, language] : {std::pair{"vi_VN.UTF-8", "Vietnamese"},
                                         {"zh_TW:en", "ChineseTraditional"},
                                         {"zh_CN", "ChineseSimplified"},
                                         {"fil_PH", "Unknown"}}) {
    setenv("LANGUAGE", locale, 1);
    EXPECT_EQ(Device::SystemLanguage(), language);
  }
  unsetenv("LANGUAGE");
}

TEST_F(PlatformTest, OnlyANearSquareWindowIsTabletSized) {
  const auto inches = [](engine::Vec2 size) { return glm::length(size) / Device::Dpi(size); };
  EXPECT_LT(inches({3840, 2160}), 6.5f);
  EXPECT_GT(inches({800, 600}), 6.5f);
}

TEST_F(PlatformTest, OnlyWebPagesAndMailAreOpened) {
  for (const char* url : {"file:///bin/sh", "/bin/sh", "--help", ""})
    EXPECT_FALSE(Links::Open(url));
  EXPECT_TRUE(Links::OpenMail("help@example.org", "Hi there", "a&cc=b\n"));
  EXPECT_THAT(Links::Opened(),
              ElementsAre("mailto:help@example.org?subject=Hi%20there&body=a%26cc%3Db%0A"));
}

}  // namespace
}  // namespace platform
