#include "services/system_control_qbn.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "services/firebase_events_launcher.h"

void SystemControlQBN::Start() {
  primary_ = Instance() == this;
  if (!primary_) {
    engine::Destroy(this);
    return;
  }
  m_anrCount = engine::PlayerPrefs::GetInt(PP_ANR_AMOUNT, 0);
  engine::Ref<SystemControlQBN> self(this);
  sdk::Watchdog::Create(
      settings,
      [self](const std::string& info) {
        if (SystemControlQBN* qbn = self.get()) qbn->ANRDetected(info);
      },
      [self](const std::string& text) {
        if (SystemControlQBN* qbn = self.get()) qbn->DebugFromJava(text);
      });
  sdk::Watchdog::Start();
}

void SystemControlQBN::Update() {
  if (primary_) sdk::Watchdog::Beat();
}

void SystemControlQBN::OnApplicationQuit() {
  if (primary_) sdk::Watchdog::Stop();
}

void SystemControlQBN::OnDestroy() {
  if (primary_) sdk::Watchdog::Stop();
}

void SystemControlQBN::CreateANR(engine::Button* button) {
  if (button) button->interactable = false;
  sdk::Watchdog::ForceANR();
}

void SystemControlQBN::InitSystemControlQBN(engine::Button* button) {
  if (button) button->interactable = false;
  sdk::Watchdog::Start();
}

void SystemControlQBN::ANRDetected(const std::string& info) {
  engine::Log::Warning("[ANR tracker]: " + info);
  // The count of runs with a report: every report of this run stores the same number.
  const int count = m_anrCount + 1;
  engine::PlayerPrefs::SetInt(PP_ANR_AMOUNT, count);
  engine::PlayerPrefs::Save();
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance()) analytics->ANREvent(count);
}

void SystemControlQBN::DebugFromJava(const std::string& text) { engine::Log::Warning("[FROM JAVA]: " + text); }
