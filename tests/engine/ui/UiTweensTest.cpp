/*
 * Runs UI tweens in frames of 1/60 s and compares the components' values part way, at the end and
 * after a kill.
 */
#include "UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace uitest {
namespace {

class UiTweensTest : public UiScene {};

TEST_F(UiTweensTest, TweensReachTheirEndValues) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = Box("Box", canvas->transform(), 0, 0, 100, 100);
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  image->SetType(ImageType::Filled);
  RectTransform* bar = Box("Bar", canvas->transform(), 0, 0, 400, 20);
  RectTransform* fill = Box("Fill", bar, 0, 0, 0, 0);
  Slider* slider = bar->gameObject()->AddComponent<Slider>();
  slider->SetFillRect(fill);

  tween::SizeDelta(rt, {300, 50}, 0.2f);
  tween::AnchorPos(rt, {40, 60}, 0.2f);
  tween::FillAmount(image, 0.3f, 0.2f);
  tween::Fade(image, 0, 0.2f);
  tween::SliderValue(slider, 0.75f, 0.2f);
  Frame(6);
  // Half way (OutQuad at t = 0.5 is 0.75 of the way).
  EXPECT_NEAR(image->alpha(), 0.25f, 1e-3f);
  EXPECT_NEAR(image->color().r, 0.2f, 1e-6f);
  // That makes 13 frames; the tweens need 12 (0.2 s), so one is spare for rounding.
  Frame(7);
  EXPECT_EQ(rt->sizeDelta(), (Vector2{300, 50}));
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{40, 60}));
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(image->alpha(), 0);
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // The slider sizes its fill from the bar: 0.75 of 400 is 300.
  EXPECT_NEAR(fill->rect().width, 300, 1e-3f);

  // Linear replaces the default easing: half way from 0.4 to 1 is 0.7, where OutQuad would give
  // 0.85.
  tween::ColorTo(image, {1, 1, 1, 1}, 0.2f).Ease(Ease::Linear);
  Frame(6);
  EXPECT_NEAR(image->color().g, 0.7f, 1e-3f);
}

TEST_F(UiTweensTest, KillAllOfTheComponentStopsItsTweens) {
  Image* image = Box("Box", MakeCanvas()->transform(), 0, 0, 10, 10)->gameObject()->AddComponent<Image>();
  tween::Fade(image, 0, 0.5f);
  Frame(3);
  float alpha = image->alpha();
  EXPECT_EQ(tween::KillAll(image), 1);
  // Long enough for the 0.5 s fade to have finished had it not been killed.
  Frame(30);
  EXPECT_FLOAT_EQ(image->alpha(), alpha);
}

}  // namespace
}  // namespace uitest
