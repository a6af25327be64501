#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Parse.h"
#include "engine/storage/Json.h"
#include "tests/support/drive/Players.h"

namespace tools {
namespace {

using engine::Json;

constexpr char kMailBadge[] = "tray/btnMail/face/Node/notice/count";
constexpr char kGift[] = R"([{"type":15,"quantity":20},{"type":14,"quantity":300,"map_id":1}])";

/// A player on a shared server, and the operator who sends them a gift with the server's own
/// command while it serves.
class OperatorMail : public testing::Test {
 protected:
  /// The mail button sits in the side menu's tray.
  void OpenTray() {
    if (players.Find("ann", "tray/btnMail").empty()) players.Tap("ann", "btnMenu");
    players.Tell("ann", "wait 1");
  }

  /// The gems and the first world's coins, as the save holds them.
  std::pair<int, int> Balances() {
    return {players.Stored("ann", "cr_i")["pg"].IntOr(0),
            players.Stored("ann", "world1_i")["map_coin"].IntOr(0)};
  }

  Players players{{"ann"}};
};

TEST_F(OperatorMail, AGiftLightsTheBadgeIsClaimedOnceByTapsAndPaysNothingAgain) {
  const int64_t ann = players.ReachMap("ann", 22);
  ASSERT_GT(ann, 0);
  const std::string sent = players.Operator(
      {"mail", "--to", std::to_string(ann), "--type", "1", "--title", "Sorry for the wait",
       "--text", "A little something from the kitchen", "--gift", kGift});
  ASSERT_THAT(sent, testing::StartsWith("Sent mail "));
  const std::string mail = sent.substr(sent.rfind(' ') + 1);

  // The map counts the mail as the player comes to it, here the next time they play.
  players.Restart("ann");
  OpenTray();
  EXPECT_EQ(players.Text("ann", kMailBadge), "1");
  const auto [gems, coins] = Balances();

  players.TapUntil("ann", "tray/btnMail", "ItemMail(Clone)");
  EXPECT_EQ(players.Text("ann", "ItemMail(Clone)/txtMsg"), "Sorry for the wait");
  players.Tap("ann", "ItemMail(Clone)");
  players.Tell("ann", "wait 1");
  EXPECT_EQ(players.Text("ann", "mailDetail/txtContent"), "A little something from the kitchen");
  EXPECT_EQ(players.Text("ann", "gift15/amount"), "20");
  EXPECT_EQ(players.Text("ann", "gift14/amount"), "300");
  players.Tap("ann", "btnClaim");
  players.Tap("ann", "btnClaim");  // A second tap while the first is on its way.
  ASSERT_TRUE(players.Eventually("ann", [&] { return Balances().first == gems + 20; }));
  players.Tell("ann", "wait 2");
  EXPECT_EQ(Balances(), std::make_pair(gems + 20, coins + 300));
  EXPECT_EQ(players.Count("ann", "mailDetail/btnClaim"), 0);

  // Closing counts again: the gift has left the mailbox, on the server as well.
  players.Tap("ann", "UIMailbox(Clone)/FitWidth/panel/btnClose");
  players.Tell("ann", "wait 2");
  OpenTray();
  EXPECT_EQ(players.Count("ann", kMailBadge), 0);
  EXPECT_EQ(players.Call("ann", "email_user_get")["data"], Json{Json::Array{}});
  EXPECT_EQ(players.Call("ann", "email_user_claim_gift", "email_id=" + mail)["msg"],
            Json{"already_claimed"});

  // Nor does the next game pay it again.
  players.Restart("ann");
  OpenTray();
  EXPECT_EQ(players.Count("ann", kMailBadge), 0);
  players.TapUntil("ann", "tray/btnMail", "objEmpty");
  EXPECT_EQ(Balances(), std::make_pair(gems + 20, coins + 300));
  EXPECT_EQ(players.Tell("ann", "problems"), Json{Json::Array{}});
}

}  // namespace
}  // namespace tools
