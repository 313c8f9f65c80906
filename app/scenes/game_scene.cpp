#include "app/scenes/game_scene.h"

#include "app/scenes/shared_managers.h"

void BuildGameScene() { AddSharedManagers(); }
