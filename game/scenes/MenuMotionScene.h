// A small scene that shows the two motion components at work: five screen-wide pages in a snap
// scroller, and a card that a button shakes. Registered as "MenuMotion"; no stage opens it.
#pragma once

namespace engine {
class GameObject;
}

void RegisterMenuMotionScene();
// Builds the scene's canvas and returns it.
engine::GameObject* BuildMenuMotionScene();
