/*
 * Fills one stat line from a fixed table of icon, title and unit, then shows either the pair of
 * amounts or the full-level amount alone.
 */
#include "game/upgrades/UpgradeStat.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/ui/hud/ResoureMapHandle.h"

namespace game {

REGISTER_COMPONENT(UpgradeStat);

namespace {

struct Wording {
  std::string_view icon;
  std::string_view title;
  std::string_view unit;  ///< A term, or empty for a bare number.

  std::string Amount(int value) const {
    const std::string number = std::to_string(value);
    return unit.empty() ? number : Localisation::Translate(unit, {{"0", number}});
  }
};

/// By `Kind`.
constexpr Wording kWordings[] = {
    {"ui/coin", "Up3", ""},
    {"ui/clock", "Up10", "Unit/seconds"},
    {"ui/dish", "Up11", ""},
};

}  // namespace

void UpgradeStat::Show(Kind kind, int current, int next, bool isFull) {
  // The enum's value is the index, so a new Kind needs its row at the same position in kWordings.
  const Wording& wording = kWordings[static_cast<int>(kind)];
  imgType->SetSprite(wording.icon);
  if (kind == Kind::Price) ResoureMapHandle::ChangeUICoin(*imgType);
  txtTitle->SetTerm(wording.title);
  txtCur->SetText(wording.Amount(current));
  txtUp->SetText(wording.Amount(next));
  // Both layouts are filled on each call; the two flags below decide which one is seen.
  txtMax->SetText(txtUp->Text());
  ObjInfo->SetActive(!isFull);
  txtMax->SetActive(isFull);
}

}  // namespace game
