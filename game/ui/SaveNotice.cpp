/*
 * Polls Preference every frame for a save problem; the first one found fills in the text and
 * starts a coroutine that fades the panel in, holds it and fades it out. _shown then ends the
 * polling for this component, and the static _onScreen lets OnScreen answer without an instance.
 */
#include "game/ui/SaveNotice.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/lang/LocalizedText.h"
#include "game/state/Preference.h"

void SaveNotice::Update() {
  if (_shown || !Panel || !Preference::HasInstance()) return;
  const std::string& problem = Preference::Instance()->SaveProblem();
  if (problem.empty()) return;
  _shown = true;
  LocalizedText::Show(Message, problem);
  StartCoroutine(_Show());
}

// Unscaled, so a paused or slowed game still shows and takes down the notice in time.
bool SaveNotice::OnScreen() { return _onScreen && _onScreen->activeInHierarchy(); }

engine::Routine SaveNotice::_Show() {
  Panel->SetActive(true);
  _onScreen = engine::Ref<engine::GameObject>(Panel);
  engine::ui::Graphic* graphics[] = {Background, Message};
  for (engine::ui::Graphic* graphic : graphics) {
    if (!graphic) continue;
    engine::Color color = graphic->color();
    // The authored alpha is kept as the target of the fade before the colour is made clear.
    const float alpha = color.a;
    color.a = 0;
    graphic->SetColor(color);
    engine::tween::Fade(graphic, alpha, FADE_SECONDS).Unscaled();
  }
  // This wait covers the fade-in as well: 0.3 + 6 s, then 0.3 s of fade-out, 6.6 s in all.
  co_await engine::WaitForSecondsRealtime{FADE_SECONDS + SHOWN_SECONDS};
  for (engine::ui::Graphic* graphic : graphics)
    if (graphic) engine::tween::Fade(graphic, 0, FADE_SECONDS).Unscaled();
  co_await engine::WaitForSecondsRealtime{FADE_SECONDS};
  Panel->SetActive(false);
}
