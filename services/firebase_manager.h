// The long-lived analytics manager: starts the analytics SDK, says when it is ready and sends
// the game's events, queueing those logged before it is ready and sending them in order then.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "sdk/firebase_analytics.h"

// An event waiting for the SDK.
struct FirebaseEvent {
  std::string eventName;
  std::vector<sdk::Parameter> parameters;
};

class FirebaseManager : public engine::Singleton<FirebaseManager> {
 public:
  // Raised once, when the SDK is ready; the remote configuration starts from it.
  static inline engine::Event<> OnFirebaseInitialized;

  // How long quitting waits for a dependency check still under way, so that the queue goes out.
  static constexpr double kQuitWaitSeconds = 2;

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Sends now when the SDK is ready, else queues. Never fails towards the caller.
  void LogEvent(std::string eventName, std::vector<sdk::Parameter> parameters);
  bool IsFireBaseReady() const { return isFirebaseReady_; }
  bool isRemoteReady() const;

  const std::vector<FirebaseEvent>& eventList() const { return eventList_; }

 private:
  void BeginCheck();
  void OnDependencies(sdk::DependencyStatus status);
  // Quitting: settles a check still under way and writes everything out.
  void Finish();

  bool primary_ = false;
  bool isFirebaseReady_ = false;
  bool checkStarted_ = false;
  bool checking_ = false;  // a check was asked for and its answer not yet handled
  std::vector<FirebaseEvent> eventList_;
};
