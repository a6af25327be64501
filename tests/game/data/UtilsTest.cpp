/*
 * Checks server time against a simulated device clock, and the avatar cache by writing files and
 * loading them back as sprites.
 */
#include "engine/assets/ImageFile.h"
#include "engine/time/WallClock.h"
#include "game/data/IOUtils.h"
#include "game/data/TimeUtils.h"
#include "tests/game/data/DataTest.h"

namespace game {
namespace {

using DataHelpers = DataTest;

TEST_F(DataHelpers, AfterALoginTheServerClockIgnoresTheDevices) {
  WallClock::Simulate(DateTime::Of(2030, 1, 10, 1), TimeSpan::FromHours(2));
  // 01:00 on the 10th less the two hour offset is 23:00 on the 9th, so tomorrow ends on the 10th.
  EXPECT_EQ(TimeUtils::GetStableServerTime().ToString(), "2030/01/09 23:00:00");
  EXPECT_EQ(DateTimeUtils::GetTomorrowTimeStamp().ToString(), "2030/01/10 23:59:59");

  TimeUtils::SyncServerTime(DateTime::Of(2031, 5, 5));
  WallClock::Advance(86400);
  // The day added to the wall clock must not show; 40 frames of 0.0625 s make 2.5 s, printed as 2.
  for (int frame = 0; frame < 40; ++frame) Time::Advance(0.0625f);
  EXPECT_EQ(TimeUtils::GetStableServerTime().ToString(), "2031/05/05 00:00:02");
}

TEST_F(DataHelpers, ACachedAvatarComesBackUnlessItIsDamaged) {
  const std::filesystem::path cache = IOUtils::USER_PROFILE_AVATAR();
  IOUtils::SaveCache(cache, "whole.jpg", EncodePng(Bitmap{3, 2}));
  IOUtils::SaveCache(cache, "damaged.jpg", "not a picture");

  const SpritePtr avatar = IOUtils::LoadSpriteFromCache(cache / "whole.jpg");
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->size, Vec2(2, 2));  // Its middle square, as every player's picture.
  EXPECT_FALSE(IOUtils::LoadSpriteFromCache(cache / "damaged.jpg"));
}

}  // namespace
}  // namespace game
