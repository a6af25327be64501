#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Reuses copies of one template. A copy that was deactivated is free again, in the state it was
/// left in.
class ObjectPool {
 public:
  explicit ObjectPool(std::string templatePath) : templatePath{std::move(templatePath)} {}

  Node& Spawn(Node* parent);

 private:
  std::string templatePath;
  std::vector<Ref<Node>> copies;
};

}  // namespace engine
