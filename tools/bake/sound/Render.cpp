/*
 * Renders a clip into an Ogg file. Each layer is played or synthesised, sent through its effects
 * and mixed at its times; the mix gets its reverberation, is fitted to its length and brought to a
 * common loudness. Loudness comes last because folding and fading change it.
 */
#include <algorithm>
#include <cmath>

#include "engine/assets/Xml.h"
#include "tools/bake/sound/Clip.h"
#include "tools/bake/sound/Studio.h"

namespace tools {
namespace {

constexpr float kTuneLoudness = -22;    ///< Over the whole tune.
constexpr float kEffectLoudness = -17;  ///< Over the loudest moment.
constexpr double kMoment = 0.1;
constexpr float kSilence = -90;
/// Ogg encoding overshoots a little.
constexpr float kHighestPeak = -1.5f;

// Hands the wave on, so that the check can stand inside an expression. An empty wave counts as
// silent too.
Wave Audible(Wave wave) {
  if (wave.Peak() < kSilence) throw std::runtime_error{"it is silent, or one of its layers is"};
  return wave;
}

Wave MixLayers(const Clip& clip, const Studio& studio) {
  Wave mix;
  for (const Clip::Layer& layer : clip.layers) {
    Wave wave = Audible(layer.abc.empty() ? studio.Synthesise(layer.tone)
                                          : studio.Play(layer.abc, clip.isTune));
    wave = Audible(studio.Process(std::move(wave), layer.fx));
    // Sets the peak to `gain`: a layer that peaks at -12 with a gain of -3 is raised by 9 dB.
    wave.Amplify(layer.gain - wave.Peak());
    for (const float time : layer.at) mix.Mix(wave, time);
  }
  if (clip.room == 0) return Audible(std::move(mix));
  // Two seconds of added silence give the reverberation room to ring out.
  return studio.Process(Audible(std::move(mix)),
                        "pad 0 2 reverb " + std::to_string(clip.room) + " 60 70 100 12 -3");
}

void Normalise(Wave& wave, const Clip& clip) {
  const float excess = clip.isTune ? wave.Loudness(wave.Seconds()) - kTuneLoudness
                                   : wave.Loudness(kMoment) - kEffectLoudness;
  // An effect measured at -20 has an excess of -3, so at level 0 it is raised by 3 dB to -17.
  wave.Amplify(clip.level - excess);
  if (const float over = wave.Peak() - kHighestPeak; over > 0) {
    throw std::runtime_error{"it would clip; soften its attack or lower its level by " +
                             std::to_string(std::lround(std::ceil(over))) + " dB"};
  }
}

}  // namespace

std::string Render(const Clip& clip) try {
  const Studio studio;
  Wave wave = MixLayers(clip, studio);
  const double length = clip.isTune ? studio.SecondsOf(clip.layers[0].abc) : clip.length;
  if (clip.loops) {
    wave.Fold(length);
  } else {
    wave.EndBy(length);
  }
  // Fitting the length may have cut off all that could be heard.
  wave = Audible(std::move(wave));
  Normalise(wave, clip);
  return studio.EncodeOgg(wave);
} catch (const ScoreError& error) {
  throw engine::ContentError{clip.file, clip.isTune ? error.line : clip.line, error.what()};
} catch (const std::runtime_error& error) {
  throw engine::ContentError{clip.file, clip.line, clip.path + ": " + error.what()};
}

}  // namespace tools
