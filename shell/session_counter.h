// Counts app starts: created once per launch with the persistent managers.
#pragma once

#include "engine/core/singleton.h"

class SessionCounter : public engine::Singleton<SessionCounter> {
 public:
  static constexpr const char* PP_sessionCount = "J0SKv5KFLabRzR2U";
  void Awake() override;
  int SessionCount() const;
};
