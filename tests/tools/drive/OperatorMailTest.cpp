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
/// As many kinds as one mail shows.
constexpr char kFiveRewards[] =
    R"([{"type":15,"quantity":20},{"type":14,"quantity":300,"map_id":1},{"type":3,"quantity":1},)"
    R"({"type":16,"quantity":1,"map_id":1},{"type":17,"quantity":2}])";

/// A player on a shared server, and the operator who sends them a gift with the server's own
/// command while it serves.
class OperatorMail : public testing::Test {
 protected:
  /// The mail button sits in the side menu's tray.
  void OpenTray() {
    if (players.Find("ann", "tray/btnMail").empty()) players.Tap("ann", "btnMenu");
    players.Tell("ann", "wait 1");
  }

  /// Taps the row of the mail with that title, and gives the mail time to show.
  void Choose(const std::string& title) {
    const Json tree = players.Tree("ann");
    for (size_t i = 0; i < tree.Size(); ++i) {
      if (!tree[i]["path"].Text().ends_with("ItemMail(Clone)/txtMsg") ||
          tree[i]["text"].Text() != title)
        continue;
      const Json& rect = tree[i]["rect"];
      players.Tell("ann", fmt::format("tap {} {}", int(rect[0].AsDouble() + rect[2].AsDouble() / 2),
                                      int(rect[1].AsDouble() + rect[3].AsDouble() / 2)));
      players.Tell("ann", "wait 1");
      return;
    }
    ADD_FAILURE() << "No mail is called " << title;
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

TEST_F(OperatorMail,
       EachKindThatTheCommandSendsShowsWholeAndWhatItRefusesIsNeitherSentNorSaidSent) {
  const int64_t ann = players.ReachMap("ann", 22);
  ASSERT_GT(ann, 0);
  const auto send = [&](std::vector<std::string> rest) {
    std::vector<std::string> command{"mail", "--to", std::to_string(ann)};
    command.insert(command.end(), rest.begin(), rest.end());
    return players.Operator(command);
  };
  // The longest text and title that it takes, in the most lines.
  const std::string title = "The kitchen of the second world is open!";
  const std::string text =
      "Dear cooks, the beach restaurant opens its doors this weekend with new dishes.\n"
      "Bring your friends and your appetite.\nThe ovens are hot from nine o'clock.\n"
      "Every cook who visits finds a little present by the counter.\nSee you there!\n"
      "The Mellowbrook team, thanking you for a wonderful year of cooking";
  ASSERT_EQ(title.size(), 40u);
  ASSERT_LE(text.size(), 300u);
  ASSERT_THAT(send({"--title", "A gift from the kitchen", "--type", "1", "--text", "Enjoy!",
                    "--gift", kFiveRewards}),
              testing::StartsWith("Sent mail "));
  ASSERT_THAT(send({"--title", "Maintenance tonight", "--type", "2", "--text",
                    "The server rests from two to three."}),
              testing::StartsWith("Sent mail "));
  ASSERT_THAT(send({"--title", title, "--text", text}), testing::StartsWith("Sent mail "));
  // Refused, each says nothing on its output: its reason goes to the error stream.
  for (const std::vector<std::string>& refused :
       {std::vector<std::string>{"--title", "No gift", "--type", "1"},
        {"--title", "Coins", "--gift", R"([{"type":14,"quantity":5,"map_id":1}])"},
        {"--title", "Forced", "--type", "3", "--gift", R"({"reward":[],"res":[]})"},
        {"--title", "Rich", "--type", "1", "--gift", R"([{"type":15,"quantity":2147483648}])"},
        {"--title", "Beep", "--text", "Bell\a"}}) {
    EXPECT_EQ(send(refused), "") << refused[1];
  }

  players.Restart("ann");
  OpenTray();
  EXPECT_EQ(players.Text("ann", kMailBadge), "3");
  players.TapUntil("ann", "tray/btnMail", "ItemMail(Clone)");
  EXPECT_EQ(players.Count("ann", "ItemMail(Clone)/txtMsg"), 3);

  // Words alone: shown whole, with nothing to claim.
  Choose(title);
  EXPECT_EQ(players.Text("ann", "mailDetail/txtContent"), text);
  EXPECT_EQ(players.Count("ann", "mailDetail/btnClaim"), 0);
  Choose("Maintenance tonight");
  EXPECT_EQ(players.Text("ann", "mailDetail/txtContent"), "The server rests from two to three.");
  EXPECT_EQ(players.Count("ann", "mailDetail/btnClaim"), 0);

  // A gift: its five rewards in one row, and the claim pays them.
  Choose("A gift from the kitchen");
  for (const auto& [slot, amount] :
       std::vector<std::pair<std::string, std::string>>{{"gift15", "20"},
                                                        {"gift14", "300"},
                                                        {"gift3", "x1"},
                                                        {"gift16", "x1"},
                                                        {"gift17", "x2"}}) {
    EXPECT_EQ(players.Text("ann", slot + "/amount"), amount) << slot;
  }
  const auto [gems, coins] = Balances();
  players.Tap("ann", "btnClaim");
  ASSERT_TRUE(players.Eventually("ann", [&] { return Balances().first == gems + 20; }));
  players.Tell("ann", "wait 2");
  EXPECT_EQ(Balances(), std::make_pair(gems + 20, coins + 300));
  // Nothing was cut short, in the list or the mail.
  EXPECT_EQ(players.Tell("ann", "problems"), Json{Json::Array{}});
}

}  // namespace
}  // namespace tools
