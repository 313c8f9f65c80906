// The tween system's entry points: value tweens, punches, shakes, jumps, sequences and delayed
// calls, and the manager the engine's frame steps once per frame with explicit deltas.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweener.h"

namespace engine {

class Object;

class Tweens {
 public:
  // Value tweens start from the value the getter gives when they really start (after their
  // delay) and ease with OutQuad unless told otherwise.
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  // An empty sequence, eased Linear.
  static Tween Sequence();

  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

  // A value of TARGET read and written through GET(T&) and SET(T&, V), with the target set, so
  // the tween ends quietly when the object is destroyed. Shortcuts for components are written
  // with this; capture-free GET and SET keep the tween free of allocations.
  template <class T, class Get, class Set, class V>
  static Tween To(T* target, Get get, Set set, V end, float duration);

  // Swings round the start value towards PUNCH and back (about VIBRATO × DURATION swings,
  // ELASTICITY 0…1 scaling the back-swings, shrinking) and ends exactly at the start value.
  static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                     float duration, int vibrato = 10, float elasticity = 1);
  // Random offsets round the start value, up to STRENGTH per axis, each turned by up to
  // RANDOMNESS degrees from the opposite of the last, shrinking when FADE_OUT; ends exactly at
  // the start value. The offsets come from Random, so a seeded run shakes the same way.
  static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                     Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
  // Moves to END in NUM_JUMPS hops, each a parabola on y of height JUMP_POWER; ends exactly at END.
  static Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float jumpPower,
                    int numJumps, float duration);

  // Calls CALLBACK once after DELAY seconds (of real time when UNSCALED).
  static Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

  // The frame's tween step: scaled tweens by SCALED_DELTA, then unscaled ones by UNSCALED_DELTA.
  static void Update(float scaledDelta, float unscaledDelta);

  // Kill the top-level tweens with that target (a tween nested in a sequence goes with its
  // sequence, and goes quiet on its own when its target is destroyed). They return how many.
  static int Kill(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  // Kills every top-level tween whose target PRED accepts; tweens with no target are asked
  // about nullptr. Used by the scene loader to end the tweens of the scene being left.
  static int KillIf(std::function<bool(const Object* target)> pred);
  // Live top-level tweens (a sequence counts once, with everything in it).
  static int ActiveCount();

 private:
  // A value tween of OBJECT's PROPERTY (a Property<V> id), with TARGET set.
  template <class V>
  static Tween ToProperty(const Object* target, void* object, uint8_t property, V end, float duration);
};

// Kills the tweens started on TARGET by the shortcuts (or given it with SetTarget).
inline int DOKill(const Object* target, bool complete = false) { return Tweens::Kill(target, complete); }

template <class T, class Get, class Set, class V>
Tween Tweens::To(T* target, Get get, Set set, V end, float duration) {
  // Capture-free GET and SET are the same functions for every tween of them: a Property.
  if constexpr (std::is_empty_v<Get> && std::is_default_constructible_v<Get> && std::is_empty_v<Set> &&
                std::is_default_constructible_v<Set>) {
    if (const uint8_t property = Property<V>::template Of<T, Get, Set>())
      return ToProperty<V>(target, target, property, end, duration);
  }
  return To(std::function<V()>([target, get] { return get(*target); }),
            std::function<void(V)>([target, set](V v) { set(*target, v); }), end, duration)
      .SetTarget(target);
}

}  // namespace engine
