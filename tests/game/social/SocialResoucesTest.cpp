/*
 * Drives the avatar and sticker lookups against a sandboxed game and a scripted web server, then
 * checks what came back. A test asks for a picture with a handler from Handed, which records each
 * sprite or failure. Results that need the network are waited for through the game, while
 * built-in, remembered and refused ones are checked directly or after a fixed wait. Download
 * counts, server requests and files on disk show which route a picture took.
 */
#include "game/social/SocialResouces.h"

#include "engine/assets/ImageFile.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Files.h"
#include "game/data/IOUtils.h"
#include "game/online/EventManager.h"
#include "tests/support/game/Game.h"
#include "tests/support/net/ScriptedPeer.h"

namespace game {
namespace {

// Encodes a fully opaque picture of one colour, so any transparency found later was added by the
// code under test. A height of 0 means square: Png(16) is 16 by 16, Png(120, 80) is wide.
std::string Png(int width, int height = 0) {
  Bitmap bitmap{width, height ? height : width};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.At(x, y)[0] = bitmap.At(x, y)[3] = 255;
  }
  return EncodePng(bitmap);
}

/// The sprites that a caller was handed, in order.
struct Handed {
  // The callback holds a pointer to this object, so the object must stay in place for as long as a
  // download may still call back.
  SocialResouces::OnLoaded Handler() {
    return [this](SpritePtr sprite) { sprites.push_back(sprite); };
  }
  SocialResouces::OnFailed Failure() {
    return [this] { ++failures; };
  }
  std::vector<SpritePtr> sprites;
  int failures = 0;
};

class Pictures : public testing::Test {
 protected:
  Pictures() {
    peer.On("/face.png", {.body = Png(16)});
    peer.On("/page.html", {.body = "<html>Not a picture</html>"});
    // One byte over the limit, the smallest body that is too big.
    peer.On("/huge.png", {.body = std::string(IOUtils::kMostPictureBytes + 1, 'x')});
    peer.On("/pixel.png", {.body = Png(10)});  // What a network gives for someone without one.
    peer.On("/wide.png", {.body = Png(120, 80)});
  }
  // The exact Downloads() counts in the tests hold only if each test starts with an instance that
  // has counted none.
  SocialResouces& Resources() { return *SocialResouces::Instance(); }
  // Looks on disk only, so a picture held just in memory doesn't count as cached.
  bool IsCached(const std::string& url) {
    return std::filesystem::exists(IOUtils::USER_PROFILE_AVATAR() / IOUtils::AvatarFileName(url));
  }

  // Declared first, so it is built before the server and the recorder and destroyed after both.
  Game game = Game::Sandbox();
  test::ScriptedPeer peer;
  Handed handed;
};

TEST_F(Pictures, BuiltInAvatarsComeFirstAndAnAddressWinsOverAStillOne) {
  const SpritePtr cook1 = engine::Resources::FindSprite("ui/avatar1");
  const SpritePtr cook2 = engine::Resources::FindSprite("ui/avatar2");
  Resources().GetMemberAvatar(-1, "", handed.Handler(), nullptr, nullptr);
  EXPECT_EQ(handed.sprites, std::vector{cook1});
  // None of these numbers has a built-in avatar, so the handler must not be called and the count
  // stays at 1.
  for (const int nothing : {0, 3, 7}) {
    Resources().GetMemberAvatar(nothing, "", handed.Handler(), nullptr, nullptr);
  }
  Resources().GetMemberAvatar(5, "", handed.Handler(), nullptr, nullptr);
  EXPECT_EQ(handed.sprites.size(), 1u);

  handed.sprites.clear();
  Resources().GetMemberAvatar(2, peer.Url("/face.png"), handed.Handler(), nullptr, nullptr);
  // Both arrive before any waiting: the avatar for 2, then avatar1, which shows until the download
  // ends. The fetched picture is therefore third.
  EXPECT_EQ(handed.sprites, (std::vector{cook2, cook1}));
  ASSERT_TRUE(game.WaitFor([&] { return handed.sprites.size() == 3; }, 10));
  EXPECT_EQ(handed.sprites[2]->size, Vec2(16, 16));
  EXPECT_TRUE(IsCached(peer.Url("/face.png")));
}

TEST_F(Pictures, APlayersPictureIsCutToTheRoundedSquareOfTheGamesAvatars) {
  Resources().LoadFaceBookOrGoogleAvatar(peer.Url("/wide.png"), handed.Handler());
  ASSERT_TRUE(game.WaitFor([&] { return !handed.sprites.empty(); }, 10));
  // The middle square of a wide photo, so that a face in the middle stays in the middle.
  const Bitmap& pixels = handed.sprites[0]->texture->Pixels();
  // The side is the shorter of 120 and 80, so valid coordinates run from 0 to 79.
  ASSERT_EQ(pixels.width, 80);
  ASSERT_EQ(pixels.height, 80);
  const struct {
    int x, y;
    uint8_t alpha;
  } kCases[] = {
      {0, 0, 0},     {79, 0, 0},    {0, 79, 0},
      {79, 79, 0},                                 // No square corner shows in a frame.
      {40, 40, 255}, {40, 0, 255},  {0, 40, 255},  // The middle and the edges are whole.
      {79, 40, 255}, {40, 79, 255},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(pixels.At(each.x, each.y)[3], each.alpha) << each.x << "," << each.y;
  }
  const uint8_t edge = pixels.At(4, 5)[3];  // On the curve: partly covered, not a stair.
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
}

TEST_F(Pictures, OnlyWhatDecodesFromTheWebAndWithinItsSizeIsShownOrKept) {
  const std::string addresses[] = {peer.Url("/page.html"),   peer.Url("/huge.png"),
                                   peer.Url("/missing.png"), peer.Url("/pixel.png"),
                                   "file:///etc/passwd",     "/etc/passwd"};
  for (const std::string& url : addresses) {
    Resources().LoadFaceBookOrGoogleAvatar(url, handed.Handler(), handed.Failure());
  }
  // A fixed wait, because there is no event to wait for when the point is that no sprite arrives.
  game.Wait(2);
  EXPECT_TRUE(handed.sprites.empty());
  EXPECT_EQ(handed.failures, std::ssize(addresses));  // Each told, so its row can say so.
  for (const std::string& url : addresses) EXPECT_FALSE(IsCached(url)) << url;
  // Six addresses but four downloads: the file address and the bare path fail without a request
  // being started.
  EXPECT_EQ(Resources().Downloads(), 4);

  // Nothing was kept, so the next asking tries again.
  Resources().LoadFaceBookOrGoogleAvatar(peer.Url("/page.html"), handed.Handler());
  // Checked without waiting, since a download is counted when it starts.
  EXPECT_EQ(Resources().Downloads(), 5);
}

TEST_F(Pictures, APictureIsFetchedOnceAndAfterALogoutComesFromItsFile) {
  const std::string url = peer.Url("/face.png");
  Resources().LoadFaceBookOrGoogleAvatar(url, handed.Handler());
  ASSERT_TRUE(game.WaitFor([&] { return !handed.sprites.empty(); }, 10));
  Resources().LoadFaceBookOrGoogleAvatar(url, handed.Handler());
  EXPECT_EQ(handed.sprites.size(), 2u);  // From memory, at once.

  EventManager::RaiseLogoutEvent();
  Resources().LoadFaceBookOrGoogleAvatar(url, handed.Handler());
  // No wait here either: the file is read within the call, and the counts below stay at 1.
  EXPECT_EQ(handed.sprites.size(), 3u);
  EXPECT_EQ(Resources().Downloads(), 1);
  EXPECT_EQ(peer.Requests().size(), 1u);
}

TEST(Md5Utils, NamesAnAddressByItsDigestWithEveryWiderCharacterAsAQuestionMark) {
  EXPECT_EQ(Md5Utils::CreateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The two wider characters take five bytes in UTF-8, yet become two question marks, one per
  // character and not per byte.
  EXPECT_EQ(Md5Utils::CreateMD5Hash("http://a/caf\u00e9\u4e2d.png"),
            Md5Utils::CreateMD5Hash("http://a/caf??.png"));
  EXPECT_EQ(IOUtils::AvatarFileName("x"), Md5Utils::CreateMD5Hash("x") + ".jpg");
}

TEST(SocialResouces, StickersByCategory) {
  Game game = Game::Sandbox();
  // Categories 0 and 5 lie just outside the ones used below, 1 and 4, and give a null sprite.
  EXPECT_FALSE(SocialResouces::GetStickerSprite(0, 1));
  EXPECT_FALSE(SocialResouces::GetStickerSprite(5, 1));
  EXPECT_EQ(SocialResouces::GetStickerSprite(4, 2),
            engine::Resources::FindSprite("ui/puppy-emoji2"));
  EXPECT_TRUE(SocialResouces::GetStickerSprite(1, 1));
}

}  // namespace
}  // namespace game
