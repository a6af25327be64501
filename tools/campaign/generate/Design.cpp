/*
 * Reads a restaurant's design from text and answers questions about the result.
 * `RestaurantDesign::Parse` cuts the text into lines, `Words` hands out the words of one, and
 * `Reader` stores them in the design that it is filling. Many checks look at what earlier lines
 * have stored, so an item must be listed before a level that names it, and levels must follow the
 * order of `due`. `Finish` then looks for what is absent. A mistake ends the reading with an
 * exception, to which `Parse` adds the file and the line.
 */
#include "tools/campaign/generate/Design.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/base/Parse.h"
#include "game/upgrades/UpgradeCatalogue.h"
#include "tools/campaign/Tables.h"

namespace tools {
namespace {

using namespace engine;
using namespace game;
using Item = RestaurantDesign::Item;

// `FoodRow` in Generate.cpp fills this many columns, so the two must change together.
constexpr int kFoodColumns = 11;
constexpr int kShortestSeconds = 60, kLongestSeconds = 130;

void Require(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error{std::string{what}};
}

/// The words of a line, taken one by one.
class Words {
 public:
  // Without a '#', `find` gives `npos` and the whole line is kept. As '=' also separates, "a=b" is
  // two words.
  explicit Words(std::string_view line) : words{Split(line.substr(0, line.find('#')), " \t=")} {}

  bool AreLeft() const { return next < words.size(); }
  /// Takes the next one only if it is that word.
  bool Skip(std::string_view word) { return AreLeft() && words[next] == word && ++next; }

  template <class T>
  T Take() {
    Require(AreLeft(), "the line ends too soon");
    T value{};
    Parse(words[next++], value);
    return value;
  }

  int TakeBetween(int least, int most) {
    const int number = Take<int>();
    Require(number >= least && number <= most,
            fmt::format("{} is not between {} and {}", number, least, most));
    return number;
  }

 private:
  std::vector<std::string_view> words;
  size_t next = 0;
};

class Reader {
 public:
  explicit Reader(int restaurant)
      : due{LevelsOf(restaurant)}, design{.restaurant = restaurant, .world = due.at(0).world} {}

  void ReadLine(Words words) {
    if (!words.AreLeft()) return;
    if (words.Skip("purse")) {
      design.purse = words.Take<int>();
    } else if (words.Skip("item")) {
      ReadItem(words);
    } else {
      ReadLevel(words);
    }
    // The readers above take `words` by reference, so whatever they did not consume is still here
    // to be noticed.
    Require(!words.AreLeft(), "the line has a word too many");
  }

  RestaurantDesign Finish() const {
    Require(design.levels.size() == due.size(), "levels are missing");
    Require(design.items.size() == Catalogue().size(), "items are missing");
    // Prices are worked out from the hints. With none, `HighestRate` in Prices.cpp would stay at
    // infinity, from which no price can be made.
    Require(!design.HintsUpTo(due.back().level).empty(), "no level hints at an upgrade");
    for (const Item& item : design.items) {
      Require(IsIntroduced(item), fmt::format("no level introduces {}", item.name));
    }
    return design;
  }

 private:
  std::span<const CatalogueItem> Catalogue() const { return UpgradeCatalogue(design.restaurant); }

  const Item& ItemNamed(std::string_view name) const {
    const auto item = std::ranges::find(design.items, name, &Item::name);
    if (item == design.items.end()) throw BadValue{name, "one of the items"};
    return *item;
  }

  // Counts the levels read so far, including the one being read.
  bool IsIntroduced(const Item& item) const {
    return item.food == 0 || std::ranges::count(design.levels, item.food, &LevelDesign::newFood);
  }

  void ReadItem(Words& words) {
    // Only the next number in turn is accepted: the third item must say 3. This keeps `id - 1` the
    // item's index both here and in the catalogue.
    const int id = design.items.size() + 1;
    design.items.push_back({.id = words.TakeBetween(id, id)});
    design.items.back().name = words.Take<std::string>();
    if (words.Skip("food")) design.items.back().food = words.TakeBetween(1, kFoodColumns);
  }

  void ReadLevel(Words& words) {
    Require(design.levels.size() < due.size(), "the restaurant has no more levels");
    const int number = due[design.levels.size()].level;
    // The level joins the list before its words are read, so that a food after "new" already
    // counts as introduced for a "buy" on the same line, and two hints there at one item lead to
    // successive levels.
    LevelDesign& level = design.levels.emplace_back();
    level.level = words.TakeBetween(number, number);
    level.goal = words.Take<Goal>();
    level.limit = words.Take<Limit>();
    level.seconds = words.TakeBetween(kShortestSeconds, kLongestSeconds);
    if (!words.Skip("-")) level.condition = words.Take<Condition>();
    level.craving = words.Take<Craving>();
    level.appetite = words.Take<Appetite>();
    level.pressure = words.TakeBetween(1, LevelDesign::kMostPressure);
    level.keyStage = words.TakeBetween(1, kStages);
    // The optional parts have a fixed order: new, first, buy. In any other, words are left over
    // and `ReadLine` rejects the line.
    if (words.Skip("new")) Introduce(ItemNamed(words.Take<std::string>()), level);
    if (words.Skip("first")) level.firstOrders = words.Take<std::vector<int>>();
    if (!words.Skip("buy")) return;
    for (const auto& name : words.Take<std::vector<std::string>>()) Hint(ItemNamed(name), level);
  }

  void Introduce(const Item& item, LevelDesign& level) const {
    Require(!IsIntroduced(item), fmt::format("{} is not new", item.name));
    level.newFood = item.food;
  }

  void Hint(const Item& item, LevelDesign& level) const {
    const int bought =
        std::ranges::count(design.HintsUpTo(level.level), item.id, &UpgradeHint::item);
    Require(IsIntroduced(item), fmt::format("{} is still locked", item.name));
    Require(bought < StepsOf(design.restaurant, item.id),
            fmt::format("{} has no more upgrades", item.name));
    Require(level.goal == Goal::Coins || Catalogue()[item.id - 1].kind != UpgradeKind::Food,
            fmt::format("a better price for {} only helps with a goal of coins", item.name));
    // Items start at level 1, so the first hint, with `bought` at 0, asks for level 2 and the next
    // one for level 3.
    level.hints.push_back({item.id, bought + 2});
  }

  // Must stay declared above `design`, whose initializer reads its first entry.
  std::vector<StageId> due;
  RestaurantDesign design;
};

}  // namespace

RestaurantDesign RestaurantDesign::Parse(int restaurant, std::string_view text) {
  Reader reader{restaurant};
  int number = 0;
  try {
    // The last line needs no newline: `end` then becomes the size of the text, and `start` moves
    // past it. In "a\nb" the lines start at 0 and 2, and 4 ends the loop.
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
      end = std::min(text.find('\n', start), text.size());
      ++number;
      reader.ReadLine(Words{text.substr(start, end - start)});
    }
    return reader.Finish();
  } catch (const std::exception& error) {
    throw std::runtime_error{
        fmt::format("restaurant{}.txt:{}: {}", restaurant, number, error.what())};
  }
}

int RestaurantDesign::LevelOfFood(int food) const {
  const auto level = std::ranges::find(levels, food, &LevelDesign::newFood);
  // Food 0 needs its own test, because levels without a new food also hold 0 and the search would
  // stop at the first of those, which may be a later level.
  return food == 0 || level == levels.end() ? levels.front().level : level->level;
}

std::vector<UpgradeHint> RestaurantDesign::HintsUpTo(int level) const {
  std::vector<UpgradeHint> hints;
  for (const LevelDesign& each : levels) {
    if (each.level <= level) hints.insert(hints.end(), each.hints.begin(), each.hints.end());
  }
  return hints;
}

int StepsOf(int restaurant, int item) {
  // Level 1 is owned from the start, so reaching the full level takes one purchase fewer than its
  // number.
  return UpgradeCatalogue(restaurant)[item - 1].isSingleStep ? 1 : CatalogueItem::kFullLevel - 1;
}

}  // namespace tools
