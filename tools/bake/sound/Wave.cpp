/*
 * Holds interleaved stereo samples and does the arithmetic on them: measuring, scaling, mixing and
 * fitting to a length. Times are converted to whole frames, so left and right keep their places.
 * Values may exceed full scale in between, since floats do not clip.
 */
#include "tools/bake/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tools {
namespace {

// Keeps the logarithm finite: silence reads as -200 dB.
constexpr double kNoPower = 1e-20;

// Rounds to frames before counting channels, so the result is always even.
size_t SamplesIn(double seconds) { return std::lround(seconds * Wave::kRate) * Wave::kChannels; }

float Factor(float decibels) { return std::pow(10.f, decibels / 20); }

float Decibels(double power) { return 10 * std::log10(std::max(power, kNoPower)); }

// One second-order filter section. `z1` and `z2` carry its past from sample to sample, so each
// channel needs its own.
struct Biquad {
  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }

  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
};

/// The K-weighting of ITU-R BS.1770 at our sample rate.
struct Ear {
  static constexpr float kOffset = -0.691f;
  Biquad shelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
  Biquad highPass{1, -2, 1, -1.98916967, 0.98919904};
};

}  // namespace

Wave::Wave(std::string_view bytes) : samples(bytes.size() / sizeof(float)) {
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
}

std::string Wave::Bytes() const {
  return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

double Wave::Seconds() const { return static_cast<double>(samples.size()) / (kRate * kChannels); }

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return Decibels(peak * peak);
}

float Wave::Loudness(double seconds) const {
  // Counts samples of both channels, and at least one frame, so the division below is never by
  // zero.
  const size_t window = std::max<size_t>(SamplesIn(seconds), kChannels);
  Ear ears[kChannels];
  std::vector<float> power(samples.size());
  double sum = 0;
  double loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    Ear& ear = ears[i % kChannels];
    const double heard = ear.highPass(ear.shelf(samples[i]));
    // A running sum over the last `window` samples: the new power enters and the one that falls
    // out is subtracted.
    sum += power[i] = heard * heard;
    if (i >= window) sum -= power[i - window];
    loudest = std::max(loudest, sum);
  }
  // Gives the mean power of each channel, added together. The whole window counts even if the
  // sound is shorter, so 0.05 s of steady sound measured over 0.1 s reads 3 dB lower.
  return Decibels(loudest * kChannels / window) + Ear::kOffset;
}

void Wave::Amplify(float decibels) {
  const float factor = Factor(decibels);
  for (float& sample : samples) sample *= factor;
}

void Wave::Mix(const Wave& other, double atSeconds) {
  const size_t start = SamplesIn(atSeconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Wave::Fold(double seconds) {
  const size_t length = std::max<size_t>(SamplesIn(seconds), kChannels);
  // The remainder lets a tail longer than the loop wrap repeatedly: with a length of 4, sample 9
  // lands on 1.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Wave::EndBy(double seconds) {
  constexpr double kFadingShare = 0.35;
  constexpr float kInaudible = -60;
  const size_t length = SamplesIn(seconds);
  samples.resize(length);
  for (size_t i = 0; i < length; ++i) {
    // Full level until the last 35%, then a squared ramp: with 100 samples, number 90 has 10/35
    // left and is scaled by about 0.08.
    const double fade = std::min(1.0, (length - i) / (length * kFadingShare));
    samples[i] *= fade * fade;
  }
  // A thousandth of the peak.
  const float floor = Factor(Peak() + kInaudible);
  while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
  // Restores a right-hand sample that was dropped without its left one: 7 becomes 8.
  samples.resize((samples.size() + kChannels - 1) / kChannels * kChannels);
}

}  // namespace tools
