#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Builds the template content/templates/PATH.xml under `parent`, or as a root of the scene. The
/// copy is named after its source plus "(Clone)". Throws `ContentError`, leaving nothing behind.
Node& Instantiate(std::string_view path, Node* parent = nullptr);

/// The same, but inactive, so that it can be given its arguments before any callback runs.
Node& InstantiateInactive(std::string_view path, Node* parent = nullptr);

/// A deep copy: placement, attributes and bindings, with those that point inside it remapped.
Node& Instantiate(const Node& source, Node* parent = nullptr);

/// Builds a template and gives the component that it is about.
template <class T>
T& Instantiate(std::string_view path, Node* parent = nullptr) {
  return *Ref<T>{Instantiate(path, parent).GetInChildren<T>()};
}

/// Builds a template that is given as text, for tests and tools.
Node& InstantiateText(std::string_view xml, Node* parent = nullptr);

/// Builds any template or scene file, inactive and under its own name: "scenes/Start.xml".
Node& BuildFile(std::string_view file, Node* parent = nullptr);

bool HasTemplate(std::string_view path);

/// Drops what was read so far. Opening or closing a bundle changes what a path means.
void ForgetTemplates();

}  // namespace engine
