/*
 * Forwards the setters and queries that tween and sequence handles share to the manager's pooled
 * store. The lookup by index and generation comes first, so a stale handle changes nothing and
 * reads as inactive.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TweenManager& Manager() { return TweenManager::Get(); }

}  // namespace

template <class Self>
Self& TweenHandle<Self>::Unscaled(bool on) {
  if (TweenHot* s = Manager().FindHot(_index, _generation)) s->unscaled = on;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStart(Action action) {
  if (TweenSlot* s = Manager().Find(_index, _generation)) s->onStart = std::move(action);
  return self();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(Action action) {
  // Goes through the manager because StepRunning relies on hasOnUpdate agreeing with the callback
  // stored in the slot.
  if (Manager().Find(_index, _generation)) Manager().SetOnUpdate(_index, std::move(action));
  return self();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(Action action) {
  if (TweenSlot* s = Manager().Find(_index, _generation)) s->onComplete = std::move(action);
  return self();
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
  if (Manager().Find(_index, _generation)) Manager().Kill(_index, complete);
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
  return Manager().Find(_index, _generation) != nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
  TweenHot* h = Manager().FindHot(_index, _generation);
  // A child that has completed inside its sequence is still active but no longer playing.
  return h && h->started && !Manager().At(_index).completed;
}

template <class Self>
float TweenHandle<Self>::Duration() const {
  TweenHot* h = Manager().FindHot(_index, _generation);
  return h ? h->duration : 0.0f;
}

// The member templates are defined here, not in the header, so a further handle type needs its own
// instantiation.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace engine
