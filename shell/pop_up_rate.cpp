#include "shell/pop_up_rate.h"

#include "engine/core/log.h"

void PopUpRate::RateShow(bool goIn) {
  shown = goIn;
  engine::Log::Info(goIn ? "Rating prompt shown" : "Rating prompt closed");
}
