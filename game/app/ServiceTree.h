// The application controller's object tree of the "Load" scene: the controller and the social
// login on the root, each service on a child of its own, wired as an editor would have.
#pragma once

namespace engine {
class GameObject;
}

engine::GameObject* BuildServiceTree();
