/*
 * Builds nodes from blueprints and decides whether the root wakes. Build returns an inactive root
 * along with the template's wish; Instantiate and InstantiateText apply that wish, while
 * InstantiateInactive and BuildFile ignore it.
 */
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Xml.h"
#include "engine/scene/templates/Blueprint.h"

namespace engine {
namespace {

std::string FileOf(std::string_view path) { return fmt::format("templates/{}.xml", path); }

Built BuildCopy(std::string_view path, Node* parent) {
  // The temporary shared pointer keeps the blueprint alive for the whole build, even if the cache
  // is cleared meanwhile.
  const Built built = Build(*Blueprint::OfFile(FileOf(path)), parent);
  built.root.name += "(Clone)";
  return built;
}

Node& Activated(Built built) {
  built.root.SetActive(built.active);
  return built.root;
}

}  // namespace

Node& Instantiate(std::string_view path, Node* parent) {
  return Activated(BuildCopy(path, parent));
}

Node& InstantiateInactive(std::string_view path, Node* parent) {
  return BuildCopy(path, parent).root;
}

Node& InstantiateText(std::string_view xml, Node* parent) {
  return Activated(Build(Blueprint::Of(ParseXml(xml, "text")), parent));
}

Node& BuildFile(std::string_view file, Node* parent) {
  return Build(*Blueprint::OfFile(file), parent).root;
}

bool HasTemplate(std::string_view path) { return Resources::Exists(FileOf(path)); }

void ForgetTemplates() { Blueprint::ForgetAll(); }

}  // namespace engine
