#pragma once

#include "engine/scene/Bound.h"

namespace engine {
class Label;
}

namespace platform {

/// The test store's own purchase sheet: what is bought, at what price, and that no money is
/// charged. It stands over everything, popups included.
class TestStoreSheet final : public engine::Component {
 public:
  /// `title` is a term of the game's texts, or the product's name as it stands.
  void Fill(std::string_view title, bool sale, std::string_view price);

  /// Once, with whether the player bought.
  engine::Signal<bool> ended;

 private:
  void End(bool bought);

  engine::Bound<engine::Label> txtTitle{this, "txtTitle"};
  engine::Bound<engine::Label> txtPrice{this, "txtPrice"};
  engine::Handler onBuy{this, "Buy", [this] { End(true); }};
  engine::Handler onCancel{this, "Cancel", [this] { End(false); }};
  engine::Handler onSample{this, "Sample", [this] { Fill("TestStore/gem2", false, "4.99 USD"); }};
  bool over = false;
};

}  // namespace platform
