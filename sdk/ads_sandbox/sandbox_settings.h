// How the sandbox ad networks behave: per format, how often a load fills, fails or never
// answers, how long it takes and what an impression pays; how long a full-screen test advert
// runs and when it may be closed; how long the network takes to start; and how the consent form
// answers. Read once from the --ads-sandbox file; every bad value gets one line and its default.
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"

namespace sdk::ads_sandbox {

// The kinds of advert both sandbox networks serve.
enum class Format { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Count };
std::string ToString(Format format);

struct FormatSettings {
  float fillRate = 0.9f;                       // share of the answered loads that fill, 0 to 1
  float failRate = 0.0f;                       // share of the loads that fail with a network error instead
  float neverAnswerRate = 0.0f;                // share of the loads whose callback never comes
  engine::Vector2 latencySeconds{0.2f, 1.2f};  // real seconds a load takes, from x to y
  double revenueMicros = 2000;                 // what one impression pays, in millionths
  float seconds = 5;                           // a full-screen advert's countdown
  float closableAfterSeconds = 5;              // when its close button appears
};

enum class ConsentAnswer { Accept, Decline };

struct ConsentSettings {
  // What the consent service knows before any form: "unknown", "notRequired", "required", "obtained".
  std::string status = "required";
  ConsentAnswer answer = ConsentAnswer::Accept;  // what the player answers on the form
  bool formFails = false;                        // loading and showing the form fail
  float answerSeconds = 1.0f;                    // real seconds the player takes to answer
};

struct SandboxSettings {
  std::array<FormatSettings, static_cast<size_t>(Format::Count)> formats = Defaults();
  float initSeconds = 0.5f;  // real seconds a network takes to start
  std::string currency = "USD";
  ConsentSettings consent;

  FormatSettings& operator[](Format f) { return formats[static_cast<size_t>(f)]; }
  const FormatSettings& operator[](Format f) const { return formats[static_cast<size_t>(f)]; }

  // The settings in FILE; a missing file or field keeps the default, a bad one gets a line.
  static SandboxSettings Read(const std::string& file);

 private:
  static std::array<FormatSettings, static_cast<size_t>(Format::Count)> Defaults();
};

// The settings both networks use now: the defaults until the launcher loads a file.
SandboxSettings& Settings();
// Reads FILE (the --ads-sandbox option) into Settings(); empty keeps the defaults.
void LoadSettings(const std::string& file);

}  // namespace sdk::ads_sandbox
