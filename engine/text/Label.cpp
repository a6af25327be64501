/*
 * Lays out and draws a text that is given directly or translated from a term or a phrase. The
 * setters only note what has changed: Text() translates when it is next asked, and Block() lays
 * out again when the text or a value in Fitting differs. Drawing, fault reports and the measures
 * of the shown text all go through Block(), so they agree with each other.
 */
#include "engine/text/Label.h"

#include "engine/render/Painter.h"
#include "engine/text/Markup.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextMesh.h"

namespace engine {
namespace {

/// Stands in `color` until the template has had its say.
constexpr Color kColorOfLook{-1, -1, -1, -1};
// Revisions count up from 0, so this matches none of them and forces a translation.
constexpr int kNotTranslated = -1;

// Decides for the text as a whole, which is never split between the two typefaces. The second one
// is taken without a check of its own.
const Typeface& TypefaceFor(const Typeface& wanted, std::string_view text) {
  if (!wanted.otherwise) return wanted;
  const bool suits = std::ranges::count(wanted.languages, Localisation::CurrentLanguage()) > 0 &&
                     Shaper::Covers(wanted.family, text);
  return suits ? wanted : *wanted.otherwise;
}

}  // namespace

/// All that decides the layout, besides the text.
struct Label::Fitting {
  const Typeface* typeface = nullptr;
  // Needed although Text() follows the language too: a text set directly stays the same, but its
  // locale, script font and typeface may not.
  int languageRevision = 0;
  Vec2 box{0};
  float fontSize = 0;
  float minFontSize = 0;
  float lineSpacing = 0;
  bool wrap = false;
  bool literal = false;

  bool operator==(const Fitting&) const = default;
};

struct Label::Cache {
  int translatedAt = kNotTranslated;
  std::optional<Fitting> fitting;  ///< Of `block`; none when the text has changed since.
  TextBlock block;
  bool checked = false;
  TextMesh mesh;
};

REGISTER_COMPONENT(Label);

Label::Label() : cache{std::make_unique<Cache>()} { color = kColorOfLook; }

// Defined here because destroying the cache needs the complete Cache.
Label::~Label() = default;

void Label::Describe(Attributes& attributes) {
  Graphic::Describe(attributes);
  attributes.Add("text", text).Add("term", term).Add("parameters", parameters).Add("look", look);
  attributes.Add("align", align).Add("wrap", wrap).Add("literal", literal).Add("curve", curve);
  attributes.Add("fontSize", fontSize).Add("minFontSize", minFontSize);
  attributes.Add("lineSpacing", lineSpacing);
  attributes.Add("outline", outline).Add("outlineColor", outlineColor);
  attributes.Add("shadow", shadow).Add("shadowColor", shadowColor);
}

void Label::OnLoaded() {
  // A colour that the template has set stays as it is.
  if (color == kColorOfLook) color = Look().color;
}

void Label::Inspect(Inspection& inspection) const {
  inspection.text = literal ? Text() : Markup::Read(Text()).plain;
}

const std::string& Label::Text() const {
  const bool follows = !term.empty() || !phrase.IsEmpty();
  if (follows && cache->translatedAt != Localisation::Revision()) {
    cache->translatedAt = Localisation::Revision();
    cache->fitting.reset();
    text = phrase.IsEmpty() ? Phrase{term, parameters}.Text() : phrase.Text();
  }
  return text;
}

void Label::SetText(std::string_view newText) {
  if (text != newText) {
    text = newText;
    cache->fitting.reset();
  }
  term.clear();
  phrase = {};
}

void Label::SetTerm(std::string_view newTerm, TermParameters newParameters) {
  if (newTerm.empty()) return SetText({});
  phrase = {};
  if (term == newTerm && parameters == newParameters) return;
  term = newTerm;
  parameters = std::move(newParameters);
  // The language has not changed, so it is this that makes Text() translate again.
  cache->translatedAt = kNotTranslated;
}

void Label::SetPhrase(const Phrase& newPhrase) {
  // A phrase of one term is bound as that term, so Term() reports it and setting an equal one
  // keeps the translation.
  if (const std::string* sole = newPhrase.SoleTerm()) {
    return SetTerm(*sole, newPhrase.SoleParameters());
  }
  if (newPhrase.IsEmpty()) return SetText({});
  term.clear();
  if (phrase == newPhrase) return;
  phrase = newPhrase;
  cache->translatedAt = kNotTranslated;
}

void Label::SetLook(std::string_view name) {
  look = &TextLook::Named(name);
  color = look->color;
}

// Collected afresh for each check of the layout, so a change to a public field or to the look
// takes effect without a call. A curved text is not wrapped, whatever `wrap` says.
Label::Fitting Label::CurrentFitting() const {
  const TextLook& base = Look();
  return {.typeface = base.typeface,
          .languageRevision = Localisation::Revision(),
          .box = GetNode().Size(),
          .fontSize = fontSize.value_or(base.fontSize),
          .minFontSize = minFontSize.value_or(base.minFontSize),
          .lineSpacing = lineSpacing.value_or(base.lineSpacing),
          .wrap = wrap && curve == 0,
          .literal = literal};
}

// The text is not part of the fitting, so whatever changes it must also reset the cached fitting.
TextBlock Label::Fit(const Fitting& fitting) const {
  const Typeface& typeface = TypefaceFor(*fitting.typeface, Text());
  const Language& language = Localisation::Current();
  return TextBlock::Fit({.shape = {.text = Text(),
                                   .family = typeface.family,
                                   .weight = typeface.weight,
                                   .locale = language.locale,
                                   .scriptFamily = language.scriptFamily,
                                   .literal = fitting.literal},
                         .box = fitting.box,
                         .fontSize = fitting.fontSize,
                         .minFontSize = fitting.minFontSize,
                         .lineSpacing = fitting.lineSpacing,
                         .wrap = fitting.wrap});
}

const TextBlock& Label::Block() const {
  const Fitting fitting = CurrentFitting();
  // Has to run before the comparison: after SetTerm the fitting can still be equal, and it is
  // Text() that resets it.
  Text();
  if (cache->fitting != fitting) {
    cache->block = Fit(fitting);
    cache->fitting = fitting;
    cache->checked = false;
    cache->mesh.Invalidate();
  }
  return cache->block;
}

Vec2 Label::PreferredSize() const {
  Fitting fitting = CurrentFitting();
  // Zero is unbounded, so nothing has to shrink: a box of 200 by 50 becomes 200 by 0 with wrapping
  // and 0 by 0 without. The result bypasses the cache, so each call lays out anew.
  fitting.box = {fitting.wrap ? fitting.box.x : 0, 0};
  return Fit(fitting).Size();
}

Rect Label::TextRect() const { return Aligned(Block().Size(), GetNode().LocalRect(), align); }

float Label::ShownFontSize() const { return Block().fontSize; }

// The list also holds the place where the text ends, hence one less.
int Label::CharacterCount() const { return Block().shaped->characterStarts.size() - 1; }

float Label::CharacterStart(int character) const {
  // Starts are in ems: 1.5 at a font size of 20 lies 30 to the right of the text's left edge. An
  // index out of range gives the first start or the end.
  const float ems = Block().shaped->characterStarts[std::clamp(character, 0, CharacterCount())];
  return TextRect().min.x + ems * ShownFontSize();
}

// Checked here and not when drawing, so that a run without a window finds the same faults.
void Label::LateUpdate() { ReportFaults(); }

void Label::ReportFaults() {
  const TextBlock& block = Block();
  // Block() above clears the flag with each new layout, so a fault is reported once per layout and
  // not every frame.
  if (std::exchange(cache->checked, true) || literal || text.empty()) return;
  if (block.clipped) Problem("Clipped label {}: \"{}\"", GetNode().Path(), text);
  if (block.shaped->lacksGlyphs) Problem("Missing glyph in {}: \"{}\"", GetNode().Path(), text);
}

void Label::Draw(Painter& painter) {
  if (color.a <= 0 || Text().empty()) return;
  const TextLook& base = Look();
  const Color edge = outlineColor.value_or(base.outlineColor);
  cache->mesh.Draw(painter, Block(),
                   {.area = TextRect(),
                    .lineAlign = Fractions(align).x,
                    .curve = curve,
                    .outline = outline.value_or(base.outline),
                    .shadow = shadow.value_or(base.shadow)},
                   {.letters = color,
                    .outline = edge,
                    .shadow = shadowColor.value_or(base.shadowColor.value_or(edge)),
                    .visibleCharacters = visibleCharacters,
                    .characterOpacity = characterOpacity});
}

}  // namespace engine
