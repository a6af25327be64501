#include "engine/app/Placement.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr WindowFrame kTitleBar{.top = 22, .left = 1, .bottom = 5, .right = 1};
// A 1366x768 laptop with a 32-point panel along its top.
constexpr Placement kLaptop{.corner = {0, 32}, .size = {1366, 736}};

TEST(Placement, AWindowThatFitsStaysWhereItIs) {
  const Placement window{.corner = {44, 120}, .size = {1280, 600}};
  EXPECT_EQ(FitOnDesktop(window, kTitleBar, kLaptop), std::nullopt);
  const Placement flushWithTheEdges{.corner = {1, 54}, .size = {1364, 709}};
  EXPECT_EQ(FitOnDesktop(flushWithTheEdges, kTitleBar, kLaptop), std::nullopt);
}

TEST(Placement, ATitleBarNeverPushesTheBottomRowOffTheScreen) {
  struct Case {
    Placement window;
    Placement desktop;
    Placement expected;
  } cases[] = {
      // The canvas's own size on a screen of just that size.
      {{{1, 22}, {1280, 720}}, {{0, 0}, {1280, 720}}, {{1, 22}, {1278, 693}}},
      // A size remembered from a larger screen.
      {{{300, 200}, {1920, 1080}}, kLaptop, {{1, 54}, {1364, 709}}},
      // Fits in size, but was left hanging over the edge.
      {{{900, 500}, {800, 450}}, kLaptop, {{283, 183}, {800, 450}}},
  };
  for (const auto& [window, desktop, expected] : cases) {
    EXPECT_EQ(FitOnDesktop(window, kTitleBar, desktop), expected);
  }
}

}  // namespace
}  // namespace engine
