/*
 * Opens, closes and chains dialogs. Show puts the dialog in its start state and leaves the
 * animation to the end of the frame, where the backdrop fade and the panel growth are started and
 * OnLoadComplete follows at once; OnShowComplete waits for the end of the fade. _opener links a
 * dialog to the one it replaced.
 */
#include "game/ui/Popup.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void Popup::Awake() {
  if (BackgroundBlur) _blurColor = BackgroundBlur->color();
}

void Popup::Show() {
  _opener = {};
  gameObject()->SetAsLastSibling();
  gameObject()->SetActive(true);
  if (BackgroundBlur) BackgroundBlur->SetColor({_blurColor.r, _blurColor.g, _blurColor.b, 0});
  if (Group) Group->SetLocalScale({0.7f, 0.7f, 0.7f});
  StartCoroutine(_OnLoadComplete());
}

engine::Routine Popup::_OnLoadComplete() {
  co_await engine::EndOfFrame{};
  ShowEffect();
  OnLoadComplete();
}

void Popup::ShowEffect() {
  TweenBlurBkg();
  TweenGroup(0);
}

void Popup::TweenBlurBkg() {
  if (!BackgroundBlur) {
    // Without a backdrop there is no fade to wait for, so this runs before the panel starts
    // growing and before OnLoadComplete.
    OnShowComplete();
    return;
  }
  engine::tween::KillAll(BackgroundBlur);
  engine::Ref<Popup> self(this);
  engine::tween::Fade(BackgroundBlur, _blurColor.a, _timeOpen).Unscaled().OnComplete([self] {
    if (self) self->OnShowComplete();
  });
}

void Popup::TweenGroup(float delayTime) {
  if (!Group) return;
  engine::tween::KillAll(Group);
  Group->SetLocalScale({0.7f, 0.7f, 0.7f});
  engine::Ref<engine::ui::RectTransform> group(Group);
  engine::tween::Scale(Group, {1, 1, 1}, _timeOpen)
      .Ease(engine::Ease::OutBack)
      .Unscaled()
      .Delay(delayTime)
      .OnStart([group] {
        if (group) group->gameObject()->SetActive(true);
      });
}

void Popup::Hide() { gameObject()->SetActive(false); }

void Popup::ShowFrom(Popup* opener) {
  if (opener) opener->Hide();
  Show();
  // Set after Show, because Show clears the link.
  _opener = opener;
}

void Popup::Close() {
  engine::Ref<Popup> opener = _opener;
  _opener = {};
  Hide();
  if (!opener) return;
  // The opener comes back as it was opened: closing it in turn goes one step further back.
  engine::Ref<Popup> before = opener->_opener;
  // Show clears the opener's own link, hence the copy taken before it and put back after: if A
  // opened B and B opened C, closing C leaves B still linked to A.
  opener->Show();
  opener->_opener = before;
}
