#include "shell/menu_toggleable.h"

#include "engine/core/game_object.h"

void MenuToggleable::ToggleShown() { gameObject()->SetActive(!gameObject()->activeSelf()); }
