#pragma once

#include <filesystem>
#include <string>

#include "engine/app/App.h"
#include "engine/scene/Node.h"

namespace tools {

/// Pictures in a captioned grid, over as many pages as they need: NAME.png, NAME-2.png and so on.
/// No frame runs, so whatever is put on it stays as it was posed.
class Sheet {
 public:
  Sheet(engine::App& app, std::filesystem::path name, int columns, int rows);

  /// Gives the node to draw on, which is placed so that `bounds` fits the next cell.
  engine::Node& Add(std::string_view caption, const engine::Rect& bounds);
  /// Saves the last page.
  void Finish();

 private:
  engine::App& app;
  std::filesystem::path name;
  int columns;
  int rows;
  engine::Ref<engine::Node> page;
  int cellsOnPage = 0;
  int pagesSaved = 0;
};

/// Saves what the app shows as NAME.png, and prints that path.
void SavePicture(engine::App& app, const std::filesystem::path& name);

}  // namespace tools
