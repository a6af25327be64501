/*
 * Sets up translated labels and the look that goes with the language. I18nText binds its own label
 * once, at the start. changeFont restyles its parent's label each time it is enabled and when the
 * ChangeLanguage event arrives, both through Apply.
 */
#include "game/ui/text/I18nText.h"

#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/text/I18nManager.h"

namespace game {
namespace {

/// The heart count says "Full" in English; other languages need room for a longer word.
struct HeartCountLook {
  float fontSize;
  bool shrinks;
  Color color;
  float y;
};

constexpr HeartCountLook kEnglishHearts{17, false, kWhite, 5.7f};
constexpr HeartCountLook kOtherHearts{32, true, Color::Hex(0x83352E), 2.7f};

}  // namespace

REGISTER_COMPONENT(I18nText);
REGISTER_COMPONENT(changeFont);

void I18nText::Describe(Attributes& attributes) {
  attributes.Add("key", key).Add("i18n_params", i18n_params);
}

void I18nText::OnStarted() {
  I18nManager::SetLabelTerm(GetNode().Require<Label>(), key, i18n_params);
}

void changeFont::Describe(Attributes& attributes) {
  attributes.Add("font", font).Add("isHeartTopbar", isHeartTopbar);
}

void changeFont::OnCreated() {
  // The event hands Apply its flag; OnEnabled has to work it out from the saved and the current
  // language.
  EventDispatcher::AddListener(EventName::ChangeLanguage, this, &changeFont::Apply);
}

void changeFont::OnEnabled() {
  Apply(Prefs::GetString("SetCurrentLanguage") == "English" ||
        I18nManager::GetCurrentLanguage() == "English");
}

void changeFont::Apply(bool english) {
  Label& label = Ref { GetNode().Parent() } -> Require<Label>();
  const Color color = label.color;
  // at() throws if `font` lacks the chosen entry, so a template that sets it must give both.
  label.SetLook(font.at(english ? 0 : 1));
  // Puts back the colour from before SetLook; only the heart count goes on to replace it.
  label.color = color;
  if (!isHeartTopbar) return;

  const HeartCountLook& look = english ? kEnglishHearts : kOtherHearts;
  label.fontSize = look.fontSize;
  // English gets a minimum equal to its size, 17, which leaves nothing to shrink.
  label.minFontSize = look.shrinks ? std::nullopt : label.fontSize;
  label.color = look.color;
  label.GetNode().SetLocalPosition({label.GetNode().LocalPosition().x, look.y});
}

}  // namespace game
