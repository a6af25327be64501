#include "game/ui/text/TextLooks.h"

#include <iterator>

namespace game {
namespace {

using enum TYPE_OUTLINE_SHADOW;

struct Look {
  uint32_t rgb;
  TYPE_OUTLINE_SHADOW outline;
};

constexpr Look kLooks[] = {
    {0xFFFFFF, None},               // None
    {0xFFFFFF, Header},             // Header
    {0xBD5837, None},               // Content
    {0xFFFFFF, ButtonGreen},        // ButtonGreen
    {0xFFFFFF, ButtonRed},          // ButtonRed
    {0xFFFFFF, ButtonYellow},       // ButtonYellow
    {0xFFFFFF, ButtonGrey},         // ButtonGrey
    {0xFFFFFF, ButtonBlue},         // ButtonBlue
    {0xFFFFFF, AdsReward},          // AdsReward
    {0x83352E, None},               // TopbarMap
    {0x9C472B, None},               // ContentNumber
    {0xFFFFFF, titleAchie},         // titleAchie
    {0xFFEE54, AchieComplete},      // AchieComplete
    {0xC04C0A, None},               // ContentAchie
    {0xFFFFFF, HeaderWelcomePack},  // HeaderWelcomePack
    {0xFFFFFF, DailyTaskContent},   // DailyTaskContent
    {0xB21900, None},               // MaxUpgrade
    {0xFFFFFF, ButtonPink},         // ButtonPink
    {0xFFFFFF, Loading},            // Loading
    {0xFFFFFF, LoadingDefaut},      // LoadingDefaut
    {0x8ED815, TextGreen},          // TextGreen
    {0x7D20D9, None},               // TextViolet
    {0xFFFFFF, TextTrangVienTim},   // TextTrangVienTim
    {0xCB0940, HeaderSpecial},      // HeaderSpecial
    {0xFFFFFF, HeaderMega},         // HeaderMega
    {0xFEEA00, FPE},                // FPE
};
static_assert(std::size(kLooks) == static_cast<size_t>(TYPE_TEXT::FPE) + 1);

struct Outline {
  uint32_t rgb;
  float weight;
  engine::Vec2 shadow{0};
};

constexpr Outline kOutlines[] = {
    {0xFFFFFF, 0},                 // None
    {0xAF4F18, 1.5f},              // Header
    {0x208D03, 1.5f},              // ButtonGreen
    {0xB91900, 1.5f},              // ButtonRed
    {0xC35C0B, 1.5f},              // ButtonYellow
    {0x5A5A5A, 0.5f},              // ButtonGrey
    {0x0564C3, 1.5f},              // ButtonBlue
    {0xAD4D09, 1.5f},              // AdsReward
    {0x936B6B, 1.5f},              // titleAchie
    {0x953A17, 0.5f},              // AchieComplete
    {0x9A3B28, 1, {0, -1.25f}},    // HeaderWelcomePack
    {0x953A17, 5},                 // DailyTaskContent
    {0x7F2078, 1},                 // ButtonPink
    {0x478C25, 0.5f, {1.5f, -1}},  // Loading
    {0xAD4D09, 0.5f, {1.5f, -1}},  // LoadingDefaut
    {0x478C25, 0, {0, -2}},        // TextGreen
    {0xAA52D7, 1.5f},              // TextTrangVienTim
    {0xFFD774, 1.5f},              // HeaderSpecial
    {0x6B3582, 1},                 // HeaderMega
    {0xCE3611, 1},                 // FPE
};
static_assert(std::size(kOutlines) == static_cast<size_t>(FPE) + 1);

// From weights to fractions of the font size. The usual 1.5 matches the outlines of the artwork;
// the lightest must still read as an outline, and the heaviest must not close up the letters.
constexpr float kThinnest = 0.055f;
constexpr float kThickest = 0.13f;
constexpr float kWidthPerWeight = 0.03f;
constexpr float kShadowPerWeight = 0.045f;
/// Letters without a shadow of their own stand on a lip, as the buttons do.
constexpr float kLipPerWidth = 0.6f;

template <class Row, size_t kCount>
const Row& RowOf(const Row (&table)[kCount], auto value) {
  const auto index = static_cast<size_t>(value);
  return table[index < kCount ? index : 0];
}

}  // namespace

engine::Color ColorOf(TYPE_TEXT look) { return engine::Color::Hex(RowOf(kLooks, look).rgb); }

TYPE_OUTLINE_SHADOW OutlineOf(TYPE_TEXT look) { return RowOf(kLooks, look).outline; }

TextEdge EdgeOf(TYPE_OUTLINE_SHADOW style) {
  const auto& [rgb, weight, shadow] = RowOf(kOutlines, style);
  const float width = weight > 0 ? std::min(kThinnest + weight * kWidthPerWeight, kThickest) : 0;
  const engine::Vec2 lip{0, -width * kLipPerWidth};
  return {.color = engine::Color::Hex(rgb),
          .outline = width,
          .shadow = shadow == engine::Vec2{0} ? lip : shadow * kShadowPerWeight};
}

}  // namespace game
