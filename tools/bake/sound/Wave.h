#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// Stereo sound in memory. Levels are in decibels below full scale.
class Wave {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  Wave() = default;
  /// From interleaved 32-bit floats, as `Bytes` gives them.
  explicit Wave(std::string_view bytes);
  std::string Bytes() const;

  double Seconds() const;
  float Peak() const;
  /// The level of the loudest stretch of that length, weighted as the ear hears it (LUFS).
  float Loudness(double seconds) const;

  void Amplify(float decibels);
  void Mix(const Wave& other, double atSeconds);
  /// Cuts to the length and lays what rang on past it over the start, so a loop has no seam.
  void Fold(double seconds);
  /// Fades out by that time at the latest, and drops the inaudible end.
  void EndBy(double seconds);

 private:
  std::vector<float> samples;
};

}  // namespace tools
