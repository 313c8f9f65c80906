#include "shell/app_version.h"

#include "engine/core/application.h"

void AppVersion::Start() {
  if (!_version) _version = GetComponent<engine::RichText>();
  if (_version) _version->SetText(engine::Application::version);
}
