/*
 * Each sweep's completion calls StartFlashEffect again, so the width and the reduced-motion
 * setting are read afresh every time; turning that setting on hides the shine when the current
 * sweep ends.
 */
#include "game/ui/FlashEfffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/state/MotionSetting.h"

void FlashEfffect::Start() { StartFlashEffect(Flash); }

void FlashEfffect::StartFlashEffect(engine::ui::Image* image) {
  if (!image || !Image) return;
  if (MotionSetting::Reduced()) {
    image->gameObject()->SetActive(false);
    return;
  }
  const float w = Image->rectTransform()->size().x;
  image->transform()->SetLocalPosition({w + 20, 0, 0});
  engine::Ref<FlashEfffect> self(this);
  // The tween can outlast either object, so its callback checks both references.
  engine::Ref<engine::ui::Image> flash(image);
  engine::tween::LocalMoveX(image->transform(), -w, time)
      .Ease(engine::Ease::Linear)
      .Delay(timeDelay)
      .OnComplete([self, flash] {
        if (self && flash) self->StartFlashEffect(flash.get());
      });
}
