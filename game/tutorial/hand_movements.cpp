#include "game/tutorial/hand_movements.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Vorozedo {

using engine::Ease;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

// A loop to AWAY and back to REST (both applied by MOVE), each leg over its own time.
template <class Move>
Tween Loop(Move move, float awayTime, float backTime, float pause = 0) {
  Tween seq = Tweens::Sequence().Append(move(true, awayTime));
  if (pause > 0) seq.AppendInterval(pause);
  return seq.Append(move(false, backTime)).SetLoops(-1);
}

}  // namespace

void ExtendHandMovement::OnEnable() {
  Transform* t = transform();
  _movementSeq1 = Tweens::Sequence()
                      .AppendInterval(0.25f)
                      .Append(engine::DOLocalMoveX(t, _pos1, 0.5f))
                      .Append(engine::DOLocalMoveX(t, _pos0, 0.5f))
                      .SetLoops(-1)
                      .SetTarget(this);
  _movementSeq2 = Tweens::Sequence()
                      .Append(engine::DOLocalMoveY(t, _pos3, 0.5f))
                      .Append(engine::DOLocalMoveY(t, _pos2, 0.5f))
                      .SetLoops(-1)
                      .SetTarget(this);
}

void ExtendHandMovement::OnDisable() {
  _movementSeq1.Kill();
  _movementSeq2.Kill();
}

void HandIngredientPizza::NextPoint() {
  if (_cont < static_cast<int>(_points.size()))
    engine::DOMove(transform(), _points[static_cast<size_t>(_cont)], 0.25f).SetTarget(this);
  ++_cont;
}

void HandIngredientPizza::Restart(std::vector<Vector3> points) {
  _points = std::move(points);
  _cont = 0;
  NextPoint();
}

void HandSwipe::Start() {
  if (!_rect) return;
  engine::RectTransform* rect = _rect;
  rect->SetAnchoredPosition(_pos0);
  _seq = Loop(
             [this, rect](bool away, float time) {
               return engine::DOAnchorPos(rect, away ? _pos1 : _pos0, time).SetEase(Ease::InOutQuart);
             },
             _time * 1.25f, _time * 0.75f)
             .SetTarget(this);
}

void HandSwipe::OnDestroy() { _seq.Kill(); }

void RemoveFromOvenHandMovement::StartSeq() {
  _movementSeq.Kill();
  Transform* t = transform();
  _pos0 = t->position();
  _pos1 = _pos0 + Vector3{-0.75f, -6, 0};
  t->SetPosition(_pos0);
  auto show = [this](const engine::Sprite& sprite) {
    return [this, &sprite] {
      if (_rend) _rend->sprite = sprite;
    };
  };
  _movementSeq = Tweens::Sequence()
                     .AppendInterval(0.5f)
                     .AppendCallback(show(_B))
                     .AppendInterval(0.25f)
                     .AppendCallback(show(_A))
                     .AppendInterval(0.25f)
                     .AppendCallback(show(_B))
                     .AppendInterval(0.1f)
                     .Append(engine::DOMove(t, _pos1, _time))
                     .Join(engine::DOScale(t, 1.25f, _time))
                     .AppendInterval(0.5f)
                     .AppendCallback(show(_A))
                     .Append(engine::DOMove(t, _pos0, _time * 0.5f))
                     .Join(engine::DOScale(t, 0.6f, _time * 0.5f))
                     .SetLoops(-1)
                     .SetTarget(this);
}

void RemoveFromOvenHandMovement::OnDisable() { _movementSeq.Kill(); }

void SimpleSwipeHandMovement::OnEnable() {
  Transform* t = transform();
  _pos0 = t->position();
  _pos1 = _pos0 + Vector3{_offset.x, _offset.y, 0};
  _movementSeq = Loop(
                     [this, t](bool away, float time) {
                       return Tweens::Sequence()
                           .Append(engine::DOMove(t, away ? _pos1 : _pos0, time))
                           .Join(engine::DOScale(t, away ? 0.6f : 1.25f, time));
                     },
                     _time, _time * 0.5f, 0.05f)
                     .SetTarget(this);
}

void SimpleSwipeHandMovement::OnDisable() {
  _movementSeq.Kill();
  transform()->SetPosition(_pos0);
}

void TapHandMovement::OnEnable() {
  Transform* t = transform();
  _pos0 = t->position();
  _pos1 = _pos0 + Vector3{_dist, -_dist, 0};
  _movementSeq = Loop([this, t](bool away, float time) { return engine::DOMove(t, away ? _pos1 : _pos0, time); }, _time,
                      _time, 0.05f)
                     .SetTarget(this);
}

void TapHandMovement::OnDisable() {
  _movementSeq.Kill();
  transform()->SetPosition(_pos0);
}

}  // namespace Vorozedo
