#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Localisation.h"
#include "engine/text/Phrase.h"
#include "engine/text/TextLook.h"
#include "engine/ui/Align.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct TextBlock;

/// Text in its node's rectangle, where a side of zero is unbounded. It wraps and then shrinks to
/// fit; what is still too large at the smallest font size is a problem. `color` is that of the
/// letters, and its alpha also fades the outline and the shadow.
class Label : public Graphic {
 public:
  Label();
  ~Label() override;

  /// With its tags, and translated if it comes from a term.
  const std::string& Text() const;
  /// Ends the binding to a term.
  void SetText(std::string_view text);
  /// Shows the term's translation from now on, in whatever language is current.
  void SetTerm(std::string_view term, TermParameters parameters = {});
  /// Shows the phrase, and reads it again whenever the language changes.
  void SetPhrase(const Phrase& phrase);
  const std::string& Term() const { return term; }

  const TextLook& Look() const { return look ? *look : TextLook::Default(); }
  /// Also takes the look's colour. The other overrides stay.
  void SetLook(std::string_view name);

  /// The room that the text takes at its full font size, wrapped to the node's width.
  Vec2 PreferredSize() const;
  /// Where the text lies now, in the node's space.
  Rect TextRect() const;
  /// After shrinking.
  float ShownFontSize() const;
  /// Without the tags.
  int CharacterCount() const;
  /// The x at which a character of a one-line text starts, or at which the text ends.
  float CharacterStart(int character) const;

  /// Records a clipped text or a missing glyph as a problem. A shown label does so by itself.
  void ReportFaults();

  void Draw(Painter& painter) override;
  void Describe(Attributes& attributes) override;
  void Inspect(Inspection& inspection) const override;

  Align align = Align::Centre;
  bool wrap = true;
  /// For what players write: tags are not read, and a text that is too long is cut short.
  bool literal = false;
  /// The radius of the arc that the text follows: positive arches, negative sags, 0 is straight.
  float curve = 0;

  // Each of these, when set, replaces the look's.

  std::optional<float> fontSize;
  std::optional<float> minFontSize;
  std::optional<float> lineSpacing;
  std::optional<float> outline;
  std::optional<Color> outlineColor;
  std::optional<Vec2> shadow;
  std::optional<Color> shadowColor;  ///< The outline's, if neither the label nor its look has one.

  // For revealing a text bit by bit without moving any of it.

  int visibleCharacters = INT_MAX;
  std::vector<float> characterOpacity;  ///< Characters beyond its end are opaque.

 protected:
  void OnLoaded() override;
  void OnCreated() override { OnLoaded(); }

 private:
  struct Fitting;
  struct Cache;

  void LateUpdate() override;
  Fitting CurrentFitting() const;
  TextBlock Fit(const Fitting& fitting) const;
  const TextBlock& Block() const;

  const TextLook* look = nullptr;
  std::string term;
  TermParameters parameters;
  Phrase phrase;  ///< Of several pieces; one term is bound as `term`.
  mutable std::string text;
  const std::unique_ptr<Cache> cache;
};

}  // namespace engine
