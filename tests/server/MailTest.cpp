/*
 * Checks the mail an operator sends, from the sending to the player's claim, on each database the
 * suite is instantiated with. Mail enters through Operator::SendMail, the command-line program or
 * a plain INSERT, and players then list, read and claim it through the email_user_ calls, so the
 * database is what joins the two sides. The fixture's `now` stamps each mail and also governs what
 * the calls treat as expired, so tests add seconds to it and never sleep. The last tests cover
 * bans, which shut a player out of the same calls, and a backup reopened as a database of its own.
 */
#include "engine/base/ChildProcess.h"
#include "engine/storage/Files.h"
#include "server/Operator.h"
#include "server/store/Database.h"
#include "tests/support/server/ApiClient.h"

namespace server {
namespace {

using Json = nlohmann::json;

// Send goes straight to the store as the operator does, while Mailbox and Claim go through the API
// as a player does. A test that pairs them therefore checks that what one side writes is what the
// other reads.
class MailTest : public test::ApiOnEachDatabase {
 protected:
  // An empty `to` addresses everyone, and an empty `expires` sets no expiry. The default type 1
  // goes with a gift and type 0 with an empty one: a mismatch, such as type 1 with no gift, makes
  // SendMail throw instead of returning an id.
  int64_t Send(std::optional<int64_t> to, std::string gift = R"([{"type":15,"quantity":5}])",
               int64_t type = 1, std::optional<int64_t> expires = {}) {
    return Operator::SendMail(*database,
                              {.to = to,
                               .title = "Sorry",
                               .content = "For the downtime",
                               .type = type,
                               .gift = std::move(gift),
                               .expires = expires},
                              now);
  }
  Json Mailbox(const std::string& device, int64_t user) {
    return Call("email_user_get", As(device, user))["data"];
  }
  // Sends no claim_id, so a second call for the same mail is refused, not answered again.
  Json Claim(const std::string& device, int64_t user, int64_t mail) {
    return Call("email_user_claim_gift", As(device, user) + "&email_id=" + std::to_string(mail));
  }
};

// Whole reply bodies are compared as text here, so the order of the fields and the escaping are
// pinned too, which a comparison of parsed JSON would let slip.
TEST_P(MailTest, AGiftIsClaimedOnceByItsOwnerAndThenLeavesTheMailbox) {
  const int64_t ann = NewPlayer("ann"), bob = NewPlayer("bob");
  // The mail is stamped 01:20:00 and expires 3600 seconds later, hence 02:20:00 in the listing
  // below.
  const int64_t gift =
      Send(ann, R"([{"type":14,"quantity":500,"map_id":0}])", 1, test::kServerNow + 3600);
  // The gift comes back as a string holding JSON, not as a nested array, so its quotes must arrive
  // escaped.
  EXPECT_EQ(
      Post("email_user_get", As("ann", ann)),
      R"({"status":0,"data":[{"id":)" + std::to_string(gift) +
          R"(,"title":"Sorry","content":"For the downtime","time_send":"2026/12/29 01:20:00",)"
          R"("sent_by":"Mellowbrook","expire_time":"2026/12/29 02:20:00","email_type":1,)"
          R"("is_read":0,"gift":"[{\"type\":14,\"quantity\":500,\"map_id\":0}]",)"
          R"("tracking_location":""}],"msg":"","msg_params":""})");
  EXPECT_EQ(Mailbox("bob", bob), Json::array());

  const auto refusal = [](std::string reason) {
    return R"({"status":1,"data":{},"msg":")" + reason + R"(","msg_params":""})";
  };
  const std::string claim = "&email_id=" + std::to_string(gift);
  // Bob tries before Ann claims, so his refusal can only come from ownership and not from a gift
  // already taken. Ann's success afterwards shows that his attempts used nothing up.
  EXPECT_EQ(Post("email_user_claim_gift", As("bob", bob) + claim), refusal("no_such_gift"));
  EXPECT_EQ(Post("email_user_read", As("bob", bob) + claim), refusal("no_such_mail"));
  EXPECT_EQ(Post("email_user_claim_gift", As("ann", ann) + claim),
            R"({"status":0,"data":{"email_id":)" + std::to_string(gift) +
                R"(,"gift":"[{\"type\":14,\"quantity\":500,\"map_id\":0}]"},"msg":"",)"
                R"("msg_params":""})");
  EXPECT_EQ(Post("email_user_claim_gift", As("ann", ann) + claim), refusal("already_claimed"));
  EXPECT_EQ(Mailbox("ann", ann), Json::array());
}

TEST_P(MailTest, AClaimSentAgainUnderItsNameIsAnsweredAgainAndNoOtherIs) {
  const int64_t ann = NewPlayer("ann"), bob = NewPlayer("bob");
  // Expires 60 seconds on, so that the jump of 3600 below lands well past it and the repeated
  // claim can't succeed as a fresh one.
  const int64_t gift = Send(ann, R"([{"type":15,"quantity":20}])", 1, now + 60);
  const auto claim = [&](const std::string& device, int64_t user, const std::string& name) {
    return Call("email_user_claim_gift", As(device, user) + "&email_id=" + std::to_string(gift) +
                                             (name.empty() ? "" : "&claim_id=" + name));
  };
  const Json first = claim("ann", ann, "tap-1");
  ASSERT_EQ(first["status"], 0);
  EXPECT_EQ(first["data"]["gift"], R"([{"type":15,"quantity":20}])");
  now += 3600;  // Its answer was lost; the game asks again once it is back, the mail expired.
  // The whole reply must equal the first, gift included: the claim's name is what lets an expired,
  // already claimed mail be answered again.
  EXPECT_EQ(claim("ann", ann, "tap-1"), first);
  struct Case {
    std::string device, name, refusal;
  };
  // The first two cases fail because the gift went to another name, or because no name is given.
  // The third has the right name but the wrong player. The last two names are malformed: %01
  // decodes to a control character, and 65 characters are too many.
  for (const auto& [device, name, refusal] :
       {Case{"ann", "tap-2", "already_claimed"}, Case{"ann", "", "already_claimed"},
        Case{"bob", "tap-1", "no_such_gift"}, Case{"ann", "tap%01", "bad_claim_id"},
        Case{"ann", std::string(65, 'x'), "bad_claim_id"}}) {
    EXPECT_EQ(claim(device, device == "ann" ? ann : bob, name)["msg"], refusal) << name;
  }
  // A name is the claim's, not the player's: it grants no other mail.
  const int64_t other = Send(ann, R"([{"type":15,"quantity":5}])");
  // Reusing "tap-1" on a second mail must yield that mail's own 5, not a replay of the 20 granted
  // under the same name before.
  EXPECT_EQ(Call("email_user_claim_gift", As("ann", ann) + "&email_id=" + std::to_string(other) +
                                              "&claim_id=tap-1")["data"]["gift"],
            R"([{"type":15,"quantity":5}])");
}

// With the sending at T and the expiry at T+60, Ann exists at T and sees the mail, while the
// player made at T+10 doesn't, though it is still valid then. At T+70 it is gone for Ann too, and
// can't be claimed.
TEST_P(MailTest, MailToEveryoneReachesThosePlayingWhenItWasSentAndExpires) {
  const int64_t ann = NewPlayer("ann");
  const int64_t everyone = Send({}, R"([{"type":1,"quantity":1,"map_id":0}])", 1, now + 60);
  now += 10;
  const int64_t later = NewPlayer("late");
  EXPECT_EQ(Mailbox("ann", ann)[0]["id"], everyone);
  EXPECT_EQ(Mailbox("late", later), Json::array());
  EXPECT_EQ(Call("email_user_check_has_mail", As("ann", ann))["data"]["has_email"], 1);
  now += 60;
  EXPECT_EQ(Mailbox("ann", ann), Json::array());
  EXPECT_EQ(Claim("ann", ann, everyone)["msg"], "no_such_gift");
}

TEST_P(MailTest, ReadMailWithoutAGiftStaysAMonth) {
  const int64_t ann = NewPlayer("ann");
  const int64_t note = Send(ann, "", 0);
  EXPECT_EQ(Call("email_user_read", As("ann", ann) + "&email_id=" + std::to_string(note))["status"],
            0);
  EXPECT_EQ(Mailbox("ann", ann)[0]["is_read"], 1);
  // The mail is still listed at this point, so has_email reflects unread mail and not merely a
  // mailbox with something in it.
  EXPECT_EQ(Call("email_user_check_has_mail", As("ann", ann))["data"]["has_email"], 0);
  EXPECT_EQ(Claim("ann", ann, note)["msg"], "no_such_gift");
  // No expiry was set on this note, so its disappearance after 31 days comes from its age alone.
  now += 31 * 24 * 3600;
  EXPECT_EQ(Mailbox("ann", ann), Json::array());
}

TEST_P(MailTest, AForcedSaveIsClaimedOnlyThroughItsOwnPath) {
  const int64_t ann = NewPlayer("ann");
  // The operator's command sends none, since the game lists none; an older server may have.
  const int64_t forced = database->Transact<int64_t>([&](Session& session) {
    // Writing the row directly goes round SendMail, which throws for type 3. RETURNING hands back
    // the new id that the claims below need.
    return session.Insert(
        "INSERT INTO mail (owner_id, title, content, sent_by, email_type, gift, created) "
        "VALUES ($1, 'Forced', '', 'Mellowbrook', 3, $2, $3) RETURNING id",
        {ann, R"({"reward":[],"res":[]})", now});
  });
  const std::string form = As("ann", ann) + "&email_id=" + std::to_string(forced);
  // The ordinary claim is tried first: its refusal must leave the mail unclaimed, or the forced
  // claim on the next line would fail.
  EXPECT_EQ(Call("email_user_claim_gift", form)["msg"], "no_such_gift");
  EXPECT_EQ(Call("email_user_claim_force_set", form)["status"], 0);
  EXPECT_EQ(Call("email_user_claim_force_set", form)["msg"], "already_claimed");
  // Unlike the two claims, this call carries no email_id, only the player.
  EXPECT_EQ(Call("email_user_claim_force_set_success", As("ann", ann))["status"], 0);
}

TEST_P(MailTest, AnOperatorCannotSendWhatTheGameCannotShow) {
  const int64_t ann = NewPlayer("ann");
  // An id that belongs to no player is refused at sending, so no mail is stored that nobody could
  // open.
  EXPECT_THROW(Send(ann + 100), std::invalid_argument);
  // Five rewards fill one mail exactly. The refused list below cuts the closing bracket off this
  // string and appends a sixth reward, so only the count makes the difference.
  const std::string five =
      R"([{"type":15,"quantity":20},{"type":14,"quantity":300,"map_id":1},{"type":13,"quantity":2},)"
      R"({"type":3,"quantity":1},{"type":16,"quantity":1,"map_id":1}])";
  EXPECT_GT(Send(ann, five), 0);
  EXPECT_GT(Send(ann, R"([{"type":14,"quantity":1000000,"map_id":1}])"), 0);
  EXPECT_GT(Send(ann, R"([{"type":16,"quantity":2,"map_id":3}])"), 0);
  struct Case {
    std::string gift;
    int64_t type;
  };
  // Several entries sit one step past something accepted above: a quantity of 1000001 against
  // 1000000, map_id 4 against 3, six rewards against five. The pair of type 14 rewards with 300
  // and 7 is refused for naming the same type and map twice, as either quantity alone is within
  // bounds.
  const Case refused[] = {
      // A gift on a mail that shows none, a gift mail without one (counted, never listed), forced
      // saves (counted, never listed), and no such type.
      {R"([{"type":14,"quantity":5}])", 0},
      {R"([{"type":14,"quantity":5}])", 2},
      {"", 1},
      {R"({"reward":[{"type":15,"quantity":5}],"res":[]})", 3},
      {"", 4},
      {"[]", 7},
      // Rewards that the game would show as nothing, or that grant nothing.
      {"{\"type\":1}", 1},
      {R"([{"type":2,"quantity":1}])", 1},
      {R"([{"type":12,"quantity":1}])", 1},
      {R"([{"type":18,"quantity":1}])", 1},
      {R"([{"type":"14","quantity":1}])", 1},
      {R"([{"type":14,"quantity":0}])", 1},
      {R"([{"type":14}])", 1},
      {"[7]", 1},
      {"[]", 1},
      // Past what the game counts in, or what one slot or one row of slots shows.
      {R"([{"type":14,"quantity":2147483648}])", 1},
      {R"([{"type":14,"quantity":1000001}])", 1},
      {R"([{"type":14,"quantity":1.5}])", 1},
      {R"([{"type":14,"quantity":300,"map_id":1},{"type":14,"quantity":7,"map_id":1}])", 1},
      {five.substr(0, five.size() - 1) + R"(,{"type":17,"quantity":2}])", 1},
      // Worlds the game has not, and members it never reads, which every mailbox listing would
      // carry; and a reward nested deeper than the command's parser reaches.
      {R"([{"type":14,"quantity":5,"map_id":4}])", 1},
      {R"([{"type":14,"quantity":5,"map_id":99}])", 1},
      {R"([{"type":14,"quantity":5,"map_id":-1}])", 1},
      {R"([{"type":14,"quantity":5,"map_id":"x"}])", 1},
      {R"([{"type":14,"quantity":5,"note":")" + std::string(100'000, 'x') + R"("}])", 1},
      {R"([{"type":14,"quantity":5,"resId":1}])", 1},
      {R"([{"type":14,"quantity":5,"map_id":)" + std::string(60'000, '[') +
           std::string(60'000, ']') + "}]",
       1},
  };
  for (const auto& [gift, type] : refused) {
    EXPECT_THROW(Send(ann, gift, type), std::invalid_argument) << type << " " << gift;
  }
  // Sends no gift, so that the words alone decide whether a mail is accepted.
  const auto words = [&](std::string title, std::string content, std::string from) {
    return Operator::SendMail(*database,
                              {.to = ann, .title = title, .content = content, .sentBy = from}, now);
  };
  // The longest title, content and sender allowed: 40, 300 and 24 characters. The cases below go
  // to 41, 301 and 25, each with the other two fields valid.
  EXPECT_GT(words(std::string(40, 'T'), std::string(300, 'x'), std::string(24, 'F')), 0);
  EXPECT_GT(words("Two lines", "First line\nSecond line", "Mellowbrook"), 0);
  // A sender in another alphabet, or of two, is any operator's own.
  EXPECT_GT(words("Hi", "Hello", "\u041a\u043e\u043c\u0430\u043d\u0434\u0430 Mellowbrook"), 0);
  // Each entry breaks one field: blank or overlong words, control characters, a byte that isn't
  // valid UTF-8, seven lines, or a sender that reads as the team's. When adding bytes with \x,
  // mind that the escape swallows every hex digit after it; here a bracket or a space ends it.
  for (const auto& [title, content, from] : std::vector<std::array<std::string, 3>>{
           {"", "Hello", "Mellowbrook"},
           {std::string(41, 'T'), "Hello", "Mellowbrook"},
           {"Hi", std::string(301, 'x'), "Mellowbrook"},
           {"Hi", "Bell\a tab\there", "Mellowbrook"},
           {"Hi", "Colour \x1b[31mred", "Mellowbrook"},
           {"Hi", "\xff broken", "Mellowbrook"},
           {"Hi", "1\n2\n3\n4\n5\n6\n7", "Mellowbrook"},
           {"Hi", "Hello", ""},
           {"Hi", "Hello", std::string(25, 'F')},
           {"Hi", "Hello", "Social"},   // The team's own: its mail shows in a team's chat alone.
           {"Hi", "Hello", "Social "},  // And what players take for it.
           {"Hi", "Hello", "social"},
           {"Hi", "Hello", " SOCIAL"},
           {"Hi", "Hello", "So\u200bcial"},
       }) {
    EXPECT_THROW(words(title, content, from), std::invalid_argument) << title << content << from;
  }
  // From the team, only what a teammate's help sends: one life.
  const auto fromTheTeam = [&](std::string gift) {
    return Operator::SendMail(
        *database, {.to = ann, .title = "A life", .sentBy = "Social", .type = 1, .gift = gift},
        now);
  };
  // Type 13 with quantity 1 is the one life. The two refusals after it change the quantity and
  // then the type, so both must match.
  EXPECT_GT(fromTheTeam(R"([{"type":13,"quantity":1}])"), 0);
  EXPECT_THROW(fromTheTeam(R"([{"type":13,"quantity":3}])"), std::invalid_argument);
  EXPECT_THROW(fromTheTeam(R"([{"type":15,"quantity":1}])"), std::invalid_argument);
  // Spaced, in capitals, with an invisible character, in full width, bold or circled, with a
  // Cyrillic "о", and all in Cyrillic: each reads as the team's sender.
  for (const char* lookAlike :
       {"Social ", "social", "SOCIAL", "Soc\u00adial", "\uff33ocial", "\U0001d412ocial",
        "\u24c8ocial", "S\u043ecial", "\u0405\u043e\u0441\u0456\u0430\u04cf",
        // And as the game's font draws it: a capital I for the l, a Lisu, Cherokee or Armenian
        // letter, small capitals, a Latin alpha, a character that draws nothing or a box.
        "SociaI", "\ua4e2ocial", "\u13daocial", "S\u0585cial", "\u054focial",
        "\ua731\u1d0f\u1d04\u026a\u1d00\u029f", "Soci\u0251l", "Social\U0001d159", "Social\ue000",
        "Social\ufff9"}) {
    // The gift is the very one accepted from "Social" above, so a refusal here can only be due to
    // the sender's spelling.
    EXPECT_THROW(Operator::SendMail(*database,
                                    {.to = ann,
                                     .title = "A life",
                                     .sentBy = lookAlike,
                                     .type = 1,
                                     .gift = R"([{"type":13,"quantity":1}])"},
                                    now),
                 std::invalid_argument)
        << lookAlike;
  }
  EXPECT_THROW(Send(ann, R"([{"type":14,"quantity":5}])", 1, now), std::invalid_argument);
  EXPECT_THROW(Send(ann, "", 0, now - 3600), std::invalid_argument);
  // Seven sends to Ann were accepted: three gifts, three wordings and the team's life. A refused
  // send that still left a listed mail behind would raise this count.
  EXPECT_EQ(Mailbox("ann", ann).size(), 7u);
}

// The command as an operator types it: a forgotten --to must not mail every player.
TEST_P(MailTest, TheMailCommandSendsToEveryoneOnlyWhenToldSo) {
  NewPlayer("ann");
  NewPlayer("bob");
  // Runs the built server program as a separate process on this test's own database and returns
  // its exit status. Everything but the recipient is valid, so a failure is down to `to`.
  const auto mail = [&](std::vector<std::string> to) {
    std::vector<std::string> command{"mail", "--title", "Hello",
                                     IsPostgres() ? "--database" : "--data", Where()};
    command.insert(command.end(), to.begin(), to.end());
    engine::ChildProcess process{engine::ChildProcess::Built("mellowbrook-server"), command};
    return process.Wait();
  };
  const auto mails = [&] {
    return database->Read<int64_t>(
        [](Session& session) { return session.One("SELECT COUNT(*) FROM mail")->Int(0); });
  };
  // The first entry leaves the option out altogether; the rest give it values that are neither a
  // player's id nor the word "all".
  for (const auto& refused : std::vector<std::vector<std::string>>{
           {}, {"--to", ""}, {"--to", "0"}, {"--to", "-1"}, {"--to", "everyone"}}) {
    // Refused as every other refusal is, whatever the option's parser makes of it.
    EXPECT_EQ(mail(refused), 1) << (refused.empty() ? "" : refused[1]);
  }
  // The exit status alone would not show a mail written before the refusal, so the table is
  // counted as well.
  EXPECT_EQ(mails(), 0);
  EXPECT_EQ(mail({"--to", "all"}), 0);
  // Two players exist, yet one row is added: mail to everyone is stored once, not copied for each
  // player.
  EXPECT_EQ(mails(), 1);
}

TEST_P(MailTest, ABannedPlayerIsRefusedUntilTheBanIsLifted) {
  const int64_t ann = NewPlayer("ann");
  ASSERT_TRUE(Operator::Ban(*database, ann, "cheating"));
  // The ban takes hold at once on a player already logged in, who is told only "not_logged_in".
  // The login is where the ban itself is named.
  EXPECT_EQ(Call("email_user_get", As("ann", ann))["msg"], "not_logged_in");
  EXPECT_EQ(Call("user_login_by_device_id", "device_id=ann&username=ann&user_id=0")["msg"],
            "banned");
  EXPECT_THAT(Operator::Lookup(*database, std::to_string(ann)),
              testing::HasSubstr("banned: cheating"));
  // An empty reason lifts the ban. The device and id from before then work again without a new
  // login.
  ASSERT_TRUE(Operator::Ban(*database, ann, ""));
  EXPECT_EQ(Call("email_user_get", As("ann", ann))["status"], 0);
  // Ban returns false when the id matches no player, here the one after Ann's.
  EXPECT_FALSE(Operator::Ban(*database, ann + 1, "nobody"));
}

// Runs every test of the suite once for each database listed; GoogleTest reports a TEST_P suite
// that is never instantiated as a failure.
INSTANTIATE_TEST_SUITE_P(Both, MailTest, test::kBothDatabases);

}  // namespace
}  // namespace server

namespace server {
namespace {

class BackupTest : public test::ApiOnEachDatabase {};

TEST_P(BackupTest, ACopyTakenWhileServingHoldsThePlayersAndTheirMail) {
  const int64_t ann = NewPlayer("ann");
  Operator::SendMail(*database, {.to = ann, .title = "Kept"}, now);
  // Database::Open takes a folder and finds the file in it by name, so the copy must bear the name
  // the server itself uses.
  const auto copy = folder.Path() / "copy/mellowbrook.sqlite";
  std::filesystem::create_directories(copy.parent_path());
  // `database` stays open throughout, so the copy is made from a store in use and not from one
  // shut down first.
  database->Backup(copy.string());
  if (IsPostgres()) {
    // pg_dump's own format, for pg_restore.
    EXPECT_TRUE(engine::Files::Read(copy).value_or("").starts_with("PGDMP"));
    return;
  }
  // Opens the copy as a second database beside the first, so the player and the one mail found
  // below come from the copied file.
  const auto restored = Database::Open(copy.parent_path().string());
  EXPECT_THAT(Operator::Lookup(*restored, std::to_string(ann)),
              testing::HasSubstr("Guest" + std::to_string(ann)));
  EXPECT_EQ(restored->Read<int64_t>(
                [](Session& session) { return session.One("SELECT COUNT(*) FROM mail")->Int(0); }),
            1);
}

INSTANTIATE_TEST_SUITE_P(Both, BackupTest, test::kBothDatabases);

}  // namespace
}  // namespace server
