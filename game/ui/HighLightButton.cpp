#include "game/ui/HighLightButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/state/MotionSetting.h"

void HighLightButton::Start() {
  _begun = true;
  StartEffect();
}

// Shown again after its first start, the pulse takes up again.
void HighLightButton::OnEnable() {
  if (_begun) StartEffect();
}

// Hidden, the icon stops mid-pulse and goes back to its size.
void HighLightButton::OnDisable() {
  if (!ImageIcon) return;
  engine::tween::KillAll(ImageIcon->transform());
  ImageIcon->transform()->SetLocalScale({1, 1, 1});
}

void HighLightButton::StartEffect() {
  if (!ImageIcon || MotionSetting::Reduced()) return;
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
        if (self && self->isActiveAndEnabled()) self->StartEffect();
      });
}
