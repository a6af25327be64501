#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

constexpr struct {
  std::string_view tag, colour;
} kKitButtons[] = {{"GreenButton", "green"}, {"BlueButton", "blue"}, {"RedButton", "red"},
                   {"GoldButton", "gold"},   {"GreyButton", "grey"}, {"PinkButton", "pink"}};

/// "gold" for a `GoldButton` or a picture of one; empty for anything else.
std::string ColourOf(const XmlElement& element) {
  for (const auto& [tag, colour] : kKitButtons) {
    if (element.tag == tag) return std::string{colour};
  }
  const std::string* sprite = element.Find("sprite");
  constexpr std::string_view kPicture = "ui/button-";
  if (sprite && sprite->starts_with(kPicture)) return sprite->substr(kPicture.size());
  return "";
}

bool IsMoney(const XmlElement& price) {
  const std::string* currency = price.Find("currency");
  return !currency || *currency == "coin" || *currency == "gem";
}

struct PayButtons {
  /// Walks down from `element`, which sits on a button of `colour`, if any.
  void Visit(const XmlElement& element, std::string colour) {
    if (const std::string own = ColourOf(element); !own.empty()) colour = own;
    if (element.tag == "Price" && IsMoney(element) && !colour.empty()) Check(element, colour);
    for (const XmlElement& child : element.children) Visit(child, colour);
  }

  // A price on a blue button is what a video gives; anywhere else on a button it is what the
  // button charges.
  void Check(const XmlElement& price, std::string_view colour) {
    if (colour == "blue") return;
    ++found;
    const std::string place = fmt::format("{}:{}", *price.file, price.line);
    const std::string* look = price.Find("look");
    if (colour != "gold") faults.push_back(fmt::format("{} is on a {} button", place, colour));
    if (!look || *look != "ButtonGold") faults.push_back(place + " is not written in ButtonGold");
  }

  int found = 0;
  std::vector<std::string> faults;
};

TEST(PayButtons, EveryButtonThatChargesCoinsOrGemsIsGoldAndWrittenToMatch) {
  const App app;
  PayButtons buttons;
  for (const std::string& file : Resources::List("templates")) {
    if (file.ends_with(".xml")) buttons.Visit(Resources::ReadXml(file), "");
  }
  EXPECT_THAT(buttons.faults, testing::IsEmpty());
  EXPECT_GE(buttons.found, 10) << "the upgrade cards, its panel, the shops and the offers";
}

}  // namespace
}  // namespace game
