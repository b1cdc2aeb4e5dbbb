// Stand-in for the platform's in-app review flow. A review manager requests a flow (answered on a
// later frame, with the configured error code or 0) and launches it with the request's info; the
// launch shows an overlay of five stars and "Not now" and completes when the player answers it.
#pragma once

#include <memory>

namespace sdk {

struct ReviewInfo {
  int requestNumber = 0;
};

// An asynchronous review step that the game polls once per frame.
class ReviewOperation {
 public:
  bool isDone() const { return _done; }
  int error() const { return _error; }  // 0: no error
  const ReviewInfo& info() const { return _info; }

 private:
  friend class ReviewFlow;
  bool _done = false;
  int _error = 0;
  ReviewInfo _info;
};

class ReviewFlow {
 public:
  ReviewFlow();
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

  // Shared by every review manager of the run.
  static int requested();
  static int launched();
  static bool overlayShowing();
  // The overlay's answer: 1 to 5 stars, or 0 for "Not now". Completes the launch.
  static void AnswerOverlay(int stars);
  static int lastStars();
  // The error code later requests answer with (0: success); starts as the services config says.
  static void SetRequestErrorCode(int code);
};

}  // namespace sdk
