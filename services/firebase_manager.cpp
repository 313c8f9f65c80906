#include "services/firebase_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/ref.h"
#include "sdk/firebase_analytics.h"
#include "services/remote_config_manager.h"

void FirebaseManager::Awake() {
  // A second manager leaves the first in charge.
  primary_ = Instance() == this;
  if (!primary_) {
    engine::Destroy(this);
    return;
  }
  sdk::FirebaseAnalytics::Initialize(engine::Application::dataPath);
}

void FirebaseManager::Start() {
  if (primary_ && !checkStarted_) BeginCheck();
}

void FirebaseManager::BeginCheck() {
  checkStarted_ = checking_ = true;
  engine::Ref<FirebaseManager> self(this);
  sdk::FirebaseAnalytics::CheckAndFixDependenciesAsync([self](sdk::DependencyStatus status) {
    engine::MainThread::Post([self, status] {
      if (FirebaseManager* manager = self.get()) manager->OnDependencies(status);
    });
  });
}

void FirebaseManager::OnDependencies(sdk::DependencyStatus status) {
  if (!checking_) return;  // already settled at quit
  checking_ = false;
  if (status != sdk::DependencyStatus::Available) {
    engine::Log::Error("Could not resolve all Firebase dependencies: " + sdk::ToString(status));
    return;
  }
  isFirebaseReady_ = true;
  OnFirebaseInitialized.Raise();
  std::vector<FirebaseEvent> queued;
  queued.swap(eventList_);
  for (FirebaseEvent& e : queued) sdk::FirebaseAnalytics::LogEvent(std::move(e.eventName), std::move(e.parameters));
}

void FirebaseManager::LogEvent(std::string eventName, std::vector<sdk::Parameter> parameters) {
  if (isFirebaseReady_) {
    sdk::FirebaseAnalytics::LogEvent(std::move(eventName), std::move(parameters));
  } else {
    eventList_.push_back({std::move(eventName), std::move(parameters)});
  }
}

bool FirebaseManager::isRemoteReady() const {
  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  return remote && remote->isRemoteReady_;
}

void FirebaseManager::Finish() {
  if (!checkStarted_) BeginCheck();  // quitting in the very first frame
  if (checking_) {
    if (auto status = sdk::FirebaseAnalytics::WaitForDependencyCheck(kQuitWaitSeconds)) OnDependencies(*status);
  }
  sdk::FirebaseAnalytics::Flush();
}

void FirebaseManager::OnApplicationQuit() { Finish(); }

// Events logged by later quit hooks are on their way to the writer by now.
void FirebaseManager::OnDestroy() {
  if (primary_) sdk::FirebaseAnalytics::Flush();
}
