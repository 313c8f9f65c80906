#include "shell/multitouch.h"

#include "engine/core/application.h"

void Multitouch::Awake() { engine::Application::SetMultiTouchEnabled(_multiTouchEnabled); }
