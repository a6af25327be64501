/*
 * Checks the small helpers for time texts, names, cached images, animations, buttons, colours and
 * device types. The pure ones are run over tables of inputs and expected outputs, chosen at the
 * limits where the result changes. Those that work over time are given nodes and driven by waiting
 * on the application, and two of them must run on while game time is stopped.
 */
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/ui/PointerTrigger.h"
#include "game/core/setting/Effects.h"
#include "game/core/util/DeviceTypeChecker.h"
#include "game/core/util/GameUtils.h"
#include "game/core/util/MonoExtensions.h"
#include "game/core/util/MyUtils.h"
#include "game/core/util/UIUtils.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

using Utilities = CoreTest;

TEST_F(Utilities, TheLargestUnitOfADurationTakesAllAboveIt) {
  const std::tuple<const char*, int, const char*> kCases[] = {
      {"%sss", 7, "07s"},
      {"%mmm:%sss", 249, "04m:09s"},
      {"%hhh:%mmm", 90000, "25h:00m"},
      {"%ddd%hhh", 90000, "01d01h"},
      {"%ddd%hhh", 864000, "10d00h"},
      {"%h:%m", 3900, "1:5"},
  };
  // A doubled letter after the percent sign gives two digits, a single one no padding, and a third
  // letter is plain text. 90000 seconds are 25 hours if hours come first in the format, but 1 day
  // and 1 hour if days do.
  for (const auto& [format, seconds, text] : kCases) {
    EXPECT_EQ(GameUtils::GetTimeString(format, seconds), text);
  }
}

TEST_F(Utilities, AFullMinuteHourOrDayAgoTakesTheNextUnit) {
  constexpr int kDay = 86400;
  const std::pair<int, const char*> kCases[] = {
      {-5, "1 seconds ago"},       {0, "0 seconds ago"},           {9, "9 seconds ago"},
      {10, "10 seconds ago"},      {59, "59 seconds ago"},         {60, "a minute ago"},
      {3599, "59 minutes ago"},    {3600, "an hour ago"},          {kDay - 1, "23 hours ago"},
      {kDay, "yesterday"},         {29 * kDay, "29 days ago"},     {30 * kDay + 1, "a month ago"},
      {70 * kDay, "2 months ago"}, {365 * kDay + 1, "a year ago"}, {800 * kDay, "2 years ago"},
  };
  // A negative entry lies in the future, five seconds ahead, and reads as 1 second ago. Months and
  // years are entered one second past 30 and 365 days, beyond the exact limit.
  for (const auto& [seconds, text] : kCases) {
    EXPECT_EQ(GameUtils::TimeAgo2(WallClock::UtcNow().AddSeconds(-seconds)), text);
  }
  Localisation::SetLanguage("German");
  EXPECT_EQ(GameUtils::TimeAgo2(WallClock::UtcNow().AddSeconds(-3 * kDay)), "vor 3 Tagen");
  // Puts the language back, so that German does not outlast this test.
  Localisation::SetLanguage(Localisation::kFallbackLanguage);
}

TEST_F(Utilities, ANameLosesItsEmojiButNotItsLetters) {
  EXPECT_EQ(GameUtils::RemoveEmoji("Zoë's 電話 \U0001F369\u2764\u200D1\u20E3\n"), "Zoë's 電話 1");
}

TEST_F(Utilities, ACachedImageComesBackUnlessItIsDamaged) {
  Bitmap image{3, 2};
  // Six pixels of four bytes make 24 values, the largest being 230, so each fits a byte and all
  // differ.
  for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = 10 * i;
  MyUtils::CacheImage(image, "a");
  EXPECT_EQ(MyUtils::LoadImageCache("a").value().rgba, image.rgba);
  EXPECT_FALSE(MyUtils::LoadImageCache("b"));

  const auto file = Files::DataFolder() / "CachedImages/0cc175b9c0f1b6a831c399e269772661";
  // Cuts the file of image "a" to its first 40 bytes, so that it exists and begins correctly but
  // cannot be read to the end.
  Files::Write(file, Files::Read(file).value().substr(0, 40));
  EXPECT_FALSE(MyUtils::LoadImageCache("a"));
}

TEST_F(Utilities, CountingAndSafeCallsGoOnWhileTheGameIsPaused) {
  Label& label = Node::Create("coins").Add<Label>();
  int calls = 0;
  Time::SetScale(0);
  // The target is odd and above 2^24, so a float cannot hold it; the last text has to come from
  // the integer.
  UIUtils::OnPlayCountAnimation(0, 20'000'001, 1, label, "+", [&] { calls += 100; });
  MonoExtensions::InvokeRepeatingSafe(
      label, [&] { ++calls; }, 0, 0.9f);
  app.Wait(2);
  EXPECT_EQ(label.Text(), "+20000001");
  // The repeated call runs at 0, 0.9 and 1.8 seconds, which makes 3, and the end of the count adds
  // 100 once.
  EXPECT_EQ(calls, 103);
}

TEST_F(Utilities, ATriggerKeepsItsFirstClickAction) {
  auto& trigger = Node::Create("button").Add<PointerTrigger>();
  std::string clicks;
  UIUtils::OnInitButton(trigger, [&] { clicks += "first"; });
  UIUtils::OnInitButton(trigger, [&] { clicks += "second"; });
  trigger.clicked();
  EXPECT_EQ(clicks, "first");
}

TEST_F(Utilities, AFoodEndsWhereItBeganEvenIfItsBounceIsCutShort) {
  Node& first = InstantiateText(R"(<Node at="10 20" size="80 60"/>)");
  Node& second = Instantiate(first);
  const Rect home = first.WorldRect();
  // The first food is hit twice, the second time in mid-bounce. Taking the shrunken state as its
  // resting state would leave it too small in the end.
  for (Node* food : {&first, &first, &second}) {
    GameSetting::AnimFood(food);
    app.Wait(0.07f);
    EXPECT_LT(food->scale.y, 0.9f);
    EXPECT_NEAR(food->WorldRect().min.y, home.min.y, 0.001f);
  }
  app.Wait(0.6f);
  EXPECT_EQ(first.WorldRect(), home);
  EXPECT_EQ(second.WorldRect(), home);
}

TEST_F(Utilities, ColoursAreSixHexadecimalDigits) {
  EXPECT_EQ(UIUtils::HexToColor("FF8000"), Color::Hex(0xFF8000));
  EXPECT_ANY_THROW(UIUtils::HexToColor("F80"));
  // Four valid digits come first, so a parser that stops quietly at the first bad character would
  // be caught.
  EXPECT_ANY_THROW(UIUtils::HexToColor("FF80ZZ"));
}

TEST_F(Utilities, OnlyALargeSquatDisplayIsATablet) {
  using DeviceTypeChecker::DeviceTypeOf;
  // The diagonals are about 26, 9.7 and 6 inches. The first display is large but too long, the
  // third has a tablet's shape but is too small.
  EXPECT_EQ(DeviceTypeOf({2400, 1080}, 100), ENUM_Device_Type::Phone);
  EXPECT_EQ(DeviceTypeOf({2048, 1536}, 264), ENUM_Device_Type::Tablet);
  EXPECT_EQ(DeviceTypeOf({2048, 1536}, 427), ENUM_Device_Type::Phone);
}

}  // namespace
}  // namespace game
