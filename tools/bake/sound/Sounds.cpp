/*
 * Plans one job per sound source. Ordinary sources render the clips they describe; the alias list
 * renders clips of the other sources again under second names. Renderings go through the cache by
 * recipe, which leaves out the name, so an alias can share its original's entry.
 */
#include <algorithm>

#include "engine/assets/Xml.h"
#include "tools/bake/Job.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/sound/Clip.h"

namespace tools {
namespace {

constexpr std::string_view kAliases = "sound/aliases.xml";

std::vector<File> RenderAll(const std::vector<Clip>& clips, const Cache& cache) {
  std::vector<File> files(clips.size());
  // Each call writes only its own element of a vector sized beforehand, so the calls need no lock
  // and the order stays that of the clips.
  InParallel(clips.size(), [&](size_t i) {
    files[i] = {clips[i].path + ".ogg",
                cache.Get(clips[i].Recipe(), [&] { return Render(clips[i]); })};
  });
  return files;
}

/// The clips that `list` gives a second name, under that name.
std::vector<Clip> ReadAliases(const File& list, std::span<const File> sources) {
  std::vector<Clip> known;
  for (const File& source : sources) {
    // Told apart by address, so `list` must be an element of `sources`, not a copy.
    if (&source != &list) std::ranges::move(ReadClips(source), std::back_inserter(known));
  }
  const auto root = engine::ExpandXml(engine::ParseXml(list.bytes, "content/" + list.path));
  std::vector<Clip> clips;
  for (const engine::XmlElement& alias : root.children) {
    const auto of = alias.Get<std::string>("of");
    const auto clip = std::ranges::find(known, "sound/" + of, &Clip::path);
    if (clip == known.end()) alias.Fail("there is no clip " + of);
    clips.emplace_back(*clip).path = "sound/" + alias.Get<std::string>("name");
  }
  return clips;
}

}  // namespace

std::vector<Job> PlanSounds(std::span<const File> sources, const Cache& cache) {
  std::vector<const File*> all;
  for (const File& source : sources) all.push_back(&source);
  std::vector<Job> jobs;
  for (const File& source : sources) {
    const bool aliases = source.path == kAliases;
    // The alias job names all sources, since it reads them all. The work refers to `sources` and
    // `cache`, which must outlive it.
    jobs.push_back({source.path, aliases ? all : std::vector{&source}, [=, &source, &cache] {
                      return RenderAll(aliases ? ReadAliases(source, sources) : ReadClips(source),
                                       cache);
                    }});
  }
  return jobs;
}

}  // namespace tools
