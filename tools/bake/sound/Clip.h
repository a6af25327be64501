#pragma once

#include <string>
#include <vector>

#include "tools/bake/Files.h"

namespace tools {

/// How to make one sound file.
struct Clip {
  /// Either a score or a synthesised tone.
  struct Layer {
    std::string abc;
    std::string tone;
    std::string fx;
    std::vector<float> at{0};  ///< It sounds once at each of these times.
    float gain = 0;            ///< Of its peak, in decibels against the other layers'.
  };

  /// Everything that decides how it sounds, and nothing else.
  std::string Recipe() const;

  std::string path;  ///< Such as "sound/Sounds/Magic", without an extension.
  std::vector<Layer> layers;
  bool isTune = false;  ///< A tune is one score, and loops after its last bar.
  float length = 0;
  bool loops = false;
  int room = 0;     ///< Reverberation, 0 to 100.
  float level = 0;  ///< Decibels above the loudness that all of its kind are brought to.
  std::string file;
  int line = 1;
};

/// The tune of an .abc file or the effects of an .xml file. Throws `ContentError`.
std::vector<Clip> ReadClips(const File& source);

/// The clip as an Ogg file. Throws `ContentError`, also when it is silent or would clip.
std::string Render(const Clip& clip);

}  // namespace tools
