#include <gmock/gmock.h>

#include <set>

#include "tools/drive/model/Steps.h"

namespace tools {
namespace {

// A failing sequence is printed, and read back to be played again: every step that a seed can
// draw must read back as itself.
TEST(SaveModelSteps, EveryPrintedStepReadsBackAsItself) {
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    for (const Step& step : SequenceOf(seed)) {
      SCOPED_TRACE(step.Text());
      Step read = ParseStep(step.Text());
      // What the text leaves out is what the step ignores.
      if (step.act != Step::Act::Damage) read.salt = step.salt;
      if (read.IsServers()) read.device = step.device;
      const bool hasAmount = step.act == Step::Act::Mail || step.act == Step::Act::Play ||
                             step.act == Step::Act::Kill || step.act == Step::Act::Clock ||
                             step.act == Step::Act::KillDuring;
      if (!hasAmount) read.amount = step.amount;
      const bool hasWhat = step.act == Step::Act::Buy || step.act == Step::Act::BuyInShop ||
                           step.act == Step::Act::Damage || step.act == Step::Act::Choose ||
                           step.act == Step::Act::KillDuring;
      if (!hasWhat) read.what = step.what;
      EXPECT_EQ(read, step);
    }
  }
}

// The steps come from the seed alone, and seeds near each other give unrelated sequences, not one
// sequence shifted by a few steps: no three steps in a row of one come in another.
TEST(SaveModelSteps, EachSeedGivesItsOwnSequenceAgainAndAgain) {
  constexpr size_t kRun = 3;
  const auto windows = [](const Sequence& steps) {
    std::set<std::vector<std::string>> runs;
    for (size_t at = 0; at + kRun <= steps.size(); ++at) {
      std::vector<std::string> run;
      for (size_t i = at; i < at + kRun; ++i)
        run.push_back(steps[i].Text() + std::to_string(steps[i].salt));
      runs.insert(run);
    }
    return runs;
  };
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    const Sequence steps = SequenceOf(seed);
    EXPECT_EQ(steps, SequenceOf(seed));
    const auto mine = windows(steps);
    for (uint64_t apart = 1; apart <= 12; ++apart) {
      for (const auto& run : windows(SequenceOf(seed + apart))) {
        EXPECT_FALSE(mine.contains(run)) << "seeds " << seed << " and " << seed + apart;
      }
    }
  }
}

TEST(SaveModelSteps, ALineThatIsNoStepIsRefused) {
  for (const char* line : {"", "cat: win", "ann: buy", "ann: buy com.example.nothing",
                           "ann: damage journal-side 1", "ann: shop maybe", "fly"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(ParseStep(line), std::exception);
  }
}

}  // namespace
}  // namespace tools
