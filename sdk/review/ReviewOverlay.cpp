#include "sdk/review/ReviewOverlay.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "sdk/overlay/OverlayBuilder.h"
#include "sdk/review/ReviewFlow.h"

namespace sdk {
namespace {

engine::Ref<engine::GameObject>& TheOverlay() {
  static engine::Ref<engine::GameObject> overlay;
  return overlay;
}

void Build() {
  engine::GameObject* root = OverlayBuilder::Canvas("ReviewOverlay");
  engine::GameObject* dim = OverlayBuilder::Panel("ReviewShade", root->transform(), {0, 0}, {1, 1},
                                                  engine::Color(0, 0, 0, 0.6f));
  engine::GameObject* panel = OverlayBuilder::Panel("ReviewPanel", dim->transform(), {0.08f, 0.32f}, {0.92f, 0.68f},
                                                    engine::Color(1, 1, 1, 1));
  engine::Color ink(0.15f, 0.15f, 0.2f, 1);
  OverlayBuilder::Label("ReviewTitle", panel->transform(), "Enjoying Tindalo?", 64, {0, 220}, {860, 100}, ink);
  OverlayBuilder::Label("ReviewText", panel->transform(), "Tap a star to rate it.", 44, {0, 120}, {860, 80}, ink);
  for (int star = 1; star <= 5; ++star)
    OverlayBuilder::Button("ButtonStar" + std::to_string(star), panel->transform(), "*",
                           {static_cast<float>((star - 3) * 160), -20}, {140, 140},
                           [star] { ReviewFlow::AnswerOverlay(star); });
  OverlayBuilder::Button("ButtonNotNow", panel->transform(), "Not now", {0, -220}, {500, 120},
                         [] { ReviewFlow::AnswerOverlay(0); });
  TheOverlay() = root;
}

}  // namespace

void ReviewOverlay::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  engine::Engine::AddPhase(engine::Phase::Input, [] { Sync(); });
  engine::Engine::OnReset([] { TheOverlay().reset(); });
}

void ReviewOverlay::Sync() {
  bool showing = ReviewFlow::overlayShowing();
  auto& overlay = TheOverlay();
  if (showing && !overlay) Build();
  if (!showing && overlay) {
    engine::Object::Destroy(overlay.get());
    overlay.reset();
  }
}

}  // namespace sdk
