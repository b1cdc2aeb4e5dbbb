/*
 * Builds the five-star panel and registers a module that gives the follower a showing test and
 * this builder. The screen keeps no state of its own: a button passes its number to ReviewFlow,
 * which drops the showing operation, and from then on the test is false.
 */
#include "sdk/review/ReviewOverlay.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk/overlay/OverlayBuilder.h"
#include "sdk/overlay/OverlayFollower.h"
#include "sdk/overlay/OverlayText.h"
#include "sdk/review/ReviewFlow.h"

namespace sdk {
namespace {

engine::GameObject* Build() {
  engine::GameObject* root = OverlayBuilder::Canvas("ReviewOverlay");
  engine::GameObject* dim =
      OverlayBuilder::Panel("ReviewShade", root->transform(), {0, 0}, {1, 1}, engine::Color(0, 0, 0, 0.6f));
  engine::GameObject* panel =
      OverlayBuilder::Panel("ReviewPanel", dim->transform(), {0.08f, 0.32f}, {0.92f, 0.68f}, engine::Color(1, 1, 1, 1));
  engine::Color ink(0.15f, 0.15f, 0.2f, 1);
  OverlayBuilder::Label("ReviewTitle", panel->transform(), OverlayText::Of("review.title", "Enjoying Tindalo?"), 64,
                        {0, 220}, {860, 100}, ink);
  OverlayBuilder::Label("ReviewText", panel->transform(), OverlayText::Of("review.text", "Tap a star to rate it."), 44,
                        {0, 120}, {860, 80}, ink);
  // The offset (star - 3) * 160 centres the row on star 3, giving x = -320, -160, 0, 160 and 320.
  for (int star = 1; star <= 5; ++star)
    OverlayBuilder::IconButton("ButtonStar" + std::to_string(star), panel->transform(), "Icon/star",
                               {static_cast<float>((star - 3) * 160), -20}, {128, 128},
                               [star] { ReviewFlow::AnswerOverlay(star); });
  // Zero counts as an answer: it is stored as lastStars and marks the launch done, so a game
  // polling isDone gets past it.
  OverlayBuilder::Button("ButtonNotNow", panel->transform(), OverlayText::Of("review.later", "Not now"), {0, -220},
                         {500, 120}, [] { ReviewFlow::AnswerOverlay(0); });
  return root;
}

}  // namespace

void ReviewOverlay::Install() {
  engine::Engine::InstallModule("review-overlay", [] { OverlayFollower::Follow(ReviewFlow::overlayShowing, Build); });
}

}  // namespace sdk
