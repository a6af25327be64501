#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"

namespace tools {

/// Opens every bundle that the build made, shipped or not. One that fails is a problem.
std::vector<std::unique_ptr<engine::Bundle>> OpenAllBundles();

/// The names of the files of one kind: "res2/pan" for "skeletons/res2/pan.xml".
std::vector<std::string> NamesOf(const std::string& kind);
std::vector<std::string> SpriteFolders();

}  // namespace tools
