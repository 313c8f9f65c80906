// `forno --autoplay DAYS`: the player bot plays whole days on the backend's frames, at a fixed
// step whatever the machine's speed, printing one line a day.
#pragma once

#include <cstdio>

#include "app/bot/bot_skill.h"
#include "engine/platform/backend.h"

namespace bot {

struct AutoplayOptions {
  int days = 1;
  unsigned seed = 1;
  Skill skill = Skill::perfect;
};

// Exit codes: 0 after the days, 3 when the game got stuck (what the bot waited for goes to
// stderr), 1 when the window was closed first.
int RunAutoplay(engine::Backend& backend, const AutoplayOptions& options, std::FILE* out = stdout);

}  // namespace bot
