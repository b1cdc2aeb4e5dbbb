// The shop's template: the theme backdrop, the header with the home button, title and coin
// counter, the two page tabs, the two pages of six cells, and the draw and free-coins buttons.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

engine::GameObject* BuildDialogShop(engine::Transform* parent);
