#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace platform {

/// One product of the catalogue as the store lists it.
struct StoreProduct {
  std::string definitionId;  ///< The game's name for it; two products may share one.
  std::string storeId;       ///< The id that the store charges.
  bool availableToPurchase = false;
  double localPrice = 0;  ///< In `isoCurrencyCode`, as the store shows it to this player.
  std::string isoCurrencyCode;
};

enum class PurchaseOutcome { Completed, Cancelled, Failed };

/// A payment that the store reports. The game grants it, records `transactionId` in the same save
/// transaction, and only then calls `Store::Confirm`; until then the store delivers it again at
/// every start, so a kill between the payment and the grant loses nothing.
struct StorePayment {
  std::string storeId;
  std::string transactionId;
  bool redelivered = false;  ///< From an earlier run, with no tap waiting for it.
};

/// What the game expects of a store that sells consumable products. Every callback comes on the
/// main thread, never inside the call that leads to it.
class Store : public engine::Component {
 public:
  struct Listener {
    std::function<void(const std::vector<StoreProduct>&)> initialised;
    std::function<void(const std::string& reason)> initialiseFailed;
    std::function<void(const StorePayment&)> paid;
    /// Cancelled or failed; a completed purchase is reported through `paid`.
    std::function<void(const std::string& storeId, PurchaseOutcome, const std::string& reason)>
        purchaseEnded;
  };

  /// Lists `storeIds` in this order, once each. May fail, or answer late; call again to retry.
  /// Payments that were never confirmed follow the listing.
  virtual void Initialise(const std::vector<std::string>& storeIds, Listener listener) = 0;
  virtual bool Initialised() const = 0;
  /// Empty until initialised.
  virtual const std::vector<StoreProduct>& Products() const = 0;
  virtual void Purchase(const std::string& storeId) = 0;
  /// Consumes a granted payment, so that it is not delivered again.
  virtual void Confirm(const std::string& transactionId) = 0;
  /// Nothing to restore for consumables on the desktop; answers whether it went through.
  virtual void Restore(std::function<void(bool)> done) = 0;
};

}  // namespace platform
