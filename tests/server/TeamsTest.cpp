#include <utf8proc.h>

#include "server/api/Text.h"
#include "tests/support/server/ApiClient.h"

namespace server {
namespace {

using test::Escape;
using Json = nlohmann::json;

class TeamsTest : public test::ApiOnEachDatabase {
 protected:
  struct Player {
    std::string device;
    int64_t id;
  };
  Player Make(const std::string& device, int stars = 10) {
    Player player{device, NewPlayer(device)};
    Push(device, player.id, "cr_i", {{"total_stars", stars}});
    return player;
  }
  std::string As(const Player& player) { return ApiOnEachDatabase::As(player.device, player.id); }
  static std::string TeamForm(const std::string& name, int type = 0, int requireStar = 1) {
    return "&team_name=" + Escape(name) +
           "&team_avatar_id=3&team_avatar_url=&team_type=" + std::to_string(type) +
           "&team_description=" + Escape("Friendly cooks") +
           "&require_star=" + std::to_string(requireStar);
  }
  int64_t Create(const Player& owner, const std::string& name, int type = 0) {
    const Json reply = Call("team_create", As(owner) + TeamForm(name, type));
    EXPECT_EQ(reply["status"], 0) << reply;
    return reply["data"]["team_id"];
  }
  Json Me(const Player& player) {
    const Json data = Call("team_me", As(player))["data"];
    return {{"team", Json::parse(data["team_info"].get<std::string>())},
            {"mem", Json::parse(data["mem"].get<std::string>())}};
  }
  Json Do(const std::string& path, const Player& player, const std::string& rest) {
    return Call(path, As(player) + rest);
  }
  static std::string Team(int64_t id) { return "&team_id=" + std::to_string(id) + "&confirmed=1"; }
};

TEST_P(TeamsTest, APlayerWithoutATeamHasAnEmptyTeamRecord) {
  const Player ann = Make("ann");
  EXPECT_EQ(Post("team_me", As(ann)),
            R"({"status":0,"data":{"team_info":"{}","mem":"[]"},"msg":"","msg_params":""})");
}

TEST_P(TeamsTest, ACreatorOwnsTheTeamAndItsScoreIsItsMembersStars) {
  const Player ann = Make("ann", 40), bob = Make("bob", 25);
  const int64_t team = Create(ann, "Bakers");
  ASSERT_EQ(Do("team_join", bob, Team(team))["status"], 0);
  const Json me = Me(bob);
  EXPECT_EQ(me["team"]["join_status"], 0);
  EXPECT_EQ(me["team"]["owner_id"], ann.id);
  EXPECT_EQ(me["team"]["member"], 2);
  EXPECT_EQ(me["team"]["score"], 65);
  ASSERT_EQ(me["mem"].size(), 2u);
  EXPECT_EQ(me["mem"][0]["id"], ann.id);
  EXPECT_EQ(me["mem"][0]["leader"], 1);
  EXPECT_EQ(me["mem"][1]["score"], 25);
  EXPECT_EQ(me["mem"][1]["username"], "");  // Never the device id.
  Push("bob", bob.id, "cr_i", {{"total_stars", 30}});
  EXPECT_EQ(Me(ann)["team"]["score"], 70);

  const auto news = TakeNews();
  ASSERT_FALSE(news.empty());
  EXPECT_EQ(news.back()["event"], "team_has_request_change_result");
  EXPECT_EQ(news.back()["data"]["request_type"], 2);
  EXPECT_EQ(news.back()["data"]["user_id"], bob.id);
}

TEST_P(TeamsTest, AbsurdStarsInOneSaveAreHeldToTheGamesRangeAndBreakNobodysTeam) {
  const Player ann = Make("ann", 40), bob = Make("bob"), carol = Make("carol");
  const int64_t team = Create(ann, "Bakers");
  ASSERT_EQ(Do("team_join", bob, Team(team))["status"], 0);
  const std::pair<Json, int64_t> claims[] = {
      {int64_t{9'223'372'036'854'775'807}, 630},
      {uint64_t{18'446'744'073'709'551'615u}, 630},
      {"9223372036854775807", 630},
      {int64_t{-9'223'372'036'854'775'807} - 1, 0},
      {631, 630},
      {630, 630},
  };
  for (const auto& [claim, held] : claims) {
    Push(bob.device, bob.id, "cr_i", {{"total_stars", claim}});
    // The other members' pushes, and joining, go on as ever.
    Push(ann.device, ann.id, "cr_i", {{"total_stars", 40}});
    EXPECT_EQ(Me(ann)["team"]["score"], 40 + held) << claim;
  }
  ASSERT_EQ(Do("team_join", carol, Team(team))["status"], 0);
  EXPECT_EQ(Me(carol)["team"]["score"], 40 + 630 + 10);
}

TEST_P(TeamsTest, NamesAreCheckedAndUniqueWhateverTheirCase) {
  const Player ann = Make("ann"), bob = Make("bob");
  Create(ann, "Bakers");
  const std::string refused[] = {"ab",        "thirteen char", "<b>Bold</b>",
                                 "Tab\there", "Bakers",        "BAKERS"};
  for (const auto& name : refused) {
    EXPECT_EQ(Call("team_create", As(bob) + TeamForm(name))["status"], 2) << name;
  }
  // Quotes are plain text to a parameterised statement.
  const int64_t quoted = Create(bob, "O'Brien's");
  EXPECT_EQ(Me(bob)["team"]["name"], "O'Brien's");
  EXPECT_EQ(Call("team_create", As(bob) + TeamForm("Second"))["msg"], "already_in_team");
  EXPECT_GT(quoted, 0);
}

TEST_P(TeamsTest, NamesThatShowNothingOrTurnTheGamesSentencesAroundAreRefused) {
  const Player ann = Make("ann");
  const auto profile = [&](const std::string& name) {
    return Call("user_change_profile",
                As(ann) + "&new_profile=" + Escape(Json{{"fullname", name}}.dump()))["status"];
  };
  const std::string refused[] = {
      "   ",                       // Blanks.
      "\u3164\u3164\u3164",        // A filler that fonts draw as nothing.
      "\u200b\u200b\u200b\u200b",  // Zero-width spaces.
      "\u00a0\u2003\u3000",        // Wide blanks.
      "Ann\u202e",                 // Would turn "Ann joined the team" around.
      "\u2067Bob\u2069",           // An isolate does the same.
      "Cat\u200f",
  };
  for (const auto& name : refused) {
    EXPECT_NE(profile(name), 0) << name;
    EXPECT_EQ(Call("team_create", As(ann) + TeamForm(name))["status"], 2) << name;
  }
  for (const std::string name :
       {"Anne Marie", "Zo\u00eb", "\u0633\u0627\u0631\u0629", "\u674e\u534e\u5c0f"}) {
    EXPECT_EQ(profile(name), 0) << name;
  }
  EXPECT_GT(Create(ann, "\u0633\u0627\u0631\u0629 Team"), 0);
}

TEST_P(TeamsTest, MarkupIsRefusedInNamesAndBrokenTextInNamesAndDescriptions) {
  const Player ann = Make("ann"), bob = Make("bob");
  const int64_t team = Create(ann, "Bakers");
  const auto profile = [&](const Player& player, const std::string& name) {
    return Call("user_change_profile",
                As(player) + "&new_profile=" + Escape(R"({"fullname":")" + name + R"("})"));
  };
  const auto nameOf = [&](const Player& player) {
    const std::string id = std::to_string(player.id);
    return Call("user_data_get_list_id",
                "device_id=x&user_ids=" + Escape("[" + id + "]"))["data"][id]["fullname"];
  };
  const auto describe = [&](const std::string& description) {
    std::string edit = TeamForm("Bakers");
    edit.replace(edit.find("Friendly"), std::string_view{"Friendly%20cooks"}.size(),
                 Escape(description));
    return Call("team_edit", As(ann) + edit + Team(team));
  };
  for (const std::string hostile : {"<i>Ann</i>", "An\x01n", "Ann\xff\xfe", "An\u0085n"}) {
    EXPECT_NE(profile(ann, hostile)["status"], 0) << hostile;
    const std::string rest =
        "&team_name=" + Escape(hostile) +
        "&team_avatar_id=3&team_avatar_url=&team_type=0&team_description=" + "&require_star=1";
    EXPECT_EQ(Call("team_create", As(bob) + rest)["status"], 2) << hostile;
    if (hostile.front() != '<') {
      EXPECT_NE(describe(hostile)["status"], 0) << hostile;
    }
  }
  EXPECT_EQ(nameOf(ann), "Guest" + std::to_string(ann.id));
  EXPECT_EQ(Me(ann)["team"]["description"], "Friendly cooks");
  // A description is written like a chat line, and the game shows it as it stands.
  ASSERT_EQ(describe("We <3 bread > cake")["status"], 0);
  EXPECT_EQ(Me(ann)["team"]["description"], "We <3 bread > cake");
  EXPECT_EQ(Me(bob)["team"], Json::object());
  // SQL is a name like any other, kept as it was written.
  ASSERT_EQ(profile(ann, "x');DROP--")["status"], 0);
  EXPECT_EQ(nameOf(ann), "x');DROP--");
}

TEST_P(TeamsTest, APrivateTeamsOwnerAcceptsOrRejectsAndOnlyTheOwnerCan) {
  const Player ann = Make("ann"), bob = Make("bob"), cat = Make("cat"), dan = Make("dan");
  const int64_t team = Create(ann, "Secret", 1);
  ASSERT_EQ(Do("team_join", bob, Team(team))["status"], 0);
  ASSERT_EQ(Do("team_join", cat, Team(team))["status"], 0);
  EXPECT_EQ(Me(bob)["team"]["join_status"], 1);
  EXPECT_EQ(Me(bob)["mem"], Json::array());
  auto news = TakeNews();
  ASSERT_EQ(news.size(), 2u);
  EXPECT_FALSE(news[0]["team"]);
  EXPECT_EQ(news[0]["id"], ann.id);  // Only the owner hears of a request.
  EXPECT_EQ(news[0]["data"]["request_type"], 5);
  const int64_t request = news[0]["data"]["request_id"];

  const std::string askerBob = "&user_id_request=" + std::to_string(bob.id) + Team(team);
  EXPECT_EQ(Do("team_request_accept", dan, askerBob)["msg"], "not_owner");
  EXPECT_EQ(Do("team_request_accept", ann, askerBob)["status"], 0);
  EXPECT_EQ(Me(bob)["team"]["join_status"], 0);
  news = TakeNews();
  const auto pushed = [&](const std::string& event) {
    return std::count_if(news.begin(), news.end(),
                         [&](const Json& item) { return item["event"] == event; });
  };
  EXPECT_EQ(pushed("team_accept_request_join_result"), 1);
  EXPECT_EQ(pushed("team_has_request_remove_result"), 1);
  EXPECT_EQ(news[0]["data"], Json::array({request}));

  EXPECT_EQ(Do("team_request_reject", ann,
               "&user_id_request=" + std::to_string(cat.id) + Team(team))["status"],
            0);
  EXPECT_EQ(Me(cat)["team"], Json::object());
  EXPECT_EQ(Do("team_request_accept", ann,
               "&user_id_request=" + std::to_string(cat.id) + Team(team))["msg"],
            "no_request");
}

TEST_P(TeamsTest, OnlyTheOwnerEditsAndTheMembersHearOfIt) {
  const Player ann = Make("ann"), bob = Make("bob");
  const int64_t team = Create(ann, "Bakers");
  Do("team_join", bob, Team(team));
  EXPECT_EQ(Call("team_edit", As(bob) + TeamForm("Takers") + Team(team))["msg"], "not_owner");
  TakeNews();
  EXPECT_EQ(Call("team_edit", As(ann) + TeamForm("Makers", 1, 5) + Team(team))["status"], 0);
  EXPECT_EQ(Me(bob)["team"]["name"], "Makers");
  EXPECT_EQ(Me(bob)["team"]["require_star"], 5);
  const auto news = TakeNews();
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0]["event"], "team_edit_result");
  EXPECT_EQ(news[0]["id"], team);
}

TEST_P(TeamsTest, AnOwnerWhoLeavesHandsOverToTheMemberWithTheMostStars) {
  const Player ann = Make("ann", 5), bob = Make("bob", 9), cat = Make("cat", 30);
  const int64_t team = Create(ann, "Bakers");
  Do("team_join", bob, Team(team));
  Do("team_join", cat, Team(team));
  EXPECT_EQ(Do("team_leave", bob, Team(team + 1))["msg"], "not_member");
  ASSERT_EQ(Do("team_leave", ann, Team(team))["status"], 0);
  EXPECT_EQ(Me(bob)["team"]["owner_id"], cat.id);
  EXPECT_EQ(Me(bob)["team"]["score"], 39);
  EXPECT_EQ(Me(ann)["team"], Json::object());
  Do("team_leave", bob, Team(team));
  Do("team_leave", cat, Team(team));
  // The last one out closes the team, so its name is free again.
  EXPECT_EQ(Call("team_get_info", As(ann) + Team(team))["msg"], "no_such_team");
  EXPECT_GT(Create(ann, "Bakers"), 0);
}

TEST_P(TeamsTest, JoiningNeedsTheStarsRoomAndNoOtherTeam) {
  const Player ann = Make("ann", 50), poor = Make("poor", 2);
  const int64_t team = Create(ann, "Stars");
  ASSERT_EQ(Call("team_edit", As(ann) + TeamForm("Stars", 0, 20) + Team(team))["status"], 0);
  EXPECT_EQ(Do("team_join", poor, Team(team))["msg"], "not_enough_stars");
  EXPECT_EQ(Do("team_join", ann, Team(team))["msg"], "already_in_team");
  EXPECT_EQ(Do("team_join", poor, Team(team + 9))["msg"], "no_such_team");
  for (int i = 1; i < 30; ++i) {
    const Player member = Make("m" + std::to_string(i), 25);
    ASSERT_EQ(Do("team_join", member, Team(team))["status"], 0) << i;
  }
  const Player late = Make("late", 25);
  EXPECT_EQ(Do("team_join", late, Team(team))["msg"], "team_full");
  EXPECT_EQ(Me(ann)["team"]["member"], 30);
}

TEST_P(TeamsTest, ListsSearchAndRankings) {
  const Player ann = Make("ann", 10), bob = Make("bob", 90), cat = Make("cat", 1);
  Call("user_login_by_device_id", "device_id=bob&username=bob&user_id=0&client_info=" +
                                      Escape(R"({"country":"Canada","device_name":"Tab"})"));
  const int64_t small = Create(ann, "100% Fun");
  const int64_t big = Create(bob, "Fun_Times");
  const auto ids = [](const Json& reply) {
    std::vector<int64_t> found;
    for (const auto& team : reply["data"]) found.push_back(team["id"]);
    return found;
  };
  using testing::ElementsAre;
  EXPECT_THAT(ids(Do("team_top_global", cat, "&page=0")), ElementsAre(big, small));
  EXPECT_THAT(ids(Do("team_top_country", cat, "&page=0&country=Canada")), ElementsAre(big));
  EXPECT_THAT(ids(Do("team_top_country", cat, "&page=0&country=")), ElementsAre(big, small));
  EXPECT_THAT(ids(Do("team_search", cat, "&name=fun&page=0")), ElementsAre(big, small));
  // The search text is text: "%" and "_" match only themselves.
  EXPECT_THAT(ids(Do("team_search", cat, "&name=%25&page=0")), ElementsAre(small));
  EXPECT_THAT(ids(Do("team_search", cat, "&name=f_n&page=0")), ElementsAre());
  EXPECT_THAT(ids(Do("team_search", cat, "&name=%27+OR+1%3D1+--&page=0")), ElementsAre());
  // Offers leave out teams that want more stars than the player has.
  Call("team_edit", As(bob) + TeamForm("Fun_Times", 0, 50) + Team(big));
  EXPECT_THAT(ids(Do("team_offer_join", cat, "")), ElementsAre(small));
  const Json list = Call("team_info_get_list", "device_id=x&team_ids=" + Escape("[1,1,2,77]"));
  EXPECT_EQ(list["data"].size(), 2u);
  EXPECT_EQ(Json::parse(list["data"][std::to_string(big)].get<std::string>())["owner_id"], bob.id);
}

TEST_P(TeamsTest, APageFarPastTheLastIsEmptyOnEveryPagedList) {
  const Player ann = Make("ann"), bob = Make("bob");
  Create(ann, "Fun Times");
  // 2^62, 2^63 / 50 and its next, and the largest: page × size wraps round for all but the first.
  // Past the largest, and past 2^64, the number no longer fits at all.
  for (const std::string page :
       {"4611686018427387904", "184467440737095516", "184467440737095517", "9223372036854775807",
        "9223372036854775808", "18446744073709551617", "%2B99999999999999999999999"}) {
    for (const std::string path : {"team_top_global", "team_top_country", "team_offer_join"}) {
      const Json reply = Do(path, bob, "&country=&page=" + page);
      EXPECT_EQ(reply["status"], 0) << path << " " << page;
      EXPECT_EQ(reply["data"], Json::array()) << path << " " << page;
    }
    EXPECT_EQ(Do("team_search", bob, "&name=fun&page=" + page)["data"], Json::array()) << page;
  }
  EXPECT_EQ(Do("team_top_global", bob, "&page=0")["data"].size(), 1u);
}

// With 21 teams of which 20 fill page 0, the last is alone on page 1, however the number is
// written; what is no number at all is page 0.
TEST_P(TeamsTest, APageNumberWithAPlusOrBlanksIsThatPage) {
  std::vector<Player> owners;
  for (int i = 0; i < 21; ++i) {
    owners.push_back(Make("owner" + std::to_string(i), 10 + i));
    Create(owners.back(), "Team " + std::to_string(i));
  }
  const Player bob = Make("bob");
  for (const auto& [page, size] : std::vector<std::pair<std::string, size_t>>{
           {"1", 1}, {"+1", 1}, {"%2B1", 1}, {"+1+", 1}, {"%2B%2B1", 20}, {"x", 20}, {"", 20}}) {
    EXPECT_EQ(Do("team_search", bob, "&name=team&page=" + page)["data"].size(), size) << page;
  }
}

TEST_P(TeamsTest, ANameWithCharactersThatShowNothingIsTheSameName) {
  const Player ann = Make("ann"), bob = Make("bob"), cat = Make("cat");
  Create(ann, "Bakers");
  // A zero-width space, a joiner, a word joiner, a soft hyphen, a grapheme joiner, a variation
  // selector, a Hangul filler and a tag: each shows nothing.
  for (const std::string hidden :
       {"\u200b", "\u200d", "\u2060", "\u00ad", "\u034f", "\ufe0f", "\u3164", "\U000e0041"}) {
    const Json reply = Call("team_create", As(bob) + TeamForm("Bak" + hidden + "ers"));
    EXPECT_EQ(reply["msg"], "name_taken") << hidden;
    EXPECT_EQ(reply["status"], 2) << hidden;
  }
  // A name is kept without them, and counts its length without them.
  const int64_t team = Create(bob, "Co\u200bok\u00ads");
  EXPECT_EQ(Me(bob)["team"]["name"], "Cooks");
  EXPECT_EQ(Call("team_create", As(cat) + TeamForm("Ab\u200b\u200b"))["status"], 2);
  EXPECT_EQ(Call("team_edit", As(bob) + TeamForm("BAK\u2060ERS") + Team(team))["msg"],
            "name_taken");
  EXPECT_EQ(Do("team_search", cat, "&name=" + Escape("co\u200bo"))["data"].size(), 1u);
  // A letter and its accent apart look as the letter with its accent does.
  const Player dan = Make("dan");
  Create(cat, "Zo\u00eb Bakes");
  EXPECT_EQ(Call("team_create", As(dan) + TeamForm("Zoe\u0308 Bakes"))["msg"], "name_taken");
}

TEST_P(TeamsTest, ANameWithBlanksAroundOrBetweenItsWordsIsTheSameName) {
  const Player ann = Make("ann"), bob = Make("bob"), cat = Make("cat");
  Create(ann, "Bakers");
  Create(cat, "Sweet Treat");
  // Around it, and a no-break, an ideographic, a thin and a narrow space, a blank braille cell,
  // a tab and runs of them between its words.
  for (const std::string name :
       {"Bakers ", " Bakers", "\u00a0Bakers", "Bakers\u3000", "\u2009Bakers", "Bakers\u2800",
        "Sweet  Treat", "Sweet\u00a0Treat", "Sweet\u3000Treat", "Sweet\u202fTreat",
        "Sweet\u2800Treat", " \u2800Bakers\u3000"}) {
    const Json reply = Call("team_create", As(bob) + TeamForm(name));
    EXPECT_EQ(reply["msg"], "name_taken") << name;
    EXPECT_EQ(reply["status"], 2) << name;
  }
  EXPECT_EQ(Do("team_search", bob, "&name=" + Escape("bakers "))["data"].size(), 1u);
  EXPECT_EQ(Do("team_search", bob, "&name=" + Escape("sweet\u3000tr"))["data"].size(), 1u);
  // A blank inside a word is still a blank: "Bak ers" is another name.
  EXPECT_EQ(Call("team_create", As(bob) + TeamForm("Bak ers"))["status"], 0);
}

TEST_P(TeamsTest, ANameInCapitalsIsTheSameNameInEveryAlphabet) {
  const Player ann = Make("ann"), bob = Make("bob"), cat = Make("cat"), dan = Make("dan");
  Create(ann, "\u00c9cole Caf\u00e9");            // École Café
  Create(bob, "\u039f\u03bc\u03ac\u03b4\u03b1");  // Ομάδα
  Create(cat, "Stra\u00dfe");                     // Straße
  for (const std::string name : {"\u00c9COLE CAF\u00c9", "e\u0301cole cafe\u0301",
                                 "\u039f\u039c\u0386\u0394\u0391", "STRASSE"}) {
    EXPECT_EQ(Call("team_create", As(dan) + TeamForm(name))["msg"], "name_taken") << name;
  }
  EXPECT_EQ(Do("team_search", dan, "&name=" + Escape("\u00c9COLE"))["data"].size(), 1u);
  EXPECT_EQ(Do("team_search", dan, "&name=" + Escape("\u03bc\u0386\u03b4"))["data"].size(), 1u);
  // As it was written, whatever it is keyed by.
  EXPECT_EQ(Me(cat)["team"]["name"], "Stra\u00dfe");
}

TEST_P(TeamsTest, ANameInOtherFormsOfItsLettersOrWithLookAlikeLettersIsTheSameName) {
  const Player ann = Make("ann"), bob = Make("bob"), cat = Make("cat"), dan = Make("dan");
  Create(ann, "Bakersfee");
  Create(bob, "Hot Cakes");
  for (const std::string name : {
           "\uff22\uff41\uff4b\uff45\uff52\uff53\uff46\uff45\uff45",           // Full width
           "\U0001d401\U0001d41a\U0001d424\U0001d41e\U0001d42b\U0001d42cfee",  // Bold
           "\u24b7akersfee",                                                   // Circled
           "B\u0430kersfee",                                                   // A Cyrillic "а"
           "\u0392akersfee",                 // A Greek capital beta
           "\u041dot \u0421\u0430kes",       // Cyrillic "Н", "С" and "а"
           "\uff28\uff2f\uff34\u3000cakes",  // Full width, with an ideographic space
       }) {
    const Json reply = Call("team_create", As(cat) + TeamForm(name));
    EXPECT_EQ(reply["msg"], "name_taken") << name;
    EXPECT_EQ(reply["status"], 2) << name;
  }
  EXPECT_EQ(Do("team_search", cat, "&name=" + Escape("\uff42\uff41\uff4b"))["data"].size(), 1u);
  // A name in Cyrillic alone is nobody's Latin name, however its capitals look: "РАК" is not
  // "PAK".
  Create(cat, "Pak");
  Create(dan, "\u0420\u0430\u043a");
  EXPECT_EQ(Me(dan)["team"]["name"], "\u0420\u0430\u043a");
}

// A name of two alphabets is keyed with its Cyrillic or Greek look-alikes as Latin; its words in
// those alphabets are still found as they are written.
TEST_P(TeamsTest, AWordOfANameInTwoAlphabetsFindsIt) {
  using testing::ElementsAre;
  const Player ann = Make("ann"), bob = Make("bob"), cat = Make("cat"), dan = Make("dan");
  Create(ann, "\u041c\u043e\u043b\u043e\u043a\u043e Cafe");  // Молоко Cafe
  Create(bob, "\u041c\u043e\u043b\u043e\u043a\u043e");       // Молоко
  Create(cat, "\u039a\u03b1\u03c6\u03ad Bakers");            // Καφέ Bakers
  const auto names = [&](const std::string& query) {
    std::vector<std::string> found;
    const Json reply = Do("team_search", dan, "&name=" + Escape(query) + "&page=0");
    for (const Json& team : reply["data"]) {
      found.push_back(team["name"]);
    }
    std::sort(found.begin(), found.end());
    return found;
  };
  EXPECT_THAT(names("\u043c\u043e\u043b\u043e\u043a\u043e"),
              ElementsAre("\u041c\u043e\u043b\u043e\u043a\u043e",
                          "\u041c\u043e\u043b\u043e\u043a\u043e Cafe"));
  EXPECT_THAT(names("\u039a\u03b1\u03c6\u03ad"), ElementsAre("\u039a\u03b1\u03c6\u03ad Bakers"));
  EXPECT_THAT(names("cafe"), ElementsAre("\u041c\u043e\u043b\u043e\u043a\u043e Cafe"));
}

// Kept as it is taken, so that the team list shows what is unique.
TEST_P(TeamsTest, ANameIsKeptTrimmedWithEachRunOfBlanksOneSpace) {
  const Player ann = Make("ann"), bob = Make("bob");
  const int64_t team = Create(ann, "Sea  Salt");
  EXPECT_EQ(Me(ann)["team"]["name"], "Sea Salt");
  EXPECT_EQ(Do("team_search", bob, "&name=" + Escape("sea salt"))["data"][0]["name"], "Sea Salt");
  ASSERT_EQ(
      Call("team_edit", As(ann) + TeamForm(" \u00a0Sea \u3000\u2800Spray ") + Team(team))["status"],
      0);
  EXPECT_EQ(Me(ann)["team"]["name"], "Sea Spray");
  // Its letters and their case stay as written.
  Create(bob, "\uff33ea  SALT");
  EXPECT_EQ(Me(bob)["team"]["name"], "\uff33ea SALT");
}

TEST_P(TeamsTest, NamesKeptBeforeAreKeptAndKeyedAsTheyShowFromTheNextStart) {
  const Player ann = Make("ann"), bob = Make("bob"), cat = Make("cat"), dan = Make("dan"),
               eve = Make("eve"), fay = Make("fay"), gus = Make("gus"), hal = Make("hal"),
               ian = Make("ian");
  Create(ann, "Bakers");
  // As the server kept them before it took such characters out, and folded only A to Z.
  const auto keptWhole = [&](const Player& owner, const std::string& name) {
    std::string key = name;
    for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
    database->Transact([&](Session& session) {
      const int64_t team = session.Insert(
          "INSERT INTO teams (name, name_key, avatar_id, type, description, owner_id, "
          "require_star, country, created) VALUES ($1, $2, 1, 0, '', $3, 0, '', 0) RETURNING id",
          {name, key, owner.id});
      session.Run("INSERT INTO members (user_id, team_id, joined) VALUES ($1, $2, 0)",
                  {owner.id, team});
    });
  };
  keptWhole(bob, "Bak\u200bers");
  keptWhole(cat, "Co\u2060oks");
  keptWhole(dan, "\u00c9clair\u00adGalore");  // Twelve that show, as a name may have.
  Create(eve, "Sweet Treats");
  keptWhole(fay, "Sweet\u200b Treats");
  keptWhole(gus, "\u00c9COLE");  // ÉCOLE, older than the école that is keyed as now
  Create(hal, "\u00e9cole");
  keptWhole(ian, "\u00c5ngstr\u00f6m");  // Ångström, which is nobody else's
  database->Transact(
      [](Session& session) { session.Run("DELETE FROM schema_version WHERE version >= 8"); });
  const auto started = Open();  // As the server starts again on it.
  const auto names = started->Read<std::vector<std::string>>([](Session& session) {
    std::vector<std::string> found;
    for (const auto& row : session.Query("SELECT name, name_key FROM teams ORDER BY id")) {
      found.push_back(row.Text(0) + "/" + row.Text(1));
    }
    return found;
  });
  // One that would have another team's name is told apart, for its owner to name anew.
  EXPECT_THAT(names, testing::ElementsAre("Bakers/bakers", "Bakers 2/bakers 2", "Cooks/cooks",
                                          "\u00c9clairGalore/\u00e9clairgalore",
                                          "Sweet Treats/sweet treats", "Sweet Trea 2/sweet trea 2",
                                          "\u00c9COLE 2/\u00e9cole 2", "\u00e9cole/\u00e9cole",
                                          "\u00c5ngstr\u00f6m/\u00e5ngstr\u00f6m"));
}

// Kept before blanks were folded, each of these was a name of its own; at the next start each
// that now reads as a taken one is told apart by the next number that is free.
TEST_P(TeamsTest, LookAlikesKeptBeforeBlanksWereFoldedAreNumberedInOnePass) {
  const Player ann = Make("ann");
  Create(ann, "Bakers");
  std::vector<Player> owners;
  const auto keptAsThen = [&](const std::string& name) {
    owners.push_back(Make("owner" + std::to_string(owners.size())));
    database->Transact([&](Session& session) {
      const int64_t team = session.Insert(
          "INSERT INTO teams (name, name_key, avatar_id, type, description, owner_id, "
          "require_star, country, created) VALUES ($1, $2, 1, 0, '', $3, 0, '', 0) RETURNING id",
          {name, Text::NameKey(name) + "#" + std::to_string(owners.size()), owners.back().id});
      session.Run("INSERT INTO members (user_id, team_id, joined) VALUES ($1, $2, 0)",
                  {owners.back().id, team});
    });
  };
  keptAsThen("Bakers ");
  Create(Make("zed"), "Bakers 3");  // Taken already, so skipped.
  for (const std::string blank : {"\u00a0", "\u3000", "\u2009", "\u2800"}) {
    keptAsThen(blank + "Bakers");
  }
  keptAsThen("Sweet\u3000 Cakes");  // Nobody else's: keyed anew, and kept as written.
  database->Transact(
      [](Session& session) { session.Run("DELETE FROM schema_version WHERE version >= 10"); });
  const auto started = Open();
  const auto names = started->Read<std::vector<std::string>>([](Session& session) {
    std::vector<std::string> found;
    for (const auto& row : session.Query("SELECT name, name_key FROM teams ORDER BY id")) {
      found.push_back(row.Text(0) + "/" + row.Text(1));
    }
    return found;
  });
  EXPECT_THAT(names,
              testing::ElementsAre("Bakers/bakers", "Bakers 2/bakers 2", "Bakers 3/bakers 3",
                                   "Bakers 4/bakers 4", "Bakers 5/bakers 5", "Bakers 6/bakers 6",
                                   "Bakers 7/bakers 7", "Sweet\u3000 Cakes/sweet cakes"));
}

// Kept before the compatibility forms of letters were folded, each of these was a name of its
// own; at the next start each that now reads as a taken one is told apart.
TEST_P(TeamsTest, LookAlikesKeptBeforeCompatibilityFormsWereFoldedAreToldApart) {
  const Player ann = Make("ann");
  Create(ann, "Bakersfee");
  const auto keyedAsThen = [](const std::string& name) {
    // What the key was: blanks folded, case folded and composed, and nothing else.
    const std::string blanks = Text::FoldBlanks(name);
    utf8proc_uint8_t* folded = nullptr;
    const auto length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(blanks.data()), utf8proc_ssize_t(blanks.size()),
        &folded, utf8proc_option_t(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
    std::string key{reinterpret_cast<const char*>(folded), size_t(length)};
    std::free(folded);
    return key;
  };
  int owners = 0;
  const auto keptAsThen = [&](const std::string& name) {
    const Player owner = Make("owner" + std::to_string(owners++));
    database->Transact([&](Session& session) {
      const int64_t team = session.Insert(
          "INSERT INTO teams (name, name_key, avatar_id, type, description, owner_id, "
          "require_star, country, created) VALUES ($1, $2, 1, 0, '', $3, 0, '', 0) RETURNING id",
          {name, keyedAsThen(name), owner.id});
      session.Run("INSERT INTO members (user_id, team_id, joined) VALUES ($1, $2, 0)",
                  {owner.id, team});
    });
  };
  keptAsThen("\uff22\uff41\uff4b\uff45\uff52\uff53\uff46\uff45\uff45");
  keptAsThen(
      "\U0001d401\U0001d41a\U0001d424\U0001d41e\U0001d42b\U0001d42c"
      "fee");
  keptAsThen("\u24b7akersfee");
  keptAsThen("B\u0430kersfee");
  keptAsThen("\uff23\uff41\uff46\u00e9");  // Ｃａｆé, nobody else's: keyed anew, kept as written
  database->Transact(
      [](Session& session) { session.Run("DELETE FROM schema_version WHERE version >= 12"); });
  const auto started = Open();
  const auto names = started->Read<std::vector<std::string>>([](Session& session) {
    std::vector<std::string> found;
    for (const auto& row : session.Query("SELECT name, name_key FROM teams ORDER BY id")) {
      found.push_back(row.Text(0) + "/" + row.Text(1));
    }
    return found;
  });
  EXPECT_THAT(names, testing::ElementsAre(
                         "Bakersfee/bakersfee",
                         "\uff22\uff41\uff4b\uff45\uff52\uff53\uff46\uff45\uff45 2/bakersfee 2",
                         "\U0001d401\U0001d41a\U0001d424\U0001d41e\U0001d42b\U0001d42c"
                         "fee 3/bakersfee 3",
                         "\u24b7akersfee 4/bakersfee 4", "B\u0430kersfee 5/bakersfee 5",
                         "\uff23\uff41\uff46\u00e9/caf\u00e9"));
  // And the names that were told apart are taken as they now show.
  const Player late = Make("late");
  EXPECT_EQ(Call("team_create", As(late) + TeamForm("BAKERSFEE 3"))["msg"], "name_taken");
}

TEST_P(TeamsTest, ACancelledRequestLeavesTheOwnersChat) {
  const Player ann = Make("ann"), bob = Make("bob");
  const int64_t team = Create(ann, "Secret", 1);
  Do("team_join", bob, Team(team));
  EXPECT_EQ(Do("team_request_cancel", bob, Team(team + 1))["msg"], "no_request");
  TakeNews();
  EXPECT_EQ(Do("team_request_cancel", bob, Team(team))["status"], 0);
  EXPECT_EQ(Me(bob)["team"], Json::object());
  const auto news = TakeNews();
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0]["event"], "team_has_request_remove_result");
}

INSTANTIATE_TEST_SUITE_P(Both, TeamsTest, test::kBothDatabases);

}  // namespace
}  // namespace server
