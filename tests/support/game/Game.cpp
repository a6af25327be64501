#include "tests/support/game/Game.h"

#include "engine/scene/Scenes.h"

namespace game {

Game::Game(const Save& save, const Options& options) : Driver{options} {
  save.Write();
  Frame();
}

Game::~Game() { EXPECT_THAT(Problems::All(), testing::IsEmpty()); }

Node& Game::Open(std::string_view templatePath) {
  const Ref<Node> opened = Instantiate(templatePath, Scenes::Find("Popups"));
  Wait(1);
  return *opened;
}

std::vector<std::string> Game::TakeProblems() {
  std::vector<std::string> problems = Problems::All();
  Problems::Clear();
  return problems;
}

}  // namespace game
