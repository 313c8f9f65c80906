#include "shell/never_sleep_phone.h"

#include "engine/core/application.h"

void NeverSleepPhone::Start() {
  engine::Application::SetTargetFrameRate(engine::Application::screenRefreshRate);
  engine::Application::SetNeverSleep(true);
}
