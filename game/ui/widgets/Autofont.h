#pragma once

#include "game/core/Engine.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Switches labels between two looks: the first for Vietnamese, the second for other languages.
class Autofont final : public Component {
 public:
  /// The labels of `listText`.
  void SetFont(int idfont);
  /// Every label that is showing, by the current language.
  void SetFontALL();

  void Describe(Attributes& attributes) override { attributes.Add("ltstFont", ltstFont); }

 private:
  void Apply(const std::vector<Ref<Label>>& labels, int idfont) const;

  BoundList<Label> listText{this, "listText"};
  std::vector<std::string> ltstFont{"Body", "Body"};
  Handler onSet{this, "SetFont", &Autofont::SetFont};
  Handler onSetAll{this, "SetFontALL", &Autofont::SetFontALL};
};

}  // namespace game
