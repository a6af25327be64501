#pragma once

#include <string>

#include "game/core/RunValue.h"
#include "game/core/Singletons.h"

namespace engine {
class Label;
}

namespace game {

/// The testers' window: a header that steps through its pages, each a column of buttons that change
/// progress, balances and flags. Only a device that the table "TestButton" lists with state 1 shows
/// it.
class CheatForQA final : public SingletonPersistent<CheatForQA> {
 public:
  /// The content version file's switch.
  static inline int& isFlagTestbtn = RunValue(0);
  /// This device is listed as a tester's.
  static inline bool& isDebugAndroid = RunValue(false);

  static constexpr int kNoPage = -1, kLastPage = 5, kButtons = 5;

  /// The title of a page; the last pages share the one before them.
  static std::string ChangeText(int page);
  void NextPage();
  void Press(int button);
  int Page() const { return toggleAds; }

 private:
  void Update() override;
  /// Puts the header and its page at their heights for the screen's shape.
  void Place();
  void ShowPage();

  Ref<Node> window;
  int toggleAds = kNoPage;
};

}  // namespace game
