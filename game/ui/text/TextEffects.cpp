/*
 * Reveals text bit by bit, by opacity or by a limit on visible characters, while the label already
 * holds all of it. Each routine awaits between steps and ends with the whole text uncovered.
 * UIEffect reads its story from one TextStyle, types it into another, and then sets completetext
 * and shows the next button.
 */
#include "game/ui/text/TextEffects.h"

#include "engine/base/Unicode.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "game/ui/text/I18nManager.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

constexpr float kSlowestPass = 0.25f;
constexpr float kPassPerSpeed = 0.01f;
constexpr float kPauseBeforeWhite = 1;
constexpr float kFastKeystroke = 0.015f;
constexpr float kPauseBeforeSpeech = 0.3f;
constexpr float kKeystroke = 0.02f;
constexpr float kPauseAfterTaggedRun = 0.01f;
constexpr std::string_view kGreetingTerm = "TusDecorate11";

}  // namespace

REGISTER_COMPONENT(RollingTextFade);
REGISTER_COMPONENT(TextEffect);
REGISTER_COMPONENT(UIEffect);

void RollingTextFade::Describe(Attributes& attributes) {
  attributes.Add("FadeSpeed", FadeSpeed).Add("range", range);
}

Routine RollingTextFade::FadeInText() {
  complete = false;
  if (!txtContent) txtContent = GetNode().Require<Label>();
  const float passes = std::max(range, 1);
  for (int pass = 1;; ++pass) {
    std::vector<float>& opacity = txtContent->characterOpacity;
    opacity.resize(txtContent->CharacterCount());
    // With a range of 3, pass 1 gives the first character 1/3 and the rest 0; pass 3 gives 1, 2/3,
    // 1/3. The last character turns opaque last, so it alone decides the end.
    for (int i = 0; i < std::ssize(opacity); ++i) opacity[i] = Clamp01((pass - i) / passes);
    if (opacity.empty() || opacity.back() == 1) break;
    // The default FadeSpeed of 23 waits 0.25 - 0.23 = 0.02 seconds; at 25 no wait is left.
    co_await Seconds(kSlowestPass - kPassPerSpeed * FadeSpeed);
  }
  complete = true;
  co_await Seconds(kPauseBeforeWhite);
  txtContent->color = kWhite;
}

void TextEffect::OnCreated() {
  if (icon) icon->SetActive(false);
  if (btnOK) btnOK->SetActive(false);
  StartRoutine(PlayText());
}

Routine TextEffect::PlayText() {
  const Ref<Label> label = GetNode().Get<Label>();
  for (int typed = 1; label && typed < label->CharacterCount(); ++typed) {
    label->visibleCharacters = typed;
    co_await Seconds(kFastKeystroke);
  }
  // The loop stops one character short; lifting the limit uncovers the rest.
  if (label) label->visibleCharacters = INT_MAX;
}

void UIEffect::OnEnabled() {
  instance = this;
  completetext = false;
  StartRoutine(PlayText());
}

std::string UIEffect::Story() const {
  const std::string story = textutorial->GetCurrentContent();
  // A missing term translates to an empty text, which an empty story would match, so the term is
  // checked first.
  const bool greets = I18nManager::CheckTermExist(kGreetingTerm) &&
                      story == I18nManager::GetTextI18n(kGreetingTerm);
  // The name is escaped so that a tag inside it is shown as letters and not read as markup.
  return greets ? ReplaceAll(story, "{0}", Markup::Escape(Prefs::GetString("fullName"))) : story;
}

Routine UIEffect::PlayText() {
  txtComplete->ChangeContent("");
  co_await Seconds(kPauseBeforeSpeech);
  const Markup story = Markup::Read(Story());
  const Ref<Label> label = txtComplete->GetLabel();
  label->SetText(Story());
  label->visibleCharacters = 0;
  for (const Markup::Span& span : story.spans) {
    // span.end counts bytes of `plain`, but visibleCharacters counts characters: in UTF-8, "été"
    // has five bytes and three characters.
    const int end = Unicode::Length(std::string_view{story.plain}.substr(0, span.end));
    const bool tagged = span.bold || span.italic || span.color;
    while (label->visibleCharacters < end) {
      // A tagged run appears whole after one short pause; plain text comes one character at a
      // time, so 10 characters take 0.2 seconds.
      label->visibleCharacters = tagged ? end : label->visibleCharacters + 1;
      co_await Seconds(tagged ? kPauseAfterTaggedRun : kKeystroke);
    }
  }
  label->visibleCharacters = INT_MAX;
  completetext = true;
  btnNext->SetActive(true);
}

}  // namespace game
