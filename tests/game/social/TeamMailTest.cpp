#include <ctime>

#include "engine/storage/Files.h"
#include "game/social/mail/MailClaims.h"
#include "server/store/Database.h"
#include "tests/game/social/TeamOnline.h"

namespace game {
namespace {

TEST_F(TeamOnline, TheChatsMailTabPaysOneHeartForATeamGiftOnce) {
  const auto database = server::Database::Open((Files::DataFolder() / "server").string());
  // Left as a teammate's help leaves it, but saying more: the operator's command sends nothing in
  // the team's name.
  database->Transact([&](server::Session& session) {
    session.Run(
        "INSERT INTO mail (owner_id, title, content, sent_by, email_type, gift, created) "
        "VALUES ($1, 'Hearts', 'Hearts from Bob', 'Social', 1, $2, $3)",
        {me->id, R"([{"type":13,"quantity":3}])", int64_t(std::time(nullptr))});
  });
  LogIn();
  GameConstan::SetHeart(2);
  game.Open("Prefabs/UI/Social/TeamChat");
  game.Tap("btnTabMail").Until("itemMail(Clone)").Wait(1);
  // The open tab is the one that stands out.
  EXPECT_EQ(game.Get("btnTabMail/face").Inspect().sprite, "ui/tab-on");
  EXPECT_EQ(game.Get("btnTabChat/face").Inspect().sprite, "ui/tab-off");
  EXPECT_EQ(game.Text("itemMail(Clone)/txtName"), "Bob");
  game.Tap("itemMail(Clone)/btnClaim").Tap("itemMail(Clone)/btnClaim");
  ASSERT_TRUE(Eventually(game, [] { return MailClaims::Pending().empty(); }));
  game.Wait(1);
  EXPECT_EQ(GameConstan::GetHeart(), 3);
  EXPECT_FALSE(game.IsShown("itemMail(Clone)"));
  EXPECT_TRUE(game.IsShown("objEmpty"));
  game.Tap("btnTabChat").Wait(0.5f);
  EXPECT_EQ(game.Get("btnTabChat/face").Inspect().sprite, "ui/tab-on");
  EXPECT_EQ(game.Get("btnTabMail/face").Inspect().sprite, "ui/tab-off");
}

}  // namespace
}  // namespace game
