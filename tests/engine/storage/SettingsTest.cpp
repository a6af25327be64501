/*
 * Checks that a settings file edited by hand survives the program's own writes, and that an
 * override wins when read but is not written to the file.
 */
#include "engine/storage/Settings.h"

#include "tests/support/OwnRun.h"

namespace engine {
namespace {

using SettingsTest = test::OwnRun;

TEST_F(SettingsTest, WritingKeepsHandEditsAndLeavesOverridesOut) {
  const auto file = folder / "settings.ini";
  Files::Write(file, "# Host=commented\nHost = http://a/?x=1\r\nWidth=800\n");
  Settings::Override("Width", "1");
  Settings::Override("Secret", "for now");
  Settings::Open(folder.Path());
  EXPECT_EQ(Settings::Get("Host"), "http://a/?x=1");

  Settings::Set("Width", "900");
  // Written as it is, the line break would begin a second Host entry, so it becomes a space.
  Settings::Set("Name", "a\nHost=b");
  EXPECT_EQ(Settings::GetInt("Width"), 1);
  EXPECT_EQ(Files::Read(file),
            "# Host=commented\nHost = http://a/?x=1\nWidth=900\nName=a Host=b\n");
  using enum std::filesystem::perms;
  EXPECT_EQ(status(file).permissions(), owner_read | owner_write);
}

}  // namespace
}  // namespace engine
