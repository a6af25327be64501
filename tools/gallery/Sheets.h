#pragma once

#include <filesystem>
#include <string>

#include "engine/app/App.h"

namespace tools {

// Each writes the pages of one `Sheet`, named `out`.

void ShowSprites(engine::App& app, const std::string& folder, const std::filesystem::path& out);
/// A strip of each animation. The skins, if there are several, go to OUT-skins.png.
void ShowSkeleton(engine::App& app, const std::string& name, const std::filesystem::path& out);
void ShowEffect(engine::App& app, const std::string& name, const std::filesystem::path& out);

}  // namespace tools
