/*
 * Plans one job for each folder of .txt files, which loads them all into one term table before
 * handing back unchanged copies, and a copy job for each other file.
 */
#include <filesystem>
#include <map>

#include "engine/text/TermTable.h"
#include "tools/bake/Job.h"

namespace tools {
namespace {

std::vector<File> CheckAndCopy(const std::vector<const File*>& language) {
  // Dropped on return: filling it serves as a check across the folder's files.
  engine::TermTable table;
  std::vector<File> copies;
  for (const File* file : language) {
    table.Add(file->bytes, "content/" + file->path);
    copies.push_back(*file);
  }
  return copies;
}

}  // namespace

std::vector<Job> PlanTerms(std::span<const File> sources, const Cache& cache) {
  std::vector<Job> jobs;
  std::map<std::string, std::vector<const File*>> languages;
  for (const File& source : sources) {
    if (source.path.ends_with(".txt")) {
      languages[std::filesystem::path{source.path}.parent_path()].push_back(&source);
    } else {
      jobs.push_back(PlanCopies({&source, 1}, cache).front());
    }
  }
  for (const auto& [folder, files] : languages) {
    // Holds pointers into `sources`, which must outlive the job.
    jobs.push_back({folder, files, [files = files] { return CheckAndCopy(files); }});
  }
  return jobs;
}

}  // namespace tools
