/*
 * Walks a list of condition and builder pairs in the input phase of the frame, creating or
 * destroying each overlay to match its condition. The list lives in the engine context, and
 * nothing in it is checked until Install has added the phase.
 */
#include "sdk/overlay/OverlayFollower.h"

#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace sdk {
namespace {

struct Followed {
  std::function<bool()> showing;
  std::function<engine::GameObject*()> build;
  engine::Ref<engine::GameObject> overlay;
};

struct Followers {
  std::vector<Followed> all;
};

std::vector<Followed>& All() { return engine::Context::Get<Followers>().all; }

void SyncAll() {
  for (Followed& f : All()) {
    bool showing = f.showing();
    // The stored reference limits this to changes: a condition that stays true builds once.
    if (showing && !f.overlay) f.overlay = f.build();
    if (!showing && f.overlay) {
      engine::Object::Destroy(f.overlay.get());
      f.overlay.reset();
    }
  }
}

}  // namespace

void OverlayFollower::Install() {
  engine::Engine::InstallModule("overlays", [] { engine::Engine::AddPhase(engine::Phase::Input, SyncAll); });
}

void OverlayFollower::Follow(std::function<bool()> showing, std::function<engine::GameObject*()> build) {
  All().push_back({std::move(showing), std::move(build), {}});
}

}  // namespace sdk
