/*
 * Hands out review operations for the game to poll, and keeps the counters, last answer and error
 * code in one state object owned by the engine context. A request is finished by a posted
 * main-thread step, while a launch stays open until AnswerOverlay marks it done. The showing
 * pointer links the launch to its answer and also decides whether the overlay is up.
 */
#include "sdk/review/ReviewFlow.h"

#include <optional>

#include "engine/core/Context.h"
#include "sdk/config/MainThread.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/review/ReviewOverlay.h"

namespace sdk {
namespace {

struct ReviewState {
  int requested = 0;
  int launched = 0;
  int lastStars = -1;
  std::optional<int> errorCode;
  std::shared_ptr<ReviewOperation> showing;
};

ReviewState& State() { return engine::Context::Get<ReviewState>(); }

}  // namespace

ReviewFlow::ReviewFlow() = default;

std::shared_ptr<ReviewOperation> ReviewFlow::RequestReviewFlow() {
  ReviewState& s = State();
  s.requested++;
  auto op = std::make_shared<ReviewOperation>();
  // A code set at run time wins over the configured one. It is read now, so a later change does
  // not alter this request's answer.
  int error = s.errorCode ? *s.errorCode : ServicesConfig::Current().review.requestErrorCode;
  int number = s.requested;
  MainThread::Post([op, error, number] {
    op->_error = error;
    op->_info.requestNumber = number;
    op->_done = true;
  });
  return op;
}

std::shared_ptr<ReviewOperation> ReviewFlow::LaunchReviewFlow(const ReviewInfo& info) {
  ReviewState& s = State();
  s.launched++;
  auto op = std::make_shared<ReviewOperation>();
  op->_info = info;
  // A second launch while the overlay shows ends the first one, as a new flow replaces the old.
  if (s.showing) s.showing->_done = true;
  s.showing = op;
  return op;
}

int ReviewFlow::requested() { return State().requested; }
int ReviewFlow::launched() { return State().launched; }
bool ReviewFlow::overlayShowing() { return State().showing != nullptr; }
int ReviewFlow::lastStars() { return State().lastStars; }
void ReviewFlow::SetRequestErrorCode(int code) { State().errorCode = code; }

void ReviewFlow::AnswerOverlay(int stars) {
  ReviewState& s = State();
  if (!s.showing) return;
  // Clamps to 0..5: 7 is stored as 5, and -2 as 0.
  s.lastStars = stars < 0 ? 0 : stars > 5 ? 5 : stars;
  s.showing->_done = true;
  s.showing.reset();
}

}  // namespace sdk
