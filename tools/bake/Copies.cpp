/*
 * Plans one job for each source file that goes into the build unchanged, parsing XML and JSON
 * first so that a malformed file fails.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Xml.h"
#include "tools/bake/Job.h"

namespace tools {
namespace {

void CheckJson(std::string_view text, std::string_view file) {
  try {
    [[maybe_unused]] const auto parsed = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
    throw engine::ContentError{file, static_cast<int>(line), error.what()};
  }
}

std::vector<File> Copy(const File& source) {
  if (source.path.ends_with(".xml")) engine::ParseXml(source.bytes, "content/" + source.path);
  if (source.path.ends_with(".json")) CheckJson(source.bytes, "content/" + source.path);
  return {source};
}

}  // namespace

std::vector<Job> PlanCopies(std::span<const File> sources, const Cache&) {
  std::vector<Job> jobs;
  for (const File& source : sources) {
    // Refers to the caller's file, which must outlive the job.
    jobs.push_back({source.path, {&source}, [&source] { return Copy(source); }});
  }
  return jobs;
}

}  // namespace tools
