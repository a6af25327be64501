#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct XmlElement;

/// A template with its kit elements written out: what to build, node by node.
struct Blueprint {
  /// Where something was written. Each use of a file is a scope of its own for ids.
  struct Origin {
    [[noreturn]] void Fail(std::string_view reason) const;

    std::shared_ptr<const std::string> file;
    int line = 0;
    int scope = 0;
  };

  struct Part {
    ComponentFactory factory;
    Origin origin;
  };

  struct Setting {
    std::string name;
    std::string value;
    Origin origin;
  };

  /// Cached. Throws `ContentError`.
  static std::shared_ptr<const Blueprint> OfFile(std::string_view file);
  static Blueprint Of(const XmlElement& root);
  static void ForgetAll();

  std::string name;
  std::string id;
  int scope = 0;
  std::vector<Part> components;
  std::vector<Setting> settings;
  std::vector<Blueprint> children;
};

/// The root comes back inactive; the result says whether the template wants it active.
struct Built {
  Node& root;
  bool active;
};

Built Build(const Blueprint& blueprint, Node* parent);

}  // namespace engine
