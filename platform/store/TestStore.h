#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace platform {

/// The desktop's store, which charges nothing. It sells what its price table lists, in the currency
/// that the setting "StoreCurrency" names (USD unless set), shows a sheet of its own over the game
/// for each purchase, and keeps its receipts in "test-store.json" in the data folder, so that a
/// payment that the game never confirmed comes again at the next start.
class TestStore final : public Store {
 public:
  /// How it answers the next purchase, in place of the player's tap on its sheet.
  struct Answer {
    enum Kind {
      Buy,
      Cancel,
      Fail,
      Late,         ///< Paid, and delivered `seconds` later.
      Pending,      ///< Paid, and delivered at the next start.
      FailThenPay,  ///< Reported as failed, then delivered `seconds` later all the same.
    };
    Kind kind = Buy;
    float seconds = 0;
  };

  /// For tests and the drive: how the store misbehaves in this run.
  struct Script {
    std::deque<Answer> answers;  ///< One for each purchase; once empty, the sheet asks.
    int failedInitialisations = 0;
    float initialiseSeconds = 0;
  };
  static Script& TheScript();
  /// Reads "buy", "cancel", "fail", "late SECONDS", "pending" or "fail-then-pay SECONDS". Throws
  /// `BadValue` for anything else.
  static Answer ParseAnswer(std::string_view text);

  /// The store ids charged on this data folder, in order.
  static std::vector<std::string> Charged();
  /// The transaction ids of the payments that the game has not confirmed yet, which come again.
  static std::vector<std::string> Unconfirmed();
  /// The ids that the price table sells.
  static std::vector<std::string> Sold();
  /// A payment that the game did not ask for, such as one approved later on another device.
  void DeliverUnasked(const std::string& storeId);

  void Initialise(const std::vector<std::string>& storeIds, Listener listener) override;
  bool Initialised() const override { return initialised; }
  const std::vector<StoreProduct>& Products() const override { return products; }
  void Purchase(const std::string& storeId) override;
  void Confirm(const std::string& transactionId) override;
  void Restore(std::function<void(bool)> done) override;

 private:
  void List(const std::vector<std::string>& storeIds);
  void Answered(const std::string& storeId, Answer answer);
  /// Charges, and gives the transaction id.
  std::string Charge(const std::string& storeId);
  void Deliver(const std::string& storeId, const std::string& transactionId, bool redelivered);
  void Later(float seconds, engine::Action action);
  const StoreProduct* Find(const std::string& storeId) const;

  Listener listener;
  std::vector<StoreProduct> products;
  bool initialised = false;
  bool initialising = false;
  bool sheetOpen = false;
};

}  // namespace platform
