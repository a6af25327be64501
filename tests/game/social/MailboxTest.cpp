/*
 * Follows an operator's mail from the server's database to the gift in the player's save, and
 * checks mail display and reward granting in a sandbox. The two tests that talk to the server run
 * the game twice on one temporary data folder, because the save, the prefs and the server's
 * database there must outlast the first run. A claim waits in the prefs until the server's answer
 * settles it, so both a repeated tap and a lost answer must end in exactly one payment.
 */
#include "game/social/mail/Mailbox.h"

#include <ctime>

#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameConstan.h"
#include "game/data/MailGiftGrant.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/map/ManageLevel.h"
#include "game/online/ServerUrl.h"
#include "game/social/mail/MailClaims.h"
#include "game/social/mail/MailGift.h"
#include "server/Operator.h"
#include "server/store/Database.h"
#include "tests/game/maphub/OnMap.h"
#include "tests/support/game/Game.h"
#include "tests/support/server/ChannelPlayer.h"

namespace game {
namespace {

namespace Login = DataLoginUtils;
DataManager& Data() { return DataManager::GetInstance(); }

/// An operator's mail to this game's player, through the server's own database.
int64_t MailThePlayer(const std::string& gift, std::string title = "A gift") {
  // The server keeps its database inside the running game's data folder, so call this only while
  // that game exists and after Arrive, when SyncUserId holds a real player id.
  const auto database = server::Database::Open((Files::DataFolder() / "server").string());
  // A mail with a gift goes out as type 1, one with an empty gift as type 0. The id returned is
  // what a claim later passes as email_id.
  return server::Operator::SendMail(*database,
                                    {.to = Login::SyncUserId(),
                                     .title = std::move(title),
                                     .content = "For our best cooks.",
                                     .type = gift.empty() ? 0 : 1,
                                     .gift = gift},
                                    std::time(nullptr));
}

/// On the first world's map, logged in to the game's own server.
void Arrive(Game& game) {
  // A failed ASSERT here returns from this helper only; the calling test carries on.
  ASSERT_TRUE(game.WaitFor([] { return Scenes::ActiveIndex() == 1; }, 30));
  // Instance is dereferenced unchecked, so the wait for the map's scene has to come first.
  ManageLevel::Instance->isAutoShowLevel = false;
  ASSERT_TRUE(game.WaitFor([] { return Login::SyncUserId() > 0; }, 30));
  game.Wait(2);
}

constexpr char kMailBadge[] = "btnMail/face/Node/notice/count";

/// The mail button sits in the side menu's tray, whose button tells of a mail too.
void OpenTray(Game& game) {
  // The menu is tapped only when the mail button is missing or out of reach, so a call with the
  // tray already open leaves it alone.
  const auto mail = game.Find("btnMail");
  if (!mail || !mail->IsTappable()) game.Tap("btnMenu").Wait(0.5f);
}

constexpr char kGems[] = R"([{"type":15,"quantity":20}])";

TEST(Mailbox, AnOperatorsGiftShowsOnTheBadgeIsClaimedOnceAndASecondClaimPaysNothing) {
  // Declared before the options and the games, so it is destroyed after them and the folder is
  // still there while they shut down.
  const Files::TemporaryFolder folder;
  Game::Options options{.launch = {.dataFolder = folder.Path()}};
  int64_t mail = 0;
  {
    // The inner scope ends the first game before the second one opens the same folder.
    Game first{Regular(), options};
    Arrive(first);
    mail = MailThePlayer(kGems);
  }
  // The next start counts the mail.
  Game game{{}, options};
  Arrive(game);
  EXPECT_TRUE(game.IsShown("btnMenu/face/Node/notice"));
  OpenTray(game);
  EXPECT_EQ(game.Text(kMailBadge), "1");
  // Every later check is relative to this count, so it must be read before the claim.
  const int gems = GameConstan::GetGem();

  game.Tap("btnMail");
  game.Until("ItemMail(Clone)").Wait(1);
  EXPECT_EQ(game.Text("ItemMail(Clone)/txtMsg"), "A gift");
  game.Tap("ItemMail(Clone)").Wait(1);
  EXPECT_EQ(game.Text("mailDetail/txtTitle"), "A gift");
  EXPECT_EQ(game.Text("mailDetail/txtContent"), "For our best cooks.");
  EXPECT_EQ(game.Text("gift15/amount"), "20");
  EXPECT_FALSE(game.IsShown("objClaimed"));
  game.Tap("btnClaim");
  game.Tap("btnClaim");  // A second tap while the first is on its way.
  // The wait ends at the first payment. The check after two more seconds catches a second one,
  // which would show as gems + 40.
  ASSERT_TRUE(game.WaitFor([&] { return GameConstan::GetGem() == gems + 20; }, 10));
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("btnClaim"));
  // The gift stays in sight, said to be hers, where the button was.
  EXPECT_EQ(game.Text("objClaimed"), "Claimed");
  EXPECT_FALSE(game.Get("mailDetail/objClaimed").rect.Overlaps(game.Get("gift15").rect));
  EXPECT_EQ(GameConstan::GetGem(), gems + 20);
  EXPECT_TRUE(MailClaims::Pending().empty());

  // Closing counts again: the gift has left the mailbox.
  game.Tap("UIMailbox(Clone)/FitWidth/panel/btnClose").Wait(2);
  // The badge sits on a button in the tray, so its absence proves something only with the tray
  // open.
  OpenTray(game);
  EXPECT_FALSE(game.IsShown(kMailBadge));

  // Another claim of the same mail, as another device would make it, is refused.
  test::Player device{ServerUrl::Server(), Login::GetDeviceID()};
  // The claim comes from the same device id but carries its own claim id, so the server has to
  // refuse it because of the mail. Status 1 is the refusal; a granted claim answers 0.
  const auto again = device.Call("email_user_claim_gift",
                                 {{"email_id", std::to_string(mail)}, {"claim_id", "other"}});
  EXPECT_EQ(again["status"], 1);
  EXPECT_EQ(GameConstan::GetGem(), gems + 20);
}

TEST(Mailbox, AClaimWhoseAnswerWasLostPaysWhenTheGameStartsAgainAndOnlyOnce) {
  const Files::TemporaryFolder folder;
  Game::Options options{.launch = {.dataFolder = folder.Path()}};
  int gems = 0;
  {
    Game first{Regular(), options};
    Arrive(first);
    const int64_t mail =
        MailThePlayer(R"([{"type":15,"quantity":7},{"type":14,"quantity":300,"map_id":1}])");
    // The claim reached the server, which granted it; the game died before it heard the answer.
    test::Player device{ServerUrl::Server(), Login::GetDeviceID()};
    // Using the game's own device id makes the server take this call as coming from the same
    // player.
    const auto claimed = device.Call(
        "email_user_claim_gift", {{"email_id", std::to_string(mail)}, {"claim_id", "lost-answer"}});
    ASSERT_EQ(claimed["status"], 0);
    // This is the record a claim leaves while it waits. Its claim_id must equal the one the server
    // has just granted, and the gift is JSON held as a string inside JSON, hence the escaped
    // quotes.
    Prefs::SetString(
        "MailClaims",
        R"([{"claim_id":"lost-answer","email_id":)" + std::to_string(mail) +
            R"(,"gift":"[{\"type\":15,\"quantity\":7},{\"type\":14,\"quantity\":300,\"map_id\":1}]"}])");
    gems = GameConstan::GetGem();
  }
  Game game{{}, options};
  // Read before Arrive lets the game run on to its login, after which the waiting claim may pay;
  // read later, the count could already include the 300 coins.
  const int coins = Data().GetWorldmapCoins(1);
  Arrive(game);
  ASSERT_TRUE(game.WaitFor([] { return MailClaims::Pending().empty(); }, 20));
  EXPECT_EQ(GameConstan::GetGem(), gems + 7);
  EXPECT_EQ(Data().GetWorldmapCoins(1), coins + 300);
  // Two retry periods pass, so a claim still being repeated would have paid again and shown gems +
  // 14.
  game.Wait(MailClaims::kRetrySeconds * 2);
  EXPECT_EQ(GameConstan::GetGem(), gems + 7);
}

TEST(MailDetail, AMailWithoutTextShowsItsTitleAndNothingOfTheMailBefore) {
  Game game = Game::Sandbox();
  MailManage& mailbox = game.Open("Prefabs/UIMailbox").Require<MailManage>();
  // Filling the cache by hand replaces the server; RefreshData then builds one row for each mail.
  // The first has text and no gift, the second a gift and no text, so anything left over from the
  // first would show.
  MailCache() = std::vector<EmailData>{
      {.id = 1, .title = "Welcome", .content = "Thanks for playing", .sent_by = "Mellowbrook"},
      {.id = 2,
       .title = "Sorry for the wait",
       .sent_by = "Mellowbrook",
       .email_type = 1,
       .gift = R"([{"type":15,"quantity":5}])"}};
  mailbox.RefreshData();
  game.Wait(0.5f);
  const std::vector<Ref<EmailItem>>& rows = mailbox.Items();
  // An ASSERT, because the rows are indexed below.
  ASSERT_EQ(rows.size(), 2U);
  rows[0]->Select();
  game.Wait(0.2f);
  EXPECT_EQ(game.Text("mailDetail/txtTitle"), "Welcome");
  rows[1]->Select();
  game.Wait(0.2f);
  EXPECT_EQ(game.Text("mailDetail/txtTitle"), "Sorry for the wait");
  EXPECT_FALSE(game.IsShown("mailDetail/txtContent"));
  EXPECT_TRUE(game.IsShown("btnClaim"));
}

TEST(MailGift, ListsCountsAndGrantsByTheKindOfMail) {
  Game game = Game::Sandbox();
  // Four kinds: a plain mail, a heart from "Social", a type 1 mail without a gift, and a type 3
  // mail whose rewards lie inside a "reward" object.
  const std::vector<EmailData> mails = {
      {.id = 1, .email_type = 0},
      {.id = 2, .sent_by = "Social", .email_type = 1, .gift = R"([{"type":13,"quantity":1}])"},
      {.id = 3, .sent_by = "Mellowbrook", .email_type = 1},
      {.id = 4, .email_type = 3, .gift = R"({"reward":[{"type":15,"quantity":1}]})"},
  };
  std::vector<int> listed;
  for (const EmailData& mail : mails) {
    if (MailGift::IsListed(mail)) listed.push_back(mail.id);
  }
  // Listing and counting follow different rules: of these four mails only the first is listed, yet
  // three are counted.
  EXPECT_EQ(listed, std::vector<int>{1});
  EXPECT_EQ(MailGift::Count(mails), 3);
  EXPECT_TRUE(MailGift::IsHeartMail(mails[1]));
  EXPECT_EQ(MailGift::SenderName("A heart from Ann"), "Ann");

  const int gems = GameConstan::GetGem();
  const int cards = Data().GetDataCurrency().TotalCard;
  // Grant returns what it really gave, in the order asked. Types 15, 17 and 16 come back as gems,
  // a card and keys, while type 2 and the quantity of 0 are left out. The map_id says which world
  // gets the keys.
  const RewardList given = MailGiftGrant::Grant({{.type = 2, .quantity = 3},
                                                 {.type = 15, .quantity = 5},
                                                 {.type = 17, .quantity = 2},
                                                 {.type = 16, .quantity = 1, .map_id = 2},
                                                 {.type = 14, .quantity = 0}});
  EXPECT_EQ(given,
            (RewardList{{REWARD_TYPE::Gems, 5}, {REWARD_TYPE::Card, 2}, {REWARD_TYPE::keys, 1}}));
  EXPECT_EQ(GameConstan::GetGem(), gems + 5);
  EXPECT_EQ(Data().GetDataCurrency().TotalCard, cards + 2);
  EXPECT_EQ(Data().GetWorldMapKeys(2), 1);
  // Type 14, the coins, is written as a bare number; type 4 gets an "x" in front.
  EXPECT_EQ(MailGift::AmountText({.type = 14, .quantity = 250}), "250");
  EXPECT_EQ(MailGift::AmountText({.type = 4, .quantity = 2}), "x2");
}

}  // namespace
}  // namespace game
