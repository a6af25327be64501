/*
 * Drops gone and doomed copies, then reuses the first inactive one or builds another, inactive in
 * both cases, so that the parent is set before activation.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/scene/Template.h"

namespace engine {

Node& ObjectPool::Spawn(Node* parent) {
  std::erase_if(copies, [](const Ref<Node>& copy) { return !copy || copy->IsDoomed(); });
  const auto idle = std::ranges::find_if(copies, [](auto& copy) { return !copy->IsActiveSelf(); });
  Node& node = idle == copies.end()
                   ? *copies.emplace_back(InstantiateInactive(templatePath, parent))
                   : **idle;
  node.SetParent(parent);
  node.SetActive(true);
  return node;
}

}  // namespace engine
