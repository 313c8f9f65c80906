// Our stand-in for a phone store's in-app review service: a request for a review flow, then
// launching the flow with what the request gave. Each step answers after a delay, and its
// settings choose whether it succeeds and whether the review sheet takes the app's focus.
#pragma once

#include <memory>

namespace StoreReview {

struct ReviewSettings {
  float requestSeconds = 0.3f;  // how long the request takes to answer
  float flowSeconds = 1.0f;     // how long the review sheet stays up
  bool requestSucceeds = true;
  bool flowSucceeds = true;
  // A sheet that is really shown covers the app, which loses focus until it closes. The real
  // service may also decide to show nothing and still report success.
  bool sheetTakesFocus = true;
};

// What a successful request hands to the launch.
struct ReviewInfo {};

// One step's answer, polled by the caller each frame.
class ReviewTask {
 public:
  bool IsDone() const;
  bool IsSuccessful() const { return IsDone() && successful_; }

 private:
  friend class ReviewManager;
  double doneAt_ = 0;
  bool successful_ = false;
  bool tookFocus_ = false;
  bool focusGiven_ = false;
};

class ReviewManager {
 public:
  explicit ReviewManager(ReviewSettings settings = {}) : settings_(settings) {}
  // The settings the next client is made with (tests set these).
  static ReviewSettings& DefaultSettings();

  std::shared_ptr<ReviewTask> RequestReviewFlow();
  // Shows the review sheet; while a sheet that takes focus is up, the app is told it lost it.
  std::shared_ptr<ReviewTask> LaunchReviewFlow(const ReviewInfo& info);
  // Moves a shown sheet on: gives the focus back once it has closed. Called every frame.
  void Update();

 private:
  ReviewSettings settings_;
  std::shared_ptr<ReviewTask> sheet_;
};

}  // namespace StoreReview
