/*
 * Creates the tree of long-lived services: one root object with the game controller and the
 * Facebook helper, and child objects for analytics, remote configuration, ads and notifications.
 * The children share the root's lifetime, and the caller gets the root.
 */
#include "game/scenes/ServiceTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/app/GameController.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/FacebookHelper.h"
#include "game/services/FireBaseRemoteController.h"
#include "game/services/MaxModule.h"
#include "game/services/NotificationController.h"

using engine::GameObject;

engine::GameObject* BuildServiceTree() {
  // Opened before the first object and held until the return, so the whole tree is built within
  // it.
  engine::BuildScope scope;
  GameObject* root = GameObject::Create("GameController");
  root->AddComponent<GameController>();
  root->AddComponent<FacebookHelper>();

  GameObject::Create("AnalyticsController", root->transform())->AddComponent<AnalyticsController>();
  GameObject::Create("FireBaseRemoteController", root->transform())->AddComponent<FireBaseRemoteController>();

  GameObject* adsObject = GameObject::Create("AdsController", root->transform());
  auto* ads = adsObject->AddComponent<AdsController>();
  // The ads controller and its module share one object, and the controller reaches the module
  // through this field, so it must be set here.
  ads->MaxModule = adsObject->AddComponent<MaxModule>();

  // Kept with the controller's tree, so the reminders are scheduled whichever scene is shown.
  GameObject::Create("NotificationController", root->transform())->AddComponent<NotificationController>();
  return root;
}
