#include "shell/rate_nativo.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

void RateNativo::Awake() {
  client_ = std::make_unique<StoreReview::ReviewManager>(StoreReview::ReviewManager::DefaultSettings());
}

void RateNativo::Rate() {
  if (step_ != Step::Idle) return;
  MarkLeavingApp();
  androidRateRequested = true;
  abrirUrl = true;
  task_ = client_->RequestReviewFlow();
  step_ = Step::Requesting;
}

void RateNativo::Update() {
  client_->Update();
  switch (step_) {
    case Step::Idle: return;
    case Step::Requesting:
      if (!task_->IsDone()) return;
      if (!task_->IsSuccessful()) return Fail("The review flow could not be requested");
      step_ = Step::OneFrame;
      return;
    case Step::OneFrame:
      task_ = client_->LaunchReviewFlow(StoreReview::ReviewInfo{});
      step_ = Step::Flowing;
      return;
    case Step::Flowing:
      if (!task_->IsDone()) return;
      if (!task_->IsSuccessful()) return Fail("The review flow failed");
      waitUntil_ = engine::Time::unscaledTimeAsDouble() + kAfterFlowWait;
      step_ = Step::Waiting;
      return;
    case Step::Waiting:
      if (engine::Time::unscaledTimeAsDouble() < waitUntil_) return;
      if (abrirUrl) OpenStorePage();
      End();
      return;
  }
}

// A review sheet that took the focus was seen: the store page is not needed after it.
void RateNativo::OnApplicationFocus(bool focused) {
  if (!focused) abrirUrl = false;
}

void RateNativo::OpenStorePage() {
  const std::string page = links.StorePageOfApp();
  if (!page.empty()) OpenOutsidePage(page);
}

void RateNativo::Fail(const std::string& what) {
  engine::Log::Warning(what + "; opening the store page");
  OpenStorePage();
  End();
}

void RateNativo::End() {
  task_.reset();
  step_ = Step::Idle;
  androidRateRequested = false;
}
