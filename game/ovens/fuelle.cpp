#include "game/ovens/fuelle.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"

namespace Vorozedo {

bool Fuelle::isFuelleActive() const { return _fuelleCollider && _fuelleCollider->enabled(); }

void Fuelle::Awake() {
  if (_bellows) _bellows->SetActive(false);
  if (_fuelleCollider) _fuelleCollider->SetEnabled(false);
}

void Fuelle::OnPointerDown(const engine::PointerEvent&) {
  if (isFuelleActive()) OnTap.Raise(this);
}

void Fuelle::Entra() {
  if (!_fuelleCollider || _fuelleCollider->enabled()) return;
  if (_bellows) _bellows->SetActive(true);
  if (_fuelleAnimator) {
    _fuelleAnimator->speed = 1;
    _fuelleAnimator->Play("entra");
  }
  _fuelleCollider->SetEnabled(true);
}

void Fuelle::Sale() {
  if (!_fuelleCollider || !_fuelleCollider->enabled()) return;
  if (_fuelleAnimator) {
    _fuelleAnimator->speed = 1;
    _fuelleAnimator->SetTrigger("sale");
  }
  _fuelleCollider->SetEnabled(false);
}

void Fuelle::SoplaAnim() {
  if (_fuelleAnimator) _fuelleAnimator->SetTrigger("sopla");
  if (_aireAnimator) _aireAnimator->SetTrigger("sopla");
}

void Fuelle::SetEnabled(bool on) {
  if (_fuelleCollider) _fuelleCollider->SetEnabled(on);
}

}  // namespace Vorozedo
