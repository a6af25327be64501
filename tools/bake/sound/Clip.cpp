/*
 * Turns source files into clips, the descriptions from which sounds are rendered. An .abc file
 * becomes a single looping tune with its text taken over as it stands; any other file is parsed as
 * XML, where each child of the root is an effect and each child of an effect is a layer. Notes in
 * a layer are completed into a whole score here, so that tunes and effects reach the renderer in
 * the same form. Mistakes are reported through the element where they were found.
 */
#include "tools/bake/sound/Clip.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/Xml.h"

namespace tools {
namespace {

using engine::XmlElement;

constexpr int kTuneRoom = 40;
// Steps per second, so a plain letter lasts a tenth of a second.
constexpr float kUsualPace = 10;

/// A General MIDI program, or a key of the drum kit.
struct Instrument {
  std::string_view name;
  int number;
  bool isDrum = false;
};

// Programs count from 0, as in MIDI itself, so the celesta is 8 although General MIDI charts
// number it 9.
constexpr Instrument kInstruments[] = {
    {"celesta", 8},         {"glockenspiel", 9},
    {"vibraphone", 11},     {"marimba", 12},
    {"xylophone", 13},      {"chimes", 14},
    {"pizzicato", 45},      {"harp", 46},
    {"timpani", 47},        {"strings", 48},
    {"voice", 53},          {"trumpet", 56},
    {"trombone", 57},       {"muted-trumpet", 59},
    {"brass", 61},          {"bassoon", 70},
    {"flute", 73},          {"kalimba", 108},
    {"applause", 126},      {"kick", 36, true},
    {"stick", 37, true},    {"snare", 38, true},
    {"crash", 49, true},    {"tambourine", 54, true},
    {"cowbell", 56, true},  {"woodblock", 76, true},
    {"triangle", 81, true},
};

/// Completes a line of notes into a score, where a plain letter lasts one step of the pace.
std::string ScoreOf(const XmlElement& notes) {
  const auto name = notes.Get<std::string>("on");
  const Instrument* instrument = std::ranges::find(kInstruments, name, &Instrument::name);
  if (instrument == std::end(kInstruments)) notes.Fail("there is no instrument " + name);
  std::ostringstream score;
  // The tempo counts eighths per minute: a pace of 10 gives Q:1/8=600. The equal beat values keep
  // a note's place in the bar from accenting it. Drums sit on channel 10, where the drummap makes
  // the letter C strike the chosen key, so the default "C" is one stroke of a drum or one note of
  // another instrument.
  score << "X:1\nM:none\nL:1/8\nQ:1/8=" << std::lround(60 * notes.Get("pace", kUsualPace))
        << "\nK:C\n%%MIDI beat 96 96 96 1\n%%MIDI transpose " << notes.Get("transpose", 0)
        << (instrument->isDrum ? "\n%%MIDI channel 10\n%%MIDI program 0\n%%MIDI drummap C "
                               : "\n%%MIDI program ")
        << instrument->number << '\n'
        << notes.Get<std::string>("abc", "C") << '\n';
  return score.str();
}

Clip::Layer ReadLayer(const XmlElement& element) {
  Clip::Layer layer;
  if (element.tag == "Notes") {
    layer.abc = ScoreOf(element);
  } else if (element.tag == "Synth") {
    layer.tone = element.Get<std::string>("tone");
  } else {
    element.Fail("an effect is made of <Notes> and <Synth>");
  }
  layer.fx = element.Get("fx", layer.fx);
  layer.at = element.Get("at", layer.at);
  layer.gain = element.Get("gain", layer.gain);
  // A time becomes an unsigned sample index when layers are mixed, so it cannot lie before the
  // start.
  if (std::ranges::any_of(layer.at, [](float at) { return at < 0; }))
    element.Fail("at is negative");
  return layer;
}

Clip ReadEffect(const XmlElement& element, const std::string& folder) {
  if (element.tag != "Effect") element.Fail("expected <Effect>");
  Clip clip{.path = folder + element.Get<std::string>("name"),
            .length = element.Get<float>("length"),
            .loops = element.Get("loops", false),
            .room = element.Get("room", 0),
            .level = element.Get("level", 0.f),
            .file = *element.file,
            .line = element.line};
  if (clip.length <= 0) element.Fail("length must be positive");
  for (const XmlElement& child : element.children) clip.layers.push_back(ReadLayer(child));
  return clip;
}

}  // namespace

// Serves as the cache key, so whatever changes the sound must be in it. The path, file and line
// stay out: a renamed clip, or an alias of one, finds the rendering that exists. Zero bytes part
// the texts, so "ab" beside "c" differs from "a" beside "bc".
std::string Clip::Recipe() const {
  std::ostringstream recipe;
  recipe << "clip " << isTune << ' ' << length << ' ' << loops << ' ' << room << ' ' << level;
  for (const Layer& layer : layers) {
    recipe << '\0' << layer.abc << '\0' << layer.tone << '\0' << layer.fx << '\0' << layer.gain;
    for (const float time : layer.at) recipe << ' ' << time;
  }
  return recipe.str();
}

std::vector<Clip> ReadClips(const File& source) {
  const std::string file = "content/" + source.path;
  if (source.path.ends_with(".abc")) {
    return {{.path = source.path.substr(0, source.path.rfind('.')),
             .layers = {{.abc = source.bytes}},
             .isTune = true,
             .loops = true,
             .room = kTuneRoom,
             .file = file}};
  }
  // Without a slash, `rfind` gives npos, which wraps to 0 when 1 is added and leaves the folder
  // empty.
  const std::string folder = source.path.substr(0, source.path.rfind('/') + 1);
  const XmlElement root = engine::ExpandXml(engine::ParseXml(source.bytes, file));
  std::vector<Clip> clips;
  for (const XmlElement& effect : root.children) clips.push_back(ReadEffect(effect, folder));
  return clips;
}

}  // namespace tools
