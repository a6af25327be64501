/*
 * Plays a store by turning each purchase into a ledger entry on disk and then into a callback to
 * the listener. A purchase is settled by the next scripted answer or by the sheet; both end in
 * `Answered`, which has the charge saved before the game hears of the payment. `Confirm` takes the
 * entry out again, and `List` delivers whatever is left once the products are listed. The ledger
 * is not held in memory: each operation loads the file afresh, and a change writes it back whole.
 */
#include "platform/store/TestStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "platform/Device.h"
#include "platform/store/TestStoreSheet.h"

namespace platform {

using namespace engine;

REGISTER_COMPONENT(Store);
REGISTER_COMPONENT(TestStore);

namespace {

constexpr char kLedgerFile[] = "test-store.json";
constexpr char kPriceTable[] = "tables/TestStorePrices.json";
constexpr size_t kAccountLength = 8;
constexpr char kDefaultCurrency[] = "USD";

/// What the store remembers between runs, as a real one keeps it on its servers: every charge, and
/// the payments that the game has not confirmed yet.
struct Ledger {
  struct Unconfirmed {
    std::string transactionId;
    std::string storeId;
  };

  // A file that is missing, unparsable or not an object gives a fresh ledger: next number 1, no
  // account, nothing charged.
  static Ledger Load() {
    Ledger ledger;
    const auto text = Files::Read(Files::DataFolder() / kLedgerFile);
    const auto json = text ? Json::TryParse(*text) : std::nullopt;
    if (!json || !json->IsObject()) return ledger;
    ledger.next = (*json)["next"].IntOr(1);
    ledger.account = (*json)["account"].StringOr("");
    for (const Json& id : (*json)["charged"].AsArray()) ledger.charged.push_back(id.AsString());
    for (const Json& entry : (*json)["unconfirmed"].AsArray()) {
      ledger.unconfirmed.push_back({entry["transaction"].AsString(), entry["product"].AsString()});
    }
    return ledger;
  }

  // The keys must stay those that `Load` reads; an unconfirmed entry is written as "transaction"
  // and "product", not under its field names.
  void Save() const {
    Json::Array chargedIds(charged.begin(), charged.end());
    Json::Array waiting;
    for (const auto& [transaction, product] : unconfirmed) {
      waiting.push_back(Json::Object{{"transaction", transaction}, {"product", product}});
    }
    const Json json = Json::Object{{"next", next},
                                   {"account", account},
                                   {"charged", std::move(chargedIds)},
                                   {"unconfirmed", std::move(waiting)}};
    Files::Write(Files::DataFolder() / kLedgerFile, json.Dump());
  }

  // The number that the next charge takes. It is saved with the rest, so numbering goes on from
  // run to run.
  int next = 1;
  /// Of this store's account, in every transaction id: a real store's ids are unique to it,
  /// and the player's two devices, each with a store of its own, must not give the same one.
  std::string account;
  // One store id for each charge, repeats included. Confirming a payment does not shorten it.
  std::vector<std::string> charged;
  // In the order of charging, which is also the order of redelivery.
  std::vector<Unconfirmed> unconfirmed;
};

/// Products by store id, each with a title and its price in each currency. Empty if unreadable.
const Json* PriceTable() {
  struct Held {
    std::optional<Json> table;
  };
  auto& held = PerRun<Held>().table;
  if (!held) {
    const auto text = Resources::Read(kPriceTable);
    held = text ? Json::TryParse(*text) : std::nullopt;
    // A failed read is held as an empty object, not as an empty optional: the table is then not
    // read again on each call, and callers get a pointer that is never null.
    if (!held || !held->IsObject()) held = Json::Object{};
  }
  return &*held;
}

// In capitals, because the code is compared exactly with the price table's: a setting of "eur"
// finds "EUR".
std::string Currency() {
  std::string code = Settings::Get("StoreCurrency", kDefaultCurrency);
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
  return code;
}

// Two decimals whatever the currency: 4.99 and USD give "4.99 USD", 500 and JPY give "500.00 JPY".
std::string FormatPrice(double price, const std::string& code) {
  return fmt::format("{:.2f} {}", price, code);
}

}  // namespace

TestStore::Script& TestStore::TheScript() { return PerRun<Script>(); }

// Splits at the first blank: "late 2.5" gives the word "late" and the rest "2.5". A word that
// takes no seconds must have nothing after it, so "buy now" matches no case and reaches the throw
// at the end.
TestStore::Answer TestStore::ParseAnswer(std::string_view text) {
  const auto blank = text.find(' ');
  const std::string_view word = text.substr(0, blank);
  const std::string_view rest = blank == std::string_view::npos ? "" : text.substr(blank + 1);
  const auto seconds = [&] {
    float value = 0;
    Parse(rest, value);
    if (value < 0) throw BadValue{rest, "seconds, not below 0"};
    return value;
  };
  if (word == "buy" && rest.empty()) return {Answer::Buy};
  if (word == "cancel" && rest.empty()) return {Answer::Cancel};
  if (word == "fail" && rest.empty()) return {Answer::Fail};
  if (word == "pending" && rest.empty()) return {Answer::Pending};
  if (word == "late") return {Answer::Late, seconds()};
  if (word == "fail-then-pay") return {Answer::FailThenPay, seconds()};
  throw BadValue{text, "buy, cancel, fail, late SECONDS, pending or fail-then-pay SECONDS"};
}

std::vector<std::string> TestStore::Charged() { return Ledger::Load().charged; }

std::vector<std::string> TestStore::Unconfirmed() {
  std::vector<std::string> ids;
  for (const auto& entry : Ledger::Load().unconfirmed) ids.push_back(entry.transactionId);
  return ids;
}

// Lists an id even if it has no price in the current currency; `List` is what marks such a product
// as unavailable.
std::vector<std::string> TestStore::Sold() {
  std::vector<std::string> ids;
  const Json* products = PriceTable()->Find("products");
  if (!products) return ids;
  for (const auto& [id, product] : products->AsObject()) ids.push_back(id);
  return ids;
}

// Does nothing while a listing is under way or once one has succeeded, and then the new listener
// is not taken either. After a failure both flags are false, so a further call tries again.
void TestStore::Initialise(const std::vector<std::string>& storeIds, Listener answer) {
  if (initialising || initialised) return;
  initialising = true;
  listener = std::move(answer);
  Later(TheScript().initialiseSeconds, [this, storeIds] {
    initialising = false;
    Script& script = TheScript();
    const bool sells =
        PriceTable()->Find("currencies") &&
        std::ranges::count((*PriceTable())["currencies"].AsArray(), Json{Currency()});
    // A scripted failure uses up one of its count: with 2, the first two attempts fail and the
    // third lists. A currency that the table lacks fails every time, and its reason wins when both
    // apply.
    if (script.failedInitialisations > 0 || !sells) {
      if (script.failedInitialisations > 0) --script.failedInitialisations;
      if (listener.initialiseFailed) {
        listener.initialiseFailed(sells ? "NoProductsAvailable" : "PurchasingUnavailable");
      }
      return;
    }
    List(storeIds);
  });
}

void TestStore::List(const std::vector<std::string>& storeIds) {
  products.clear();
  const std::string code = Currency();
  const Json& table = (*PriceTable())["products"];
  for (const std::string& id : storeIds) {
    // Two of the game's products may share an id; a store lists an id once.
    if (std::ranges::any_of(products, [&](const auto& p) { return p.storeId == id; })) continue;
    const Json* entry = table.Find(id);
    const Json* price = entry ? (*entry)["Prices"].Find(code) : nullptr;
    // A product without a price in this currency, or unknown to the table, is still listed, at
    // price 0 and unavailable, so `Purchase` refuses it.
    products.push_back({.definitionId = id,
                        .storeId = id,
                        .availableToPurchase = price != nullptr,
                        .localPrice = price ? price->AsDouble() : 0,
                        .isoCurrencyCode = code});
  }
  // Set before the callback, so that the listener may already call `Purchase` from inside it.
  initialised = true;
  if (listener.initialised) listener.initialised(products);
  // The loop runs over its own loaded copy, so a `Confirm` made from inside `paid` can rewrite the
  // file without disturbing it.
  for (const auto& [transaction, product] : Ledger::Load().unconfirmed) {
    Deliver(product, transaction, /*redelivered=*/true);
  }
}

void TestStore::Purchase(const std::string& storeId) {
  const StoreProduct* product = Find(storeId);
  if (!initialised || !product || !product->availableToPurchase || sheetOpen) {
    Later(0, [this, storeId] {
      if (listener.purchaseEnded) {
        listener.purchaseEnded(storeId, PurchaseOutcome::Failed,
                               sheetOpen ? "ExistingPurchasePending" : "ProductUnavailable");
      }
    });
    return;
  }
  Script& script = TheScript();
  if (!script.answers.empty()) {
    // Copied, since popping destroys the element in the queue. A purchase refused above uses up no
    // answer.
    const Answer answer = script.answers.front();
    script.answers.pop_front();
    return Later(0, [this, storeId, answer] { Answered(storeId, answer); });
  }
  sheetOpen = true;
  const Json& listing = (*PriceTable())["products"][storeId];
  const std::string title = listing["Title"].StringOr(storeId);
  const bool sale = listing["Sale"].IsBool() && listing["Sale"].AsBool();
  const std::string price = FormatPrice(product->localPrice, product->isoCurrencyCode);
  Guard("The test store's sheet", [&] {
    auto& sheet = Instantiate<TestStoreSheet>("Prefab/TestStoreSheet");
    sheet.GetNode().KeepAcrossScenes();
    sheet.Fill(title, sale, price);
    sheet.ended.Add(this, [this, storeId](bool bought) {
      // Cleared before the answer is handled, so that a listener may start its next purchase from
      // the callback.
      sheetOpen = false;
      Answered(storeId, {bought ? Answer::Buy : Answer::Cancel});
    });
  });
}

void TestStore::Answered(const std::string& storeId, Answer answer) {
  const auto ended = [&](PurchaseOutcome outcome, const char* reason) {
    if (listener.purchaseEnded) listener.purchaseEnded(storeId, outcome, reason);
  };
  switch (answer.kind) {
    case Answer::Cancel:
      return ended(PurchaseOutcome::Cancelled, "UserCancelled");
    case Answer::Fail:
      return ended(PurchaseOutcome::Failed, "PaymentDeclined");
    case Answer::Pending:
      // Only the ledger knows of this payment for now; the `List` of a later run delivers it.
      Charge(storeId);
      return;
    case Answer::Buy:
      // The charge, being an argument, is saved before `Deliver` starts, so a `Confirm` from
      // inside `paid` finds its entry.
      Deliver(storeId, Charge(storeId), false);
      return;
    case Answer::Late:
    case Answer::FailThenPay: {
      // Charged before the wait: if the run ends before the seconds are over, the entry is on disk
      // and comes back as redelivered. "fail-then-pay 5" reports the failure at once and the
      // payment 5 seconds later.
      const std::string transaction = Charge(storeId);
      if (answer.kind == Answer::FailThenPay) ended(PurchaseOutcome::Failed, "Unknown");
      Later(answer.seconds, [this, storeId, transaction] { Deliver(storeId, transaction, false); });
      return;
    }
  }
}

std::string TestStore::Charge(const std::string& storeId) {
  Ledger ledger = Ledger::Load();
  if (ledger.account.empty()) ledger.account = Device::NewGuid().substr(0, kAccountLength);
  // Account "1a2b3c4d" with next at 7 gives "TEST-1a2b3c4d-000007" and leaves 8 for the next
  // charge. Six digits are the least, not the limit.
  const std::string transaction = fmt::format("TEST-{}-{:06}", ledger.account, ledger.next++);
  ledger.charged.push_back(storeId);
  ledger.unconfirmed.push_back({transaction, storeId});
  ledger.Save();
  Log::Info("The test store charged nothing for {} ({})", storeId, transaction);
  return transaction;
}

// Without a `paid` callback nothing is lost: the entry stays unconfirmed and follows a later
// listing.
void TestStore::Deliver(const std::string& storeId, const std::string& transactionId,
                        bool redelivered) {
  if (listener.paid) listener.paid({storeId, transactionId, redelivered});
}

void TestStore::DeliverUnasked(const std::string& storeId) {
  const std::string transaction = Charge(storeId);
  Later(0, [this, storeId, transaction] { Deliver(storeId, transaction, false); });
}

// An id that is unknown or already confirmed removes nothing, and the file is not rewritten.
void TestStore::Confirm(const std::string& transactionId) {
  Ledger ledger = Ledger::Load();
  const auto erased = std::erase_if(
      ledger.unconfirmed, [&](const auto& entry) { return entry.transactionId == transactionId; });
  if (erased) ledger.Save();
}

// `done` must hold a function, as it is called unchecked.
void TestStore::Restore(std::function<void(bool)> done) {
  Later(0, [done = std::move(done)] { done(true); });
}

void TestStore::Later(float seconds, Action action) {
  // In real time: a store's answer does not wait for a paused game.
  Tween().Call(seconds, Weak(std::move(action))).IgnoreTimeScale();
}

// Points into `products`, so it holds only until `List` fills that again; null for an id that is
// not listed.
const StoreProduct* TestStore::Find(const std::string& storeId) const {
  const auto found = std::ranges::find(products, storeId, &StoreProduct::storeId);
  return found == products.end() ? nullptr : &*found;
}

}  // namespace platform
