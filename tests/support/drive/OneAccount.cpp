/*
 * Plays one account on two devices, "ann" and "bob", and reads its progress from either end: from
 * a game's own save, or from the `saves` rows in the server's database. Both readings go through
 * `Of`, so they can be compared directly. The longer steps are scripts of drive commands sent
 * through `players`, and those that play a level or buy something end in `BackToTheMap`, so that
 * the next one can start from the map.
 */
#include "tests/support/drive/OneAccount.h"

#include "server/store/Database.h"

namespace tools {

using engine::Json;

void OneAccount::SetUp() {
  EachDatabase::SetUp();
  // A skip or a fatal failure in the base only returns from the base's own `SetUp`, so it is asked
  // about here, before any game is made for a database that is not there.
  if (IsSkipped() || HasFatalFailure()) return;
  // An empty database name means SQLite, kept in the server's folder.
  players.emplace(std::vector<std::string>{"ann", "bob"}, IsPostgres() ? Where() : "");
}

namespace {

// A store that was never saved arrives as an empty object and reads as 0 gems, 0 coins, level 0.
Progress Of(const Json& currency, const Json& world) {
  return {currency["pg"].IntOr(0), world["map_coin"].IntOr(0), world["unlock"].IntOr(0)};
}

}  // namespace

Progress OneAccount::OnDevice(std::string_view game) {
  return Of(players->Stored(game, "cr_i"), players->Stored(game, "world1_i"));
}

Json OneAccount::ServerStore(int64_t user, std::string_view store) {
  const auto database =
      server::Database::Open(IsPostgres() ? Where() : players->ServerFolder().string());
  // Stays an empty object when the account has no such row.
  Json body = Json::Object{};
  database->Read([&](server::Session& session) {
    const auto row = session.One("SELECT body FROM saves WHERE user_id = $1 AND store = $2",
                                 {user, std::string{store}});
    if (row) body = Json::Parse(row->Text(0));
  });
  return body;
}

Progress OneAccount::OnServer(int64_t user) {
  return Of(ServerStore(user, "cr_i"), ServerStore(user, "world1_i"));
}

// Asks with `Answer`, not `Do`, because a refusal is expected while a reward covers the map: it is
// tapped away if its button shows, and the map is asked for again, four times at most.
void OneAccount::BackToTheMap(std::string_view game) {
  Json reached;
  for (int tries = 0; tries < 4; ++tries) {
    reached = players->Answer(fmt::format("{}: reach LevelMap 60", game));
    if (reached["ok"].AsBool()) return;
    const std::string onward = players->Find(game, "btnTaptocontinue");
    if (!onward.empty()) players->Tap(game, onward);
    Do(fmt::format("{}: wait 2", game));
  }
  ADD_FAILURE() << game << " never came back to the map: " << reached.Dump();
}

// Both devices play before they meet: Ann up to `level`, Bob to level 2, so Bob's game has a save
// of its own to choose against. He takes the server's side, and his `SyncUserId` must then be the
// one Ann had before she logged in.
int64_t OneAccount::OneAccountOnTwoDevices(int level) {
  players->WinAndReturn("ann", level);
  Do("ann: wait 5");
  const int64_t account = players->Pref("ann", "SyncUserId");
  players->OpenSocialLogin("ann");
  Do("ann: type Maya");
  Do("ann: tap btnCreate");
  Do("ann: wait 7");
  const std::string code = players->AccountCode("ann");
  // The settings, through which she logged in, stay open over her map until she closes them.
  if (const std::string close = players->Find("ann", "btnClose", "Setting"); !close.empty()) {
    players->Tap("ann", close);
    Do("ann: wait 1");
  }

  players->WinAndReturn("bob", 2);
  Do("bob: wait 5");
  players->OpenSocialLogin("bob");
  players->JoinWithCode("bob", code);
  Choose("bob", "server");
  Do("bob: wait 8");
  BackToTheMap("bob");
  EXPECT_EQ(players->Pref("bob", "SyncUserId"), account);
  return account;
}

int OneAccount::BuyGems(std::string_view game) {
  // What the map opens by itself once it is at rest, such as the day's calendar, may come after
  // the last look: she closes it before she goes to the shop.
  players->ClearPopups(game);
  // Counted before the purchase so that the result is the difference: 20 gems before and 120 after
  // give 100.
  const int before = OnDevice(game).gems;
  players->TapUntil(game, "btnGems", "tabGem");
  players->TapUntil(game, players->Find(game, "gemPack1/btnBuy"), "TestStoreSheet/sheet/btnBuy");
  players->TapUntil(game, "TestStoreSheet/sheet/btnBuy", "btnTaptocontinue");
  players->Tap(game, "btnTaptocontinue");
  Do(fmt::format("{}: wait 2", game));
  players->Tap(game, players->Find(game, "btnClose", "Shop"));
  Do(fmt::format("{}: wait 2", game));
  BackToTheMap(game);
  return OnDevice(game).gems - before;
}

void OneAccount::WinNextLevel(std::string_view game, int level) {
  // The map may show the level low, behind its bottom bar: it is dragged up into view first.
  Do(fmt::format("{}: drag 640 420 640 220", game));
  Do(fmt::format("{}: wait 1", game));
  players->Tap(game, fmt::format("Level{}", level));
  Do(fmt::format("{}: wait 2", game));
  if (!players->Find(game, "btnPlay").empty()) players->Tap(game, "btnPlay");
  // Asked with `Answer`, so that a level that does not start leaves a screenshot and the tree of
  // what stood in its way.
  if (!players->Answer(fmt::format("{}: until ButtonPause 20", game))["ok"].AsBool()) {
    Do(fmt::format("{}: shot /tmp/ss-{}.png", game, game));
    ADD_FAILURE() << players->Tree(game).Dump();
  }
  EXPECT_TRUE(Do(fmt::format("{}: cook", game))["won"].AsBool());
  Do(fmt::format("{}: until btnTaptpContinue 30", game));
  Do(fmt::format("{}: wait 4", game));
  players->Tap(game, "btnTaptpContinue");
  BackToTheMap(game);
}

// The side is the start of a node's name: "server" looks for a `btnChoose` whose path holds
// "serverDataItemUI".
void OneAccount::Choose(std::string_view game, std::string_view side) {
  Do(fmt::format("{}: tap {}", game,
                 players->Find(game, "btnChoose", fmt::format("{}DataItemUI", side))));
}

void OneAccount::ExpectNoProblems() {
  EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
  EXPECT_EQ(Do("bob: problems"), Json{Json::Array{}});
}

}  // namespace tools
