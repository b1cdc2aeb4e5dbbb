#include "game/ui/HighLightButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/aids/MotionSetting.h"

void HighLightButton::Start() {
  if (!MotionSetting::Reduced()) StartEffect();
}

void HighLightButton::StartEffect() {
  if (!ImageIcon) return;
  engine::Ref<HighLightButton> self(this);
  engine::Ref<engine::ui::Image> icon(ImageIcon);
  engine::tween::NewSequence()
      .Target(ImageIcon->transform())
      .AppendInterval(1)
      .AppendCallback([icon] {
        if (!icon) return;
        engine::tween::Scale(icon->transform(), 1.04f, 0.35f).OnComplete([icon] {
          if (icon) engine::tween::Scale(icon->transform(), 1.0f, 0.35f);
        });
      })
      .OnComplete([self] {
        if (self) self->StartEffect();
      });
}
