#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A sound or a piece of music, still encoded.
class AudioClip {
 public:
  /// Reads only the length. Throws if the bytes are not Ogg Vorbis.
  AudioClip(std::string path, std::string ogg);

  /// "Sounds/Magic"
  const std::string& Path() const { return path; }
  /// "Magic"
  std::string_view Name() const { return std::string_view{path}.substr(path.rfind('/') + 1); }
  /// In seconds.
  float Length() const { return length; }
  const std::string& Ogg() const { return ogg; }

 private:
  std::string path;
  std::string ogg;
  float length;
};

/// Playing a null clip does nothing.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Lets a template name a clip by its path.
void Parse(std::string_view text, AudioClipPtr& clip);

}  // namespace engine
