#pragma once

#include "engine/base/Math.h"

namespace game {

/// A colour for the letters, together with an outline style.
enum class TYPE_TEXT {
  None,
  Header,
  Content,
  ButtonGreen,
  ButtonRed,
  ButtonYellow,
  ButtonGrey,
  ButtonBlue,
  AdsReward,
  TopbarMap,
  ContentNumber,
  titleAchie,
  AchieComplete,
  ContentAchie,
  HeaderWelcomePack,
  DailyTaskContent,
  MaxUpgrade,
  ButtonPink,
  Loading,
  LoadingDefaut,
  TextGreen,
  TextViolet,
  TextTrangVienTim,  ///< White with a violet edge.
  HeaderSpecial,
  HeaderMega,
  FPE,
};

enum class TYPE_OUTLINE_SHADOW {
  None,
  Header,
  ButtonGreen,
  ButtonRed,
  ButtonYellow,
  ButtonGrey,
  ButtonBlue,
  AdsReward,
  titleAchie,
  AchieComplete,
  HeaderWelcomePack,
  DailyTaskContent,
  ButtonPink,
  Loading,
  LoadingDefaut,
  TextGreen,
  TextTrangVienTim,
  HeaderSpecial,
  HeaderMega,
  FPE,
};

/// Lengths are fractions of the font size, as a label takes them.
struct TextEdge {
  engine::Color color;
  float outline = 0;
  engine::Vec2 shadow{0};
};

// A value outside its enumeration counts as `None`.

engine::Color ColorOf(TYPE_TEXT look);
TYPE_OUTLINE_SHADOW OutlineOf(TYPE_TEXT look);
TextEdge EdgeOf(TYPE_OUTLINE_SHADOW style);

}  // namespace game
