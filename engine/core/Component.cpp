/*
 * Both shortcuts dereference _gameObject, which starts null, so the component must be attached
 * first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name(); }

}  // namespace engine
