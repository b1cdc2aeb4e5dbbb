/*
 * Checks the two steps of a review: a request that completes on a later frame, with error 0 or the
 * configured code, and a launch that stays open until its overlay is answered.
 */
#include "sdk/review/ReviewFlow.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "sdk/modules/Services.h"

namespace {

TEST(ReviewFlow, RequestAnswersOnALaterFrameAndLaunchWaitsForTheOverlay) {
  engine::InstallModules();
  sdk::InstallServices();
  engine::Engine::Reset();
  sdk::ReviewFlow flow;
  auto request = flow.RequestReviewFlow();
  EXPECT_FALSE(request->isDone());
  engine::Engine::Frame(1.0f / 60);
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), 0);
  auto launch = flow.LaunchReviewFlow(request->info());
  EXPECT_TRUE(sdk::ReviewFlow::overlayShowing());
  engine::Engine::Frame(1.0f / 60);
  EXPECT_FALSE(launch->isDone());
  // Frames alone do not finish a launch; this answer does, immediately and without another frame.
  sdk::ReviewFlow::AnswerOverlay(0);
  EXPECT_TRUE(launch->isDone());
  EXPECT_FALSE(sdk::ReviewFlow::overlayShowing());
  EXPECT_EQ(sdk::ReviewFlow::requested(), 1);
  EXPECT_EQ(sdk::ReviewFlow::launched(), 1);
}

TEST(ReviewFlow, ConfiguredErrorCodeFailsTheRequest) {
  engine::InstallModules();
  sdk::InstallServices();
  engine::Engine::Reset();
  sdk::ReviewFlow::SetRequestErrorCode(7);
  // The ReviewFlow is a temporary destroyed with this statement, so the request has to complete
  // without it.
  auto request = sdk::ReviewFlow().RequestReviewFlow();
  engine::Engine::Frame(1.0f / 60);
  EXPECT_EQ(request->error(), 7);
  engine::Engine::Reset();
}

}  // namespace
