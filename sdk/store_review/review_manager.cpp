#include "sdk/store_review/review_manager.h"

#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace StoreReview {

bool ReviewTask::IsDone() const { return engine::Time::unscaledTimeAsDouble() >= doneAt_; }

ReviewSettings& ReviewManager::DefaultSettings() {
  static ReviewSettings settings;
  return settings;
}

std::shared_ptr<ReviewTask> ReviewManager::RequestReviewFlow() {
  auto task = std::make_shared<ReviewTask>();
  task->doneAt_ = engine::Time::unscaledTimeAsDouble() + settings_.requestSeconds;
  task->successful_ = settings_.requestSucceeds;
  engine::Log::Info(std::string("Review flow requested") + (settings_.requestSucceeds ? "" : "; it will fail"));
  return task;
}

std::shared_ptr<ReviewTask> ReviewManager::LaunchReviewFlow(const ReviewInfo& /*info*/) {
  auto task = std::make_shared<ReviewTask>();
  task->doneAt_ = engine::Time::unscaledTimeAsDouble() + settings_.flowSeconds;
  task->successful_ = settings_.flowSucceeds;
  task->tookFocus_ = settings_.flowSucceeds && settings_.sheetTakesFocus;
  engine::Log::Info("Review sheet launched");
  if (task->tookFocus_) engine::Application::NotifyFocus(false);
  sheet_ = task;
  return task;
}

void ReviewManager::Update() {
  if (!sheet_ || !sheet_->IsDone()) return;
  if (sheet_->tookFocus_ && !sheet_->focusGiven_) {
    sheet_->focusGiven_ = true;
    engine::Application::NotifyFocus(true);
  }
  sheet_.reset();
}

}  // namespace StoreReview
