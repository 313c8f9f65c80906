// Rating through the phone store's in-app review: request a review flow, launch it, and open
// the store's page instead when the service fails or shows no sheet that takes the focus.
#pragma once

#include <memory>
#include <string>

#include "engine/core/singleton.h"
#include "sdk/store_review/review_manager.h"
#include "shell/outside_page.h"

class RateNativo : public engine::Singleton<RateNativo> {
 public:
  OutsideLinks links;
  bool androidRateRequested = false;
  bool abrirUrl = false;  // open the store page at the end

  static constexpr float kAfterFlowWait = 0.25f;

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  // Starts the review; ignored while one is under way.
  void Rate();

 private:
  enum class Step { Idle, Requesting, OneFrame, Flowing, Waiting };
  void OpenStorePage();
  void Fail(const std::string& what);
  void End();

  std::unique_ptr<StoreReview::ReviewManager> client_;
  std::shared_ptr<StoreReview::ReviewTask> task_;
  Step step_ = Step::Idle;
  double waitUntil_ = 0;
};
