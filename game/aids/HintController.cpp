/*
 * Turns a press into a pending request and answers it from Update once the analyst has a result
 * for the board as it stands. Show records the pour together with the BoardMoment it was shown at,
 * and Update compares that moment with the present one to decide when to clear. Clear undoes what
 * Show put on screen, so it runs before a new request and when the component is disabled.
 */
#include "game/aids/HintController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/aids/BoardAnalyst.h"
#include "game/core/Bottle.h"
#include "game/core/PlayController.h"
#include "game/core/PlayProgress.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/lang/LocalizedText.h"
#include "game/state/MotionSetting.h"
#include "game/state/Preference.h"

void HintController::Start() {
  if (!ButtonHint) return;
  engine::Ref<HintController> self(this);
  ButtonHint->onClick().AddListener([self] {
    if (self) self->Press();
  });
}

void HintController::Press() {
  if (!PlayController || !BoardAnalyst || PlayController->IsGameOver()) return;
  // A second press on a hint that still fits the board is ignored, so it neither restarts the bob
  // nor raises another "hint_used" event.
  if (_shown && BoardMoment::Of(*PlayController) == _shownAt) return;
  Clear();
  _waiting = true;
}

void HintController::Update() {
  if (!PlayController || !BoardAnalyst) return;
  // A stale hint goes even when no request is waiting, so this test comes before the early return
  // below.
  if (_shown && (!BoardAnalyst->AtRest() || !(BoardMoment::Of(*PlayController) == _shownAt))) Clear();
  if (!_waiting) return;
  if (PlayController->IsGameOver()) {
    _waiting = false;
    return;
  }
  // Null while pours run or the search is unfinished; the request then stays open and is tried
  // again next frame.
  const BoardAnalysis* analysis = BoardAnalyst->Current();
  if (!analysis) return;
  _waiting = false;
  // A finished analysis without a hint still ends the wait, and nothing is shown.
  if (analysis->hint) Show(*analysis->hint);
}

void HintController::OnDisable() {
  _waiting = false;
  Clear();
}

void HintController::Show(const AidPour& pour) {
  _shown = pour;
  _shownAt = BoardMoment::Of(*PlayController);
  Glow(ImageHintFrom, pour.from);
  Glow(ImageHintTo, pour.to);
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  // A missing key counts as not yet taught, so the words appear until "1" is stored below.
  const bool teach = store.GetString(TAUGHT_KEY).value_or("") != "1";
  for (engine::ui::Text* word : {TextHintFrom, TextHintTo})
    if (word) word->gameObject()->SetActive(teach);
  if (teach) MatchWordSizes();
  if (teach) store.SetString(TAUGHT_KEY, "1");
  Bottle* source = PlayController->Bottles[static_cast<std::size_t>(pour.from)];
  // A focused source does not bob, as the tween would compete for the height of a body that is
  // already lifted.
  if (source->RectContent && !source->IsFocus && !MotionSetting::Reduced())
    _bob = engine::tween::LocalMoveY(source->RectContent, BOB_HEIGHT, BOB_TIME)
               .Ease(engine::Ease::InOutSine)
               .Loops(-1, engine::LoopType::Yoyo);
  if (PlayController->PlayProgress) PlayController->PlayProgress->Helped(true);
  // CurrentLevel counts from 0, so a stored 0 is reported as level 1.
  const int level = Preference::Instance()->DataGame.CurrentLevel + 1;
  GameEvents::Raise(PlayerAction{"hint_used", "level", static_cast<float>(level)});
}

// The two words fitted to their glows, then both drawn at the smaller size: a pair reads as one.
void HintController::MatchWordSizes() {
  // Zero means no word has been measured yet. With sizes 40 and 34 the loop ends at 34, and both
  // words are set to it.
  int size = 0;
  for (engine::ui::Text* word : {TextHintFrom, TextHintTo}) {
    if (!word) continue;
    if (auto* localized = word->gameObject()->GetComponent<LocalizedText>()) localized->Refresh();
    size = size == 0 ? word->fontSize() : std::min(size, word->fontSize());
  }
  for (engine::ui::Text* word : {TextHintFrom, TextHintTo})
    if (word && size > 0) word->SetFontSize(size);
}

// The glow goes behind the bottle's body, so it bobs and tilts with it.
void HintController::Glow(engine::ui::Image* glow, int slot) {
  if (!glow) return;
  Bottle* bottle = PlayController->Bottles[static_cast<std::size_t>(slot)];
  if (!bottle->RectContent) return;
  glow->transform()->SetParent(bottle->RectContent, false);
  glow->transform()->SetAsFirstSibling();
  glow->gameObject()->SetActive(true);
}

// A lift or a pour of the source has taken its body over already; otherwise it goes back in place.
void HintController::Clear() {
  if (ImageHintFrom) ImageHintFrom->gameObject()->SetActive(false);
  if (ImageHintTo) ImageHintTo->gameObject()->SetActive(false);
  if (!_shown) return;
  // The endless bob is killed first, or it could overwrite the height that is reset below.
  _bob.Kill();
  Bottle* source = PlayController ? PlayController->Bottles[static_cast<std::size_t>(_shown->from)] : nullptr;
  if (source && source->RectContent && !source->IsFocus && !source->IsMove) {
    engine::Vector3 at = source->RectContent->localPosition();
    source->RectContent->SetLocalPosition({at.x, 0, at.z});
  }
  _shown.reset();
}
