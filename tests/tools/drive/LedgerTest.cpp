#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/SaveDatabase.h"
#include "server/store/Database.h"
#include "tests/support/drive/Beneath.h"
#include "tests/support/drive/OneAccount.h"

namespace tools {
namespace {

namespace Files = engine::Files;
namespace fs = std::filesystem;
using engine::Json;

constexpr char kLedger[] = "IAP_TRANSACTIONS";
/// The server's cap on one store, in characters.
constexpr size_t kStoreCap = 64 << 10;

/// What a disk does to the save's files after a kill.
struct Loss {
  const char* name;
  std::function<void()> change;
};

/// What a player's payments come to: a store's ledger of them, on a device or on the server.
class Payments : public OneAccount {
 protected:
  void TearDown() override {
    if (HasFailure() && getenv("LEDGER_DEBUG")) {
      std::cerr << Files::Read(File("drive.log")).value_or("") << "\n";
    }
    OneAccount::TearDown();
  }
  fs::path File(std::string_view name) const { return File("ann", name); }
  fs::path File(std::string_view game, std::string_view name) const {
    return players->Folder() / game / name;
  }

  /// The test store's record of what the game has not yet confirmed.
  size_t Unconfirmed() const {
    const auto text = Files::Read(File("test-store.json"));
    return text ? Json::Parse(*text)["unconfirmed"].Size() : 0;
  }

  /// How many payments a ledger holds: whole, and folded into the counts of a line.
  static int64_t PaymentsIn(const Json& ledger) {
    int64_t count = 0;
    for (const auto& [id, entry] : ledger.AsObject()) {
      if (id != "~") ++count;
    }
    if (ledger["~"].IsObject()) {
      for (const auto& [line, fold] : ledger["~"].AsObject()) count += fold["n"].AsInt64();
    }
    return count;
  }

  /// The transaction ids that a ledger holds whole.
  static std::vector<std::string> IdsIn(const Json& ledger) {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : ledger.AsObject()) {
      if (id != "~") ids.push_back(id);
    }
    return ids;
  }

  /// Every store of the account's save on the server, each as its map.
  Json ServerSave(int64_t user) {
    const auto database =
        server::Database::Open(IsPostgres() ? Where() : players->ServerFolder().string());
    Json stores = Json::Object{};
    database->Read([&](server::Session& session) {
      for (const auto& row :
           session.Query("SELECT store, body FROM saves WHERE user_id = $1", {user})) {
        stores.Set(row.Text(0), Json::Parse(row.Text(1)));
      }
    });
    return stores;
  }

  /// A map's members in the order of their names, through all its depth: the server keeps them so.
  static Json Sorted(const Json& value) {
    if (!value.IsObject()) return value;
    Json::Object members;
    for (const auto& [name, member] : value.AsObject()) members.emplace_back(name, Sorted(member));
    std::ranges::sort(members, {}, &Json::Member::first);
    return members;
  }

  /// A store as the server keeps it: the records of the upgrades and achievements in the short
  /// form in which they travel.
  static Json AsPushed(std::string_view store, const Json& map) {
    const bool isUpgrades = store.starts_with("upgr_res"),
               isRecords = isUpgrades || store == "achi";
    if (!isRecords) return Sorted(map);
    Json::Object records;
    for (const auto& [id, record] : map.AsObject()) {
      Json::Array fields;
      for (const char* field : isUpgrades ? std::vector{"id", "lvl", "eff", "effgp"}
                                          : std::vector{"id", "score", "levelDone"}) {
        fields.push_back(record[field]);
      }
      records.emplace_back(id, std::move(fields));
    }
    return Sorted(records);
  }

  /// Each store of the server's copy against the device's own.
  void ExpectTheServerHoldsTheDevicesSave(int64_t account) {
    const Json server = ServerSave(account);
    EXPECT_GT(server.Size(), 20u);
    for (const auto& [store, map] : server.AsObject()) {
      EXPECT_EQ(Sorted(map).Dump(), AsPushed(store, players->Stored("ann", store)).Dump()) << store;
    }
  }

  /// Delivers `count` gem packs, as the store does with nobody tapping, and lets them be granted.
  void DeliverPacks(int count) {
    for (int n = 0; n < count; ++n) Do(fmt::format("ann: store deliver {}", kGemPack));
    Do("ann: wait 3");
  }

  /// Ann's save settles: nothing left unpushed, and no store waiting to be filled.
  void ExpectAnnSettles() {
    EXPECT_TRUE(players->Eventually(
        "ann",
        [&] {
          return players->Pref("ann", "SyncUnpushed") == 0 &&
                 players->Tell("ann", "get SyncUnread").IsNull();
        },
        std::chrono::seconds{30}));
  }

  /// Offline, a pack is granted and the store is told; then the game ends (`end`: "kill" or
  /// "stop") and each loss in turn befalls its files. Started again and online, she is not asked
  /// (where `unasked`), and the pack is on the device, the server and both ledgers once, as the
  /// store charged it.
  void OfflinePackThroughEachLoss(std::span<const Loss> losses, std::string_view end,
                                  bool unasked) {
    const int64_t account = players->ReachMap("ann", 3);
    ASSERT_GT(account, 0);
    const int pack = Do(fmt::format("ann: store pack {}", kGemPack))["gems"].AsInt();
    int charged = 0;
    for (const Loss& loss : losses) {
      SCOPED_TRACE(loss.name);
      ASSERT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == OnDevice("ann"); }));
      Progress paid = OnDevice("ann");
      paid.gems += pack;
      Do("ann: online off");
      Do(fmt::format("ann: store deliver {}", kGemPack));
      ++charged;
      ASSERT_TRUE(players->Eventually("ann", [&] { return Unconfirmed() == 0; }));
      Do(fmt::format("{} ann", end));
      loss.change();
      Do("start ann");
      Do("ann: online off");
      Do("ann: wait 5");
      Do("ann: online on");
      Do("ann: wait 10");
      if (unasked) {
        EXPECT_FALSE(IsAsked("ann"));
      }
      BackToTheMap("ann");
      EXPECT_EQ(OnDevice("ann"), paid);
      EXPECT_TRUE(players->Eventually(
          "ann", [&] { return OnServer(account) == paid; }, std::chrono::seconds{30}));
      EXPECT_EQ(PaymentsIn(players->Stored("ann", kLedger)), charged);
      EXPECT_EQ(PaymentsIn(ServerStore(account, kLedger)), charged);
      EXPECT_EQ(Do("ann: purchases").Size(), size_t(charged));
    }
  }

  /// The saved text of the ledger in one of the save's files, with `change` made to it: written as
  /// the game writes, or beneath it, as a disk changes a byte, with the row's digest as it was.
  static void ChangeLedgerIn(const fs::path& file, const std::function<void(std::string&)>& change,
                             bool beneath = false) {
    if (beneath) return ChangeBeneath(file, kLedger, change);
    engine::SaveDatabase save{file, engine::SaveDatabase::IfBlank::Damaged};
    auto text = std::get<std::string>(save.ReadAll().at(kLedger));
    change(text);
    save.Write({{kLedger, engine::Prefs::Value{text}}});
    save.Checkpoint();
  }

  /// Ann buys forty packs offline and wins; Bob buys forty online and wins: each ledger is folded,
  /// each in its own line. Whichever save she keeps, `side`, is granted the other's forty, told
  /// apart by the counts of the other's line, and nothing twice; both devices and the server then
  /// hold all eighty, across restarts.
  void FoldedPaymentsOfBothOnTheKeptSave(std::string_view side) {
    constexpr int kEach = 40;
    const int64_t account = OneAccountOnTwoDevices();
    const int pack = Do(fmt::format("ann: store pack {}", kGemPack))["gems"].AsInt();
    WinOffline("ann", 4);
    for (int n = 0; n < kEach; ++n) Do(fmt::format("ann: store deliver {}", kGemPack));
    Do("ann: wait 3");
    Do("stop ann");
    Do("start ann");
    Do("ann: online off");
    Do("ann: wait 8");
    BackToTheMap("ann");
    const Progress offline = OnDevice("ann");

    Do("stop bob");
    Do("start bob");
    players->WinAndReturn("bob", 5);
    for (int n = 0; n < kEach; ++n) Do(fmt::format("bob: store deliver {}", kGemPack));
    Do("bob: wait 3");
    players->Restart("bob");
    ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
    ASSERT_EQ(PaymentsIn(ServerStore(account, kLedger)), kEach);
    const Progress online = OnDevice("bob");

    ChooseOnline("ann", side);
    // Each pack granted shows as one delivered: a restart takes her past the forty.
    players->Restart("ann");
    Progress kept = side == "local" ? offline : online;
    kept.gems += kEach * pack;
    EXPECT_EQ(OnDevice("ann"), kept);
    EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == kept; }));
    for (const char* game : {"ann", "bob"}) {
      SCOPED_TRACE(game);
      players->Restart(game);
      Do(fmt::format("{}: wait 8", game));
      BackToTheMap(game);
      EXPECT_EQ(OnDevice(game), kept);
      EXPECT_EQ(PaymentsIn(players->Stored(game, kLedger)), 2 * kEach);
      EXPECT_EQ(Do(fmt::format("{}: purchases", game)).Size(), size_t(kEach));
    }
    EXPECT_EQ(OnServer(account), kept);
    EXPECT_EQ(PaymentsIn(ServerStore(account, kLedger)), 2 * kEach);
  }

  /// Taps the first mail of the mailbox that can be tapped: one not chosen already. False if none.
  bool TapFirstMail(std::string_view game) {
    const Json tree = players->Tree(game);
    for (size_t i = 0; i < tree.Size(); ++i) {
      const Json& node = tree[i];
      if (!node["path"].Text().ends_with("/ItemMail(Clone)") || !node["tappable"].IsBool())
        continue;
      const Json& rect = node["rect"];
      Do(fmt::format("{}: tap {} {}", game, rect[0].AsInt() + rect[2].AsInt() / 2,
                     rect[1].AsInt() + rect[3].AsInt() / 2));
      return true;
    }
    return false;
  }

  /// Restarts the game, which takes the server's save: unasked where only the server made
  /// progress, or by her choice where the game made some of its own too.
  void TakeTheServersSave(std::string_view game) {
    Do(fmt::format("stop {}", game));
    Do(fmt::format("start {}", game));
    Do(fmt::format("{}: wait 8", game));
    if (IsAsked(game)) {
      Choose(game, "server");
      Do(fmt::format("{}: wait 8", game));
    }
    BackToTheMap(game);
  }

  /// Drags the map along its path until the level is in view.
  void ShowLevel(std::string_view game, int level) {
    const std::string node = fmt::format("Level{}", level);
    for (int drags = 0; drags < 12 && players->Find(game, node).empty(); ++drags) {
      Do(fmt::format("{}: drag 1000 420 400 420", game));
      Do(fmt::format("{}: wait 1", game));
    }
  }

  /// Wins the level after the one shown last on the map and leaves the result as a player does:
  /// the restaurant's offer that then opens, by its popup; empty if none does.
  std::string OfferAfterWinning(std::string_view game, int level) {
    ShowLevel(game, level);
    players->Tap(game, fmt::format("Level{}", level));
    Do(fmt::format("{}: wait 2", game));
    if (!players->Find(game, "btnPlay").empty()) players->Tap(game, "btnPlay");
    Do(fmt::format("{}: until ButtonPause 20", game));
    EXPECT_TRUE(Do(fmt::format("{}: cook", game))["won"].AsBool());
    Do(fmt::format("{}: until btnTaptpContinue 30", game));
    Do(fmt::format("{}: wait 4", game));
    players->Tap(game, "btnTaptpContinue");
    constexpr const char* kOffers[] = {"IAPManagerStarterPack", "UISpecialOfferHandle",
                                       "IAPManagerMegaPack"};
    for (int waited = 0; waited < 15; ++waited) {
      for (const char* offer : kOffers) {
        if (players->Count(game, offer) > 0) return offer;
      }
      Do(fmt::format("{}: wait 1", game));
    }
    return {};
  }

  /// The operator's mail to the account of one gift, `gift` its rewards as the mail tool takes
  /// them; the tool's answer.
  std::string MailTheAccount(int64_t account, std::string_view title, std::string_view gift,
                             std::string_view text = {}) {
    std::vector<std::string> mail = {"mail", "--to",    std::to_string(account), "--type",
                                     "1",    "--title", std::string{title}};
    if (!text.empty()) mail.insert(mail.end(), {"--text", std::string{text}});
    mail.insert(mail.end(), {"--gift", std::string{gift}});
    if (IsPostgres()) mail.insert(mail.end(), {"--database", Where()});
    return players->Operator(mail);
  }

  /// Starts the game again offline and wins `level` there.
  void WinOffline(std::string_view game, int level) {
    Do(fmt::format("stop {}", game));
    Do(fmt::format("start {}", game));
    Do(fmt::format("{}: online off", game));
    players->WinAndReturn(game, level);
  }

  /// Opens the mailbox from the map, by the tray's button.
  void OpenMailbox(std::string_view game) {
    if (players->Find(game, "tray/btnMail").empty()) players->Tap(game, "btnMenu");
    Do(fmt::format("{}: wait 1", game));
    players->TapUntil(game, "tray/btnMail", "ItemMail(Clone)");
  }

  /// Goes online, where the game asks which save to play, and takes `side` of the choice.
  void ChooseOnline(std::string_view game, std::string_view side) {
    Do(fmt::format("{}: online on", game));
    Do(fmt::format("{}: until ChooseDataController 30", game));
    Do(fmt::format("{}: wait 1", game));
    Choose(game, side);
    Do(fmt::format("{}: wait 8", game));
  }

  /// Restarts each of `games` in turn: none is asked, and each holds `kept` and what `also`
  /// checks of it.
  void ExpectEachRestartedHolds(std::initializer_list<const char*> games, const Progress& kept,
                                const std::function<void(std::string_view)>& also = {}) {
    for (const char* game : games) {
      SCOPED_TRACE(game);
      players->Restart(game);
      Do(fmt::format("{}: wait 8", game));
      EXPECT_FALSE(IsAsked(game));
      BackToTheMap(game);
      EXPECT_EQ(OnDevice(game), kept);
      if (also) also(game);
    }
  }

  static std::string LedgerIn(const fs::path& file) {
    engine::SaveDatabase save{file, engine::SaveDatabase::IfBlank::Damaged};
    const auto values = save.ReadAll();
    const auto found = values.find(kLedger);
    return found == values.end() ? "" : std::get<std::string>(found->second);
  }
};

// Bought over the years, gem packs and the combos whose entries are the longest leave a ledger of a
// few kilobytes: each push of it is taken, and a win after them reaches the server with the rest of
// the save, which the server holds as the device does, across restarts.
TEST_P(Payments, SevenHundredPaymentsAndThenAWinReachTheServerWhole) {
  constexpr int kPayments = 700, kBatch = 100;
  constexpr const char* kProducts[] = {kGemPack, "com.brisklark.plumtoast.combo01",
                                       "com.brisklark.plumtoast.combo06",
                                       "com.brisklark.plumtoast.combo03"};
  const int64_t account = players->ReachMap("ann", 3);
  ASSERT_GT(account, 0);
  int gems = OnDevice("ann").gems;
  for (int paid = 0; paid < kPayments; paid += kBatch) {
    for (int n = paid; n < paid + kBatch; ++n) {
      const char* product = kProducts[n % std::size(kProducts)];
      gems += Do(fmt::format("ann: store pack {}", product))["gems"].AsInt();
      Do(fmt::format("ann: store deliver {}", product));
    }
    Do("ann: wait 3");
    players->Restart("ann");
  }
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann").gems, gems);
  WinNextLevel("ann", 4);
  ASSERT_TRUE(players->Eventually(
      "ann", [&] { return OnServer(account).unlocked == 5; }, std::chrono::seconds{30}));
  ASSERT_TRUE(
      players->Eventually("ann", [&] { return players->Pref("ann", "SyncUnpushed") == 0; }));
  const Json ledger = players->Stored("ann", kLedger);
  EXPECT_EQ(PaymentsIn(ledger), kPayments);
  EXPECT_EQ(Do("ann: purchases").Size(), size_t(kPayments));
  const size_t ledgerChars = ServerStore(account, kLedger).Dump().size();
  RecordProperty("ledger_chars", std::to_string(ledgerChars));
  EXPECT_LT(ledgerChars, kStoreCap / 4);
  ExpectTheServerHoldsTheDevicesSave(account);

  players->Restart("ann");
  Do("ann: wait 8");
  EXPECT_EQ(PaymentsIn(players->Stored("ann", kLedger)), kPayments);
  ExpectTheServerHoldsTheDevicesSave(account);
  EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
}

// Offline, Ann buys more packs than the ledger keeps the changes of; Bob wins a level. Online
// again, her gems are her purchases, not play of her own: she takes Bob's win unasked, and keeps
// every pack.
TEST_P(Payments, ManyPacksBoughtOfflineAreNoProgressToChooseOver) {
  constexpr int kPacks = 40;
  const int64_t account = OneAccountOnTwoDevices();
  const int pack = Do(fmt::format("ann: store pack {}", kGemPack))["gems"].AsInt();
  Do("ann: online off");
  for (int n = 0; n < kPacks; ++n) Do(fmt::format("ann: store deliver {}", kGemPack));
  ASSERT_TRUE(players->Eventually("ann", [&] { return Unconfirmed() == 0; }));

  Do("stop bob");
  Do("start bob");
  players->WinAndReturn("bob", 4);
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  Progress both = OnDevice("bob");
  both.gems += kPacks * pack;

  Do("ann: online on");
  Do("ann: wait 10");
  EXPECT_FALSE(IsAsked("ann"));
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann"), both);
  EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == both; }));
  EXPECT_EQ(PaymentsIn(ServerStore(account, kLedger)), kPacks);
  players->Restart("bob");
  Do("bob: wait 8");
  EXPECT_FALSE(IsAsked("bob"));
  BackToTheMap("bob");
  EXPECT_EQ(OnDevice("bob"), both);
}

TEST_P(Payments, FoldedPaymentsOfBothDevicesAreOnHerOwnSaveOnce) {
  FoldedPaymentsOfBothOnTheKeptSave("local");
}

TEST_P(Payments, FoldedPaymentsOfBothDevicesAreOnTheOtherSaveOnce) {
  FoldedPaymentsOfBothOnTheKeptSave("server");
}

// The operator mails the account 20 gems and 300 coins; Ann wins offline while Bob claims the gift.
// A claim is no progress to choose over: Ann, back online, is not asked, and her save is granted
// the gift once, as the server handed it out once.
TEST_P(Payments, AGiftClaimedOnTheOtherDeviceIsOnTheKeptSaveOnce) {
  const int64_t account = OneAccountOnTwoDevices();
  const std::string sent = MailTheAccount(
      account, "Sorry for the wait",
      R"([{"type":15,"quantity":20},{"type":14,"quantity":300,"map_id":1}])", "A little something");
  ASSERT_THAT(sent, testing::StartsWith("Sent mail "));
  WinOffline("ann", 4);
  Progress kept = OnDevice("ann");

  players->Restart("bob");
  const Progress before = OnDevice("bob");
  OpenMailbox("bob");
  players->Tap("bob", "ItemMail(Clone)");
  Do("bob: wait 1");
  players->Tap("bob", "btnClaim");
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnDevice("bob").gems == before.gems + 20; }));
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));

  Do("ann: online on");
  Do("ann: wait 10");
  EXPECT_FALSE(IsAsked("ann"));
  BackToTheMap("ann");
  kept.gems += 20;
  kept.coins += 300;
  EXPECT_EQ(OnDevice("ann"), kept);
  EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == kept; }));
  ExpectEachRestartedHolds({"bob", "ann"}, kept);
  ExpectNoProblems();
}

// The operator mails the account six gifts that all differ; Bob claims them by taps while Ann,
// offline, wins, and then buys more packs than his ledger keeps whole: it folds the claims into
// one sum of what they gave. Ann, who keeps her own side, is granted what his fold and his newest
// entries hold that she lacks, once; both devices and the server then hold every gift and pack
// once, across restarts.
TEST_P(Payments, DifferentGiftsFoldedOnTheOtherDeviceAreOnTheKeptSaveOnce) {
  constexpr int kGifts = 6, kPacks = 32;
  const int64_t account = OneAccountOnTwoDevices();
  const int pack = Do(fmt::format("ann: store pack {}", kGemPack))["gems"].AsInt();
  int gems = 0, coins = 0;
  for (int n = 0; n < kGifts; ++n) {
    ASSERT_THAT(
        MailTheAccount(
            account, "A gift",
            fmt::format(R"([{{"type":15,"quantity":{}}},{{"type":14,"quantity":{},"map_id":1}}])",
                        10 + n, 100 + n)),
        testing::StartsWith("Sent mail "));
    gems += 10 + n;
    coins += 100 + n;
  }
  WinOffline("ann", 4);
  Progress kept = OnDevice("ann");

  players->Restart("bob");
  const Progress before = OnDevice("bob");
  for (int claimed = 0; claimed < kGifts; ++claimed) {
    // The mailbox lists a claimed gift until it is opened again.
    OpenMailbox("bob");
    ASSERT_TRUE(TapFirstMail("bob"));
    Do("bob: wait 1");
    players->Tap("bob", "btnClaim");
    Do("bob: wait 3");
    players->Tap("bob", players->Find("bob", "btnClose", "UIMailbox"));
    Do("bob: wait 1");
  }
  ASSERT_TRUE(
      players->Eventually("bob", [&] { return OnDevice("bob").gems == before.gems + gems; }));
  for (int n = 0; n < kPacks; ++n) Do(fmt::format("bob: store deliver {}", kGemPack));
  Do("bob: wait 3");
  players->Restart("bob");
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));
  const Json folded = players->Stored("bob", kLedger)["~"];
  ASSERT_EQ(folded.Size(), 1u);
  // However many different gifts, the claims fold into one count and one sum of their gifts.
  EXPECT_EQ(folded.AsObject()[0].second["p"]["mail:"], Json(kGifts));
  EXPECT_EQ(folded.AsObject()[0].second["g"].Dump(),
            Json(Json::Object{{"15:0", gems}, {"14:1", coins}}).Dump());

  ChooseOnline("ann", "local");
  kept.gems += gems + kPacks * pack;
  kept.coins += coins;
  ExpectEachRestartedHolds({"ann", "bob"}, kept, [&](std::string_view game) {
    EXPECT_EQ(PaymentsIn(players->Stored(game, kLedger)), kGifts + kPacks);
  });
  EXPECT_EQ(OnServer(account), kept);
  EXPECT_EQ(PaymentsIn(ServerStore(account, kLedger)), kGifts + kPacks);
  ExpectNoProblems();
}

// A ledger that an older game let grow past the server's cap is refused: the game says so where she
// sees it and writes it in its log, and her wins still reach the server without it.
TEST_P(Payments, AStoreTheServerRefusesHoldsBackNoOther) {
  Json::Object old;
  for (int n = 0; n < 800; ++n) {
    old.emplace_back(fmt::format("GPA.3372-4417-0821-{:05}", n),
                     Json::Object{{"product", kGemPack}, {"at", 638000000000000000 + n}});
  }
  Do(fmt::format("ann: set {} {}", kLedger, Json{Json{std::move(old)}.Dump()}.Dump()));
  const int64_t account = players->ReachMap("ann", 3);
  ASSERT_GT(account, 0);
  Do("ann: until txtNotice 20");
  EXPECT_THAT(players->Text("ann", "txtNotice"), testing::HasSubstr("would not take part"));
  ASSERT_TRUE(players->Eventually("ann", [&] { return OnServer(account).unlocked == 4; }));
  BackToTheMap("ann");
  WinNextLevel("ann", 4);
  EXPECT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == OnDevice("ann"); }));
  EXPECT_EQ(ServerStore(account, kLedger), Json{Json::Object{}});
  // What the server lacks is still hers alone, and is tried again at the next start.
  EXPECT_EQ(players->Pref("ann", "SyncUnpushed"), 1);
  const std::string log = Files::Read(File("drive.log")).value_or("");
  EXPECT_THAT(log, testing::HasSubstr("refused the push of IAP_TRANSACTIONS: store_too_large"));
}

// One byte of the saved ledger changed, in the save alone or in its good copy too: the ledger is a
// hole, filled from the good copy or the server's, and no pack is granted twice nor any fragment of
// it pushed or kept. So too where the disk changed a byte inside a transaction id, which leaves a
// ledger that parses: only the row's digest tells.
TEST_P(Payments, ADamagedLedgerIsRestoredWithNothingGrantedTwice) {
  struct Damage {
    const char* name;
    std::function<void(std::string&)> change;
    bool beneath = false;
  };
  const Damage kDamages[] = {
      {"its brace a hash", [](std::string& text) { text[0] = '#'; }},
      {"a NUL", [](std::string& text) { text[text.size() / 2] = '\0'; }},
      {"a quote", [](std::string& text) { text[1] = 'x'; }},
      {"its closing brace", [](std::string& text) { text.back() = ','; }},
      {"a byte of an id, beneath the game", [](std::string& text) { text[3] = '#'; }, true},
  };
  const int64_t account = players->ReachMap("ann", 3);
  ASSERT_GT(account, 0);
  for (int n = 0; n < 2; ++n) {
    DeliverPacks(1);
    BackToTheMap("ann");
  }
  const std::vector<std::string> ids = IdsIn(players->Stored("ann", kLedger));
  ASSERT_EQ(ids.size(), 2u);
  ASSERT_TRUE(players->Eventually(
      "ann", [&] { return IdsIn(ServerStore(account, kLedger)) == ids && Unconfirmed() == 0; }));
  const Progress paid = OnDevice("ann");

  for (const bool both : {false, true}) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(fmt::format("{}, {}", damage.name, both ? "both copies" : "the save alone"));
      Do("stop ann");
      ChangeLedgerIn(File("save.db"), damage.change, damage.beneath);
      if (both) ChangeLedgerIn(File("save.good.db"), damage.change, damage.beneath);
      Do("start ann");
      Do("ann: wait 10");
      BackToTheMap("ann");
      ExpectAnnSettles();
      EXPECT_EQ(IdsIn(players->Stored("ann", kLedger)), ids);
      EXPECT_EQ(OnDevice("ann"), paid);
      EXPECT_EQ(OnServer(account), paid);
      EXPECT_EQ(IdsIn(ServerStore(account, kLedger)), ids);
      EXPECT_EQ(Do("ann: purchases").Size(), 2u);
    }
  }
  Do("stop ann");
  EXPECT_EQ(IdsIn(Json::Parse(LedgerIn(File("save.good.db")))), ids);
  EXPECT_EQ(IdsIn(Json::Parse(LedgerIn(File("save.db")))), ids);
}

// Bob's ledger is damaged when his good copy is older than the payment that he took from Ann's
// save: the good copy's ledger lacks it. Filled from that copy alone and pushed with his next
// purchase, it would take Ann's payment off every ledger. It is joined with the server's first,
// and the payment, which his gems hold already, is not granted again.
TEST_P(Payments, ALedgerFilledFromAnOlderGoodCopyKeepsThePaymentPulledSince) {
  const int64_t account = OneAccountOnTwoDevices();
  const int pack = Do(fmt::format("ann: store pack {}", kGemPack))["gems"].AsInt();
  Do("stop bob");
  const std::string older = LedgerIn(File("bob", "save.good.db"));
  Do("start bob");
  players->ClearPopups("bob");
  DeliverPacks(1);
  const std::vector<std::string> annPaid = IdsIn(players->Stored("ann", kLedger));
  ASSERT_EQ(annPaid.size(), 1u);
  ASSERT_TRUE(
      players->Eventually("ann", [&] { return IdsIn(ServerStore(account, kLedger)) == annPaid; }));
  // His win goes onto the save that holds her payment, which his is granted.
  WinNextLevel("bob", 4);
  ASSERT_TRUE(players->Eventually("bob", [&] {
    return OnServer(account) == OnDevice("bob") &&
           IdsIn(players->Stored("bob", kLedger)) == annPaid;
  }));
  Progress paid = OnDevice("bob");

  Do("stop bob");
  ChangeLedgerIn(File("bob", "save.db"), [](std::string& text) { text[0] = '#'; });
  ChangeLedgerIn(File("bob", "save.good.db"), [&](std::string& text) { text = older; });
  Do("start bob");
  Do("bob: online off");
  players->ClearPopups("bob");
  Do(fmt::format("bob: store deliver {}", kGemPack));
  Do("bob: wait 3");
  Do("bob: online on");
  Do("bob: wait 8");
  BackToTheMap("bob");
  paid.gems += pack;
  EXPECT_TRUE(players->Eventually(
      "bob",
      [&] {
        return players->Pref("bob", "SyncUnpushed") == 0 &&
               players->Tell("bob", "get SyncUnread").IsNull() && OnServer(account) == paid;
      },
      std::chrono::seconds{30}));
  EXPECT_EQ(OnDevice("bob"), paid);
  for (const Json& ledger : {players->Stored("bob", kLedger), ServerStore(account, kLedger)}) {
    EXPECT_THAT(IdsIn(ledger), testing::Contains(annPaid[0]));
    EXPECT_EQ(PaymentsIn(ledger), 2);
  }
  players->Restart("ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann"), paid);
  EXPECT_EQ(PaymentsIn(players->Stored("ann", kLedger)), 2);
  ExpectNoProblems();
}

// Bob buys a pack; on Ann's disk the ledger is damaged in both files and the acknowledged copy
// is lost, so her ledger is filled from the server's, which holds Bob's payment that her save
// never got. Taken as hers, the pack would be on no copy and the saves would differ in his gems
// alone, a choice with nothing to choose: she is not asked, and every copy holds it once.
TEST_P(Payments, APackOfTheOtherDeviceSurvivesALedgerHoleWithoutTheAcknowledgedCopy) {
  const int64_t account = OneAccountOnTwoDevices();
  // Her own pack, older, is on her save and the server's alike.
  DeliverPacks(1);
  ASSERT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == OnDevice("ann"); }));
  players->Restart("bob");
  Do("bob: wait 8");
  BackToTheMap("bob");
  Progress paid = OnDevice("ann");
  paid.gems += Do(fmt::format("bob: store pack {}", kGemPack))["gems"].AsInt();
  Do(fmt::format("bob: store deliver {}", kGemPack));
  Do("bob: wait 3");
  const std::vector<std::string> bobPaid = IdsIn(players->Stored("bob", kLedger));
  ASSERT_EQ(bobPaid.size(), 2u);
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == paid; }));

  Do("stop ann");
  for (const char* file : {"save.db", "save.good.db"}) {
    ChangeLedgerIn(File(file), [](std::string& text) { text[0] = '#'; });
  }
  Do("start ann");
  Do("ann: set SyncAcknowledged null");
  Do("ann: wait 10");
  EXPECT_FALSE(IsAsked("ann"));
  BackToTheMap("ann");
  ExpectAnnSettles();
  EXPECT_EQ(OnDevice("ann"), paid);
  EXPECT_EQ(OnServer(account), paid);
  for (const Json& ledger : {players->Stored("ann", kLedger), ServerStore(account, kLedger)}) {
    EXPECT_EQ(IdsIn(ledger), bobPaid);
  }
  players->Restart("bob");
  Do("bob: wait 8");
  EXPECT_FALSE(IsAsked("bob"));
  BackToTheMap("bob");
  EXPECT_EQ(OnDevice("bob"), paid);
  EXPECT_EQ(IdsIn(players->Stored("bob", kLedger)), bobPaid);
  ExpectNoProblems();
}

void Flip(std::string& bytes, size_t at) { bytes.at(at) = char(~bytes.at(at)); }

// Offline, a pack is granted and the store is told; the game is killed at once and the disk loses
// the save, or damages its journal. What the restore falls back to holds the pack, so after going
// online it is on the device and the server once, as the store charged it.
TEST_P(Payments, APackTheStoreWasToldOfSurvivesTheLossOfTheSave) {
  constexpr size_t kHeader = 32, kFrameHeader = 24;
  const Loss kLosses[] = {
      {"the save deleted", [this] { fs::remove(File("save.db")); }},
      {"a byte of the journal's first frame",
       [this] {
         std::string journal = *Files::Read(File("save.db-wal"));
         Flip(journal, kHeader + kFrameHeader + 100);
         Files::Write(File("save.db-wal"), journal);
       }},
  };
  OfflinePackThroughEachLoss(kLosses, "kill", false);
}

// Offline, a pack is granted and the store is told; then one damage takes the ledger's row on
// every copy that the device keeps: the good copy's made no map and the save lost, a byte changed
// inside its text in both files (the text still parses: only the rows' digests tell), or the good
// copy lost and the save's made no map. The ledger is a hole, filled from what the server
// acknowledged, which lacks the pack: the device's second record of what it granted since puts
// it back. So its gems are no progress to choose over, and the pack is on every ledger once.
TEST_P(Payments, AnOfflinePackSurvivesItsLedgerRowDamagedOnEveryCopy) {
  const auto notAMap = [](std::string& text) { text[0] = '#'; };
  const auto insideItsText = [](std::string& text) { text[text.size() / 2] = '#'; };
  const Loss kLosses[] = {
      {"the good copy's no map, the save lost",
       [&] {
         ChangeLedgerIn(File("save.good.db"), notAMap, true);
         fs::remove(File("save.db"));
       }},
      {"a byte inside it in both files",
       [&] {
         for (const char* file : {"save.db", "save.good.db"}) {
           ChangeLedgerIn(File(file), insideItsText, true);
         }
       }},
      {"the good copy lost, the save's no map",
       [&] {
         fs::remove(File("save.good.db"));
         ChangeLedgerIn(File("save.db"), notAMap, true);
       }},
  };
  OfflinePackThroughEachLoss(kLosses, "stop", true);
  // Acknowledged, the newest payments stay in the second record all the same: a server restored
  // from a backup may lose them again.
  EXPECT_EQ(PaymentsIn(Json::Parse(players->Tell("ann", "get SyncPaidSince").Text())),
            int64_t(std::size(kLosses)));
}

// A pack on each device, and then a frame in the middle of Ann's journal goes bad, so that her save
// goes back to an older state and is weighed against the server's by content. What the payments
// made of the spend's tier, a label of their sum on both sides, is no progress of either: she is
// not asked, and every copy reads the tier of the whole spend.
TEST_P(Payments, TheSpendsTierAfterPacksOnBothDevicesOpensNoChoice) {
  constexpr char kKit[] = "com.brisklark.plumtoast.kit001";
  constexpr char kMega[] = "com.brisklark.plumtoast.megawelcomepacksale";
  constexpr size_t kHeader = 32, kFrame = 24 + 4096;
  const int64_t account = OneAccountOnTwoDevices();
  for (const char* game : {"ann", "bob"}) {
    players->Restart(game);
    Do(fmt::format("{}: wait 8", game));
    BackToTheMap(game);
  }
  for (const auto& [game, product] : {std::pair{"bob", kMega}, std::pair{"ann", kKit}}) {
    Do(fmt::format("{}: store deliver {}", game, product));
    Do(fmt::format("{}: until btnTaptocontinue 10", game));
    Do(fmt::format("{}: wait 1", game));
    players->Tap(game, "btnTaptocontinue");
    Do(fmt::format("{}: wait 2", game));
    BackToTheMap(game);
  }
  ASSERT_TRUE(players->Eventually(
      "ann", [&] { return PaymentsIn(ServerStore(account, kLedger)) == 2; },
      std::chrono::seconds{20}));
  Do("kill ann");
  std::string journal = *Files::Read(File("save.db-wal"));
  const size_t frames = (journal.size() - kHeader) / kFrame;
  ASSERT_GT(frames, 2u);
  Flip(journal, kHeader + frames / 2 * kFrame + 24 + 100);
  Files::Write(File("save.db-wal"), journal);
  Do("start ann");
  Do("ann: wait 8");
  EXPECT_FALSE(IsAsked("ann"));
  for (const char* game : {"ann", "bob"}) {
    players->Restart(game);
    Do(fmt::format("{}: wait 8", game));
    EXPECT_FALSE(IsAsked(game)) << game;
    BackToTheMap(game);
  }
  const std::string tier = ServerStore(account, "cr_s")["TypeUser"].Text();
  const float spend = ServerStore(account, "cr_f")["total_purchase"].AsDouble();
  EXPECT_EQ(tier, fmt::format("VIPC{:.7g}", spend));
  for (const char* game : {"ann", "bob"}) {
    SCOPED_TRACE(game);
    EXPECT_EQ(PaymentsIn(players->Stored(game, kLedger)), 2);
    EXPECT_EQ(players->Stored(game, "cr_s")["TypeUser"].Text(), tier);
  }
  EXPECT_EQ(OnServer(account), OnDevice("ann"));
  EXPECT_EQ(OnServer(account), OnDevice("bob"));
  ExpectNoProblems();
}

// The spare copy of Ann's save cannot be written (a folder stands in its place), so the store is
// never told of the forty packs that it delivers: more than the ledger keeps by their ids. Once
// the copy can be written again, the store delivers them all again as she starts: each is on her
// save once, and so on Bob's and the server's after a restart of each.
TEST_P(Payments, PacksTheStoreDeliversAgainAreGrantedOnceHoweverMany) {
  constexpr int kPacks = 40;
  const int64_t account = OneAccountOnTwoDevices();
  const int pack = Do(fmt::format("ann: store pack {}", kGemPack))["gems"].AsInt();
  Do("stop ann");
  fs::remove(File("save.good.db"));
  fs::create_directory(File("save.good.db"));
  Do("start ann");
  players->ClearPopups("ann");
  Progress paid = OnDevice("ann");
  paid.gems += kPacks * pack;
  DeliverPacks(kPacks);
  EXPECT_EQ(OnDevice("ann"), paid);
  EXPECT_EQ(Unconfirmed(), size_t(kPacks));

  Do("stop ann");
  fs::remove(File("save.good.db"));
  Do("start ann");
  Do("ann: wait 10");
  BackToTheMap("ann");
  EXPECT_EQ(Unconfirmed(), 0u);
  EXPECT_EQ(OnDevice("ann"), paid);
  EXPECT_EQ(PaymentsIn(players->Stored("ann", kLedger)), kPacks);
  EXPECT_TRUE(players->Eventually(
      "ann", [&] { return OnServer(account) == paid; }, std::chrono::seconds{20}));
  ExpectEachRestartedHolds({"bob", "ann"}, paid);
  EXPECT_EQ(OnServer(account), paid);
  EXPECT_EQ(PaymentsIn(ServerStore(account, kLedger)), kPacks);
}

// Ann's endless hearts are running when Bob wins on and is killed; Ann, playing on, takes his save.
// What her game writes on the save it took, its reload too, is hers to push: once her device says
// that nothing is unpushed, the server holds her save as she does, member by member.
TEST_P(Payments, OnceNothingIsUnpushedTheServerHoldsWhatTheDeviceDoes) {
  const int64_t account = OneAccountOnTwoDevices();
  // Bob was the last to push: her pack goes onto his save, which she takes.
  Do("ann: store deliver com.brisklark.plumtoast.gem03");
  Do("ann: wait 10");
  BackToTheMap("ann");
  ASSERT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == OnDevice("ann"); }));
  Do("stop bob");
  Do("start bob");
  Do("bob: wait 8");
  BackToTheMap("bob");
  WinNextLevel("bob", 4);
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account).unlocked == 5; }));
  Do("kill bob");

  players->Restart("ann");
  Do("ann: wait 8");
  BackToTheMap("ann");
  EXPECT_EQ(OnDevice("ann").unlocked, 5);
  WinNextLevel("ann", 5);
  ASSERT_TRUE(players->Eventually(
      "ann", [&] { return players->Pref("ann", "SyncUnpushed") == 0; }, std::chrono::seconds{30}));
  Do("ann: wait 4");
  ExpectTheServerHoldsTheDevicesSave(account);
}

// A member that changed on the save without the change log hearing of it, as one left by a run
// whose mark was lost: the next push that the server takes finds it missing there, and the whole
// save goes, so that "nothing unpushed" is true of the content.
TEST_P(Payments, AChangeThatNoPushCarriedStillReachesTheServer) {
  const int64_t account = players->ReachMap("ann", 3);
  ASSERT_GT(account, 0);
  ASSERT_TRUE(
      players->Eventually("ann", [&] { return players->Pref("ann", "SyncUnpushed") == 0; }));
  Do("stop ann");
  Do("start ann");
  Json currency = players->Stored("ann", "cr_i");
  const int boosts = currency["boost1"].IntOr(0) + 7;
  currency.Set("boost1", boosts);
  Do(fmt::format("ann: set cr_i {}", Json{currency.Dump()}.Dump()));
  Do("ann: wait 8");
  BackToTheMap("ann");
  WinNextLevel("ann", 4);
  ASSERT_TRUE(players->Eventually("ann", [&] { return OnServer(account).unlocked == 5; }));
  EXPECT_TRUE(players->Eventually(
      "ann", [&] { return ServerStore(account, "cr_i")["boost1"].IntOr(0) == boosts; }));
  ASSERT_TRUE(
      players->Eventually("ann", [&] { return players->Pref("ann", "SyncUnpushed") == 0; }));
  ExpectTheServerHoldsTheDevicesSave(account);
}

// In the second restaurant, whose first result offers its starter pack, Bob buys it. Ann takes
// his save and wins on, and Bob takes hers: the pack is still bought, and his next result offers
// the restaurant's next pack in its place.
TEST_P(Payments, AnOfferBoughtOnceIsNotOfferedAgainOnASaveTakenFromTheOtherDevice) {
  constexpr int kFirstOfTheSecondRestaurant = 22;
  const int64_t account = OneAccountOnTwoDevices(kFirstOfTheSecondRestaurant);
  ASSERT_EQ(OfferAfterWinning("bob", kFirstOfTheSecondRestaurant + 1), "IAPManagerStarterPack");
  Do("bob: wait 1");
  players->Tap("bob", "btnBuy");
  Do("bob: until TestStoreSheet/sheet/btnBuy 10");
  players->Tap("bob", "TestStoreSheet/sheet/btnBuy");
  Do("bob: until btnTaptocontinue 10");
  Do("bob: wait 1");
  players->Tap("bob", "btnTaptocontinue");
  BackToTheMap("bob");
  ASSERT_TRUE(players->Eventually("bob", [&] { return OnServer(account) == OnDevice("bob"); }));

  TakeTheServersSave("ann");
  ASSERT_EQ(OnDevice("ann"), OnDevice("bob"));
  ShowLevel("ann", kFirstOfTheSecondRestaurant + 2);
  WinNextLevel("ann", kFirstOfTheSecondRestaurant + 2);
  ASSERT_TRUE(players->Eventually("ann", [&] { return OnServer(account) == OnDevice("ann"); }));

  TakeTheServersSave("bob");
  ASSERT_EQ(OnDevice("bob"), OnDevice("ann"));
  EXPECT_EQ(OfferAfterWinning("bob", kFirstOfTheSecondRestaurant + 3), "UISpecialOfferHandle");
  EXPECT_EQ(Do("bob: purchases").Size(), 1u);
}

// Bob, offline, wins in the first restaurant; Ann wins into the second and is delivered its offer.
// Bob keeps his own save by choice. Granted on it, her payment marks what it marked on hers, the
// second restaurant's offer bought, and not his restaurant's: his save would hold a mark that hers
// lacks, and each would read the other's as progress of its own at the next weighing. Ann, stopped
// meanwhile, takes his save unasked, and every copy holds the one mark.
TEST_P(Payments, AnOfferOfTheOtherDeviceMarksWhatItMarkedWhereItWasBought) {
  constexpr char kOffer[] = "com.brisklark.plumtoast.supperwelcomepack";
  const int64_t account = OneAccountOnTwoDevices();
  WinOffline("bob", 4);
  Do("stop ann");
  Do("start ann");
  players->WinAndReturn("ann", 22);
  Do(fmt::format("ann: store deliver {}", kOffer));
  Do("ann: wait 3");
  BackToTheMap("ann");
  ASSERT_TRUE(players->Eventually(
      "ann", [&] { return PaymentsIn(ServerStore(account, kLedger)) == 1 && Unconfirmed() == 0; }));
  const std::string marks = players->Stored("ann", "store_s").Dump();
  ASSERT_EQ(marks, R"({"BUY_SPECIAL_OFFER_2":"OK"})");
  // All of hers on the server before Bob chooses: else what she writes meanwhile is hers to choose.
  // The popups that follow a purchase write too, so she is let run on a while and asked again.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(
        players->Eventually("ann", [&] { return players->Pref("ann", "SyncUnpushed") == 0; }));
    Do("ann: wait 5");
  }
  ASSERT_TRUE(
      players->Eventually("ann", [&] { return players->Pref("ann", "SyncUnpushed") == 0; }));
  Do("stop ann");

  ChooseOnline("bob", "local");
  BackToTheMap("bob");
  ASSERT_TRUE(players->Eventually("bob", [&] {
    return PaymentsIn(players->Stored("bob", kLedger)) == 1 && OnServer(account) == OnDevice("bob");
  }));
  EXPECT_EQ(players->Stored("bob", "store_s").Dump(), marks);
  const Progress kept = OnDevice("bob");

  Do("start ann");
  ExpectEachRestartedHolds({"ann", "bob"}, kept, [&](std::string_view game) {
    EXPECT_EQ(players->Stored(game, "store_s").Dump(), marks);
    EXPECT_EQ(PaymentsIn(players->Stored(game, kLedger)), 1);
  });
  EXPECT_EQ(ServerStore(account, "store_s").Dump(), marks);
}

INSTANTIATE_TEST_SUITE_P(Both, Payments, test::kBothDatabases);

}  // namespace
}  // namespace tools
