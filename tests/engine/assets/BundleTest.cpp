/*
 * Packs a sprite atlas, its page and a sound into a zip, opens it as a bundle and checks what
 * Resources can find while it is open, after it is closed and when it is damaged. No archive
 * exists at the fixture's path until Write makes one, so opening before that is the missing-file
 * case.
 */
#include "engine/assets/Bundle.h"

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/assets/PageCodec.h"
#include "engine/base/Problems.h"
#include "engine/storage/Files.h"
#include "engine/storage/Zip.h"

namespace engine {
namespace {

using namespace testing;

class Bundles : public Test {
 protected:
  void Write(const std::string& page) {
    Zip::Write(file, {{"art/res9/pans/atlas.xml", R"(<Atlas><Page file="0.page" pixels="8 4">
                        <Sprite name="pan" at="0 0" pixels="4 4" min="-1 0" max="1 2"/>
                      </Page></Atlas>)"},
                      {"art/res9/pans/0.page", page},
                      {"sound/res9/tune.ogg", "la"}});
  }

  App app;
  Files::TemporaryFolder folder;
  std::filesystem::path file = folder / "res9";
};

TEST_F(Bundles, TheirFilesAreFoundOnlyWhileOpenButSpritesInUseOutliveThem) {
  Bitmap page{8, 4};
  page.At(0, 0)[0] = 77;
  Write(EncodePage(page));
  EXPECT_FALSE(Resources::FindSprite("res9/pans/pan"));

  auto bundle = Bundle::Open(file);
  EXPECT_THAT(bundle->Sprites(), ElementsAre(Pair("pan", "res9/pans/pan")));
  EXPECT_THAT(bundle->Clips(), ElementsAre(Pair("tune", "res9/tune")));
  EXPECT_THAT(Resources::List("sound/res9"), ElementsAre("sound/res9/tune.ogg"));
  const SpritePtr pan = Resources::FindSprite("res9/pans/pan");
  // The sprite's box runs from (-1, 0) to (1, 2), so its origin lies 1 / 2 = 0.5 across and 0 / 2
  // = 0 up.
  EXPECT_EQ(pan->pivot, Vec2(0.5f, 0));

  bundle.reset();
  EXPECT_FALSE(Resources::FindSprite("res9/pans/pan") || Resources::Exists("sound/res9/tune.ogg"));
  EXPECT_EQ(pan->texture->Pixels().At(0, 0)[0], 77);
}

TEST_F(Bundles, DamageIsACleanFailure) {
  EXPECT_FALSE(Bundle::Open(file));
  Write("not a page");
  const auto bundle = Bundle::Open(file);
  const SpritePtr pan = Resources::FindSprite("res9/pans/pan");
  EXPECT_THAT(Problems::All(), IsEmpty()) << "nothing is decoded before it is drawn";
  // Asking for pixels sets off the decoding; the bad page still gives a bitmap of the width the
  // atlas declares.
  EXPECT_EQ(pan->texture->Pixels().width, 8);
  EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("0.page")));

  // A zip keeps its directory at the end, so half a file cannot even be opened.
  resize_file(file, file_size(file) / 2);
  EXPECT_FALSE(Bundle::Open(file));
}

}  // namespace
}  // namespace engine
