/*
 * Measures the stages in worker processes and draws two SVG charts, one above the other: the
 * slowest winning pace for each level, and the coins earned against the cost of the hinted
 * upgrades. Measure folds three stages into each LevelFigures and carries the coin totals from
 * level to level, so it depends on StagesOf giving the stages level by level. A Chart gathers SVG
 * text as it is drawn on, and what is added later lies on top; AtRow then wraps the text for its
 * place on the page.
 */
#include "tools/campaign/Plot.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/storage/Files.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/UpgradeRows.h"
#include "tools/campaign/Tables.h"
#include "tools/campaign/Trial.h"

namespace tools {
namespace {

using namespace game;

struct LevelFigures {
  StageId id;
  int restaurant = 0;
  std::array<float, kStages> difficulty{};  ///< The slowest pace that wins.
  std::array<int, kStages> mark{};          ///< 1 is hard and 2 super-hard.
  // Since the restaurant opened.
  int earned = 0;  ///< By the bot, in the stages up to each key.
  int needed = 0;  ///< For the hinted upgrades.
};

constexpr float kSlowestPace = 0.4f, kFastestPace = 3;

// Carries a stage's results back from the worker that played it, which is why it needs JSON
// fields.
struct StageFigures {
  float pace = 0;
  int coins = 0;
  JSON_FIELDS(pace, coins)
};

// Halves the range between a losing and a winning pace, on the assumption that whoever wins would
// also win when faster. The first try is at 1.7; after five, the 2.6 between the bounds has shrunk
// to about 0.08. The upper bound itself is not played, so a result of 3 means that no try won. The
// coins come from the normal player, not from that pace.
StageFigures MeasureStage(StageId id) {
  constexpr int kHalvings = 5;
  const Trial trial{id};
  float loses = kSlowestPace, wins = kFastestPace;
  for (int i = 0; i < kHalvings; ++i) {
    const float pace = (loses + wins) / 2;
    (trial.PlayedBy(PlayerAt(pace)).won ? wins : loses) = pace;
  }
  return {wins, trial.PlayedBy(kNormalPlayer).coins};
}

// Hint levels count from 1 but the list of prices from 0, so level 2 takes entry 1. An unknown
// item or level throws.
int CostOfHints(const Tables& tables, int restaurant, const TableGameplay& row) {
  const auto upgrades = tables.Read<std::vector<TableUpgrade>>(UpgradeTableName(restaurant));
  int cost = 0;
  for (const UpgradeHint& hint : ConnectDB::ParseUpgradeHints(row.NeedToUpgrade)) {
    cost += upgrades.at(hint.item).at(hint.level - 1).Price;
  }
  return cost;
}

std::vector<LevelFigures> Measure(const Scope& scope) {
  const Tables tables{Resources::Folder()};
  const std::vector<StageId> stages = StagesOf(scope.restaurants);
  const auto measured = MapInWorkers("Playing", stages, scope.workers, MeasureStage);

  std::vector<LevelFigures> levels;
  LevelFigures level;
  for (size_t i = 0; i < stages.size(); ++i) {
    const StageId id = stages[i];
    const TableGameplay row = tables.RowOf(id);
    const int restaurant = RestaurantOfLevel(id.world, id.level);
    // The totals start again here; otherwise they run on from the level before.
    if (restaurant != level.restaurant) level = {.restaurant = restaurant};
    level.id = id;
    level.difficulty[id.stage - 1] = measured[i].pace;
    level.mark[id.stage - 1] = row.GemRewardHard;
    const int keyStage = tables.Read<TableControlKey>(KeyTableName(id.world)).at(id.level).Key;
    // With a Key of 2, and stages that pay 100, 120 and 130, the level adds 220.
    if (id.stage <= keyStage) level.earned += measured[i].coins;
    if (id.stage == 1) level.needed += CostOfHints(tables, restaurant, row);
    // By now the level's three stages have overwritten what the previous level left in the arrays.
    if (id.stage == kStages) levels.push_back(level);
  }
  return levels;
}

constexpr float kWidth = 1400, kMargin = 70, kChartHeight = 270, kChartPitch = 380;
constexpr int kGridLines = 6;
constexpr const char* kStageColours[kStages] = {"#5fb53a", "#e9a21f", "#b8356a"};

/// One chart, with a column for each level and a band for each restaurant.
class Chart {
 public:
  using Value = std::function<float(const LevelFigures&)>;

  Chart(const std::vector<LevelFigures>& levels, std::string_view title, float highest)
      : levels{levels}, highest{highest} {
    Add(R"(<text y="-34" font-size="18" font-weight="bold">{}</text>)", title);
    // Before the grid, so that the coloured bands do not hide it.
    for (size_t i = 0; i < levels.size(); ++i) DrawColumn(i);
    for (int line = 0; line <= kGridLines; ++line) {
      const float value = highest * line / kGridLines;
      Add(R"(<path d="M0 {0:.0f}H{1}" stroke="#5a2d1f" opacity=".15"/>)"
          R"(<text x="-8" y="{0:.0f}" dy="4" text-anchor="end">{2:g}</text>)",
          Y(value), kWidth - 2 * kMargin, value);
    }
  }

  /// It breaks between restaurants.
  void Line(std::string_view name, std::string_view colour, const Value& value) {
    std::string path;
    for (size_t i = 0; i < levels.size(); ++i) {
      path +=
          fmt::format("{}{:.1f} {:.1f}", Opens(i) ? 'M' : 'L', X(i + 0.5f), Y(value(levels[i])));
    }
    Add(R"(<path d="{}" fill="none" stroke="{}" stroke-width="2" stroke-linejoin="round"/>)", path,
        colour);
    Add(R"(<text x="{}" y="-12" fill="{}" font-weight="bold">{}</text>)", 90 * lines++, colour,
        name);
  }

  void Dot(size_t level, float value, std::string_view fill) {
    Add(R"(<circle cx="{:.1f}" cy="{:.1f}" r="3.5" fill="{}" stroke="#5a2d1f"/>)", X(level + 0.5f),
        Y(value), fill);
  }

  std::string AtRow(int row) const {
    return fmt::format("<g transform=\"translate({} {})\">\n{}</g>\n", kMargin,
                       kMargin + row * kChartPitch, svg);
  }

 private:
  template <class... Args>
  void Add(fmt::format_string<Args...> format, Args&&... args) {
    svg += fmt::vformat(format, fmt::make_format_args(args...)) + '\n';
  }

  // Also gives widths: with 70 levels a column is 1260 / 70 = 18 wide, and X(10) is 180.
  float X(float column) const { return column * (kWidth - 2 * kMargin) / levels.size(); }
  // SVG counts y downwards: the highest value lands at 0, half of it at 135 and zero at 270.
  float Y(float value) const { return kChartHeight * (1 - value / highest); }
  bool Opens(size_t i) const { return i == 0 || levels[i - 1].restaurant != levels[i].restaurant; }

  void DrawColumn(size_t i) {
    const LevelFigures& level = levels[i];
    if (Opens(i)) {
      const auto count = std::ranges::count(levels, level.restaurant, &LevelFigures::restaurant);
      Add(R"(<rect x="{:.1f}" width="{:.1f}" height="{}" fill="{}"/>)", X(i), X(count),
          kChartHeight, level.restaurant % 2 ? "#fbeed5" : "#e0f2ee");
      Add(R"(<text x="{:.1f}" y="16">No. {}</text>)", X(i) + 6, level.restaurant);
    }
    if (level.id.level % 10 != 1) return;
    Add(R"(<text x="{:.1f}" y="{}" text-anchor="middle">{}-{}</text>)", X(i + 0.5f),
        kChartHeight + 18, level.id.world, level.id.level);
  }

  // Held by reference, so the levels must outlive the chart.
  const std::vector<LevelFigures>& levels;
  float highest;
  int lines = 0;
  std::string svg;
};

Chart DifficultyChart(const std::vector<LevelFigures>& levels) {
  Chart chart{levels, "The fewest taps a second that win (white: marked hard, black: super-hard)",
              kFastestPace};
  for (int stage = 0; stage < kStages; ++stage) {
    chart.Line(fmt::format("stage {}", stage + 1), kStageColours[stage],
               [=](const LevelFigures& level) { return level.difficulty[stage]; });
    for (size_t i = 0; i < levels.size(); ++i) {
      const int mark = levels[i].mark[stage];
      if (mark > 0) chart.Dot(i, levels[i].difficulty[stage], mark == 1 ? "white" : "black");
    }
  }
  return chart;
}

Chart CoinChart(const std::vector<LevelFigures>& levels) {
  // The top is rounded up to a multiple of 6000, which puts round numbers on the grid: 13500 coins
  // give an axis of 18000 with a line every 3000.
  constexpr float kAxisStep = kGridLines * 1000;
  const int most = std::ranges::max(levels, {}, &LevelFigures::earned).earned;
  Chart chart{levels,
              "Coins in each restaurant: earned by the bot up to each key, and needed for the "
              "hinted upgrades",
              std::ceil(most / kAxisStep) * kAxisStep};
  chart.Line("earned", "#c9730c", &LevelFigures::earned);
  chart.Line("needed", "#1b62ab", &LevelFigures::needed);
  return chart;
}

}  // namespace

// Measures first, so a failed job throws before the file is touched.
void Plot(const std::filesystem::path& file, const Scope& scope) {
  const std::vector<LevelFigures> levels = Measure(scope);
  Files::Write(file, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}")"
                                 R"( font-family="sans-serif" font-size="13" fill="#5a2d1f">)"
                                 R"(<rect width="{0}" height="{1}" fill="white"/>)"
                                 "\n{2}{3}</svg>\n",
                                 kWidth, 2 * kChartPitch, DifficultyChart(levels).AtRow(0),
                                 CoinChart(levels).AtRow(1)));
}

}  // namespace tools
