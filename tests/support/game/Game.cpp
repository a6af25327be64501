/*
 * Writes the save before the first frame reads it, and fails the test at the end on any problem
 * not taken.
 */
#include "tests/support/game/Game.h"

#include "engine/scene/Scenes.h"

namespace game {

Game::Game(const Save& save, const Options& options) : Driver{options} {
  save.Write();
  Frame();
}

Game::~Game() { EXPECT_THAT(Problems::All(), testing::IsEmpty()); }

std::vector<std::string> Game::TakeProblems() {
  std::vector<std::string> problems = Problems::All();
  Problems::Clear();
  return problems;
}

}  // namespace game
