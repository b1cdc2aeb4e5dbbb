/*
 * Points at the next bottle to tap on the first level. Each Update decides afresh whether to
 * teach, shows or hides the ring and label to match, then moves them to the bottle that follows
 * from what is lifted. What it remembers is the last target and when it was first pointed at,
 * which times the pulse.
 */
#include "game/core/TutorialPointer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Bottle.h"
#include "game/core/PlayController.h"
#include "game/state/MotionSetting.h"
#include "game/state/Preference.h"

void TutorialPointer::Show(bool shown) {
  for (engine::Component* part : {static_cast<engine::Component*>(Ring), static_cast<engine::Component*>(Label)})
    if (part && part->gameObject()->activeSelf() != shown) part->gameObject()->SetActive(shown);
}

void TutorialPointer::Update() {
  ::PlayController* play = PlayController;
  // The size test has to stand before the two bottles are indexed. A recorded or running pour ends
  // the lesson.
  const bool teaching = play && !play->IsSideBoard() && Preference::Instance()->DataGame.CurrentLevel == 0 &&
                        play->GameActions().empty() && !play->HasRunningPours() && play->Bottles.size() >= 2 &&
                        play->Bottles[0]->gameObject()->activeSelf() && play->Bottles[1]->gameObject()->activeSelf();
  Show(teaching);
  // Has to follow Show, which has just switched the label on again.
  if (teaching && Label && HintWord && HintWord->gameObject()->activeInHierarchy())
    Label->gameObject()->SetActive(false);
  if (!teaching || !Ring) return;
  // First the bottle to lift; once one is lifted, the other one.
  Bottle* lifted = play->CurrentBottle;
  // With nothing lifted, or with the second bottle lifted, this is the first bottle.
  Bottle* next = lifted == play->Bottles[0] ? play->Bottles[1] : play->Bottles[0];
  engine::ui::RectTransform* body = next->RectContent;
  if (!body) return;
  const engine::Vector3 centre = body->TransformPoint({body->rect().center().x, body->rect().center().y, 0});
  const float pulse = PulseScale(next);
  Ring->transform()->SetPosition(centre);
  Ring->transform()->SetLocalScale({pulse, pulse, 1});
  if (Label) {
    const engine::Vector3 top = body->TransformPoint({0, body->rect().yMax(), 0});
    Label->transform()->SetPosition({top.x, top.y, 0});
  }
}

float TutorialPointer::PulseScale(const Bottle* target) {
  const float now = engine::Time::unscaledTime();
  if (target != _target) {
    _target = target;
    _targetSince = now;
  }
  const float age = now - _targetSince;
  if (age >= PULSE_SECONDS || MotionSetting::Reduced()) return 1;
  // Swings between 0.88 and 1.12, starting from 1 at age 0.
  return 1 + 0.12f * std::sin(age * 6);
}
