#include "game/customers/pop_reviews_spawner.h"

#include "engine/core/log.h"

namespace Vorozedo {

void PopReviewsSpawner::StartSpawning(float /*posY*/) {
  engine::Log::Info("Reviews: " + std::to_string(_reviews.size()) + " to show");
}

}  // namespace Vorozedo
