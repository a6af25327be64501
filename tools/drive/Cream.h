#pragma once

#include <string>
#include <vector>

namespace tools {

/// A control that reaches onto the frame of the panel, card, lane or sunken field that holds it or
/// that it stands on, or past it, or into a scrolling list beside it.
struct OffTheCream {
  std::string control;  ///< Its path.
  std::string frame;    ///< The framed picture's path, or the list's.
  float reach = 0;      ///< How far past the cream, in canvas units, on its worst side.
};

/// Of the controls shown now, those that do not stand on the cream inside their frames, clear of
/// the lists beside them. A panel's red close button sits on its corner on purpose, and is left
/// out, as is a control that hangs wholly beside its panel.
std::vector<OffTheCream> ControlsOffTheCream();

/// Of the controls shown now, those that a framed picture of the same screen, drawn in front of
/// them, hides only in part: a page laid over another, whose button still shows below it. A tab
/// that stands out of the top of the page in front of it is left out. `frame` is the picture in
/// front, `reach` how far the control shows past its sides or its foot.
std::vector<OffTheCream> ControlsPeekingOut();

/// Of the speech bubbles shown now, the tips and the notes that pop out of a button, those that an
/// edge of the window or of a scrolling list cuts, with how much of them is lost.
std::vector<OffTheCream> BubblesCut();

/// A mark drawn over words on its panel.
struct Covered {
  std::string mark;   ///< Its path.
  std::string words;  ///< The label's path.
  float reach = 0;    ///< How far it reaches into them, in canvas units, the shorter way.
};

/// Of the ticks and locks shown now, those that lie over words on the same panel: a claimed
/// day's tick over the calendar's subtitle, or a tier's lock over its count.
std::vector<Covered> MarksOverWords();

}  // namespace tools
