// Fades and gates a whole branch of the interface. Groups nest: the alphas of the groups above
// an element multiply and their flags must all be on, up to a group that ignores its parents.
// blocksRaycasts off makes the branch transparent to the pointer; interactable is read by
// the controls (buttons) inside it.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  CanvasGroup();
  ~CanvasGroup() override;
  CanvasGroup(const CanvasGroup&) = delete;
  CanvasGroup& operator=(const CanvasGroup&) = delete;

  // What the enabled groups on an object and its parents add up to.
  struct Effective {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effective Evaluate(const GameObject* element);

  // The groups on an element and its parents, nearest first, each marking whether it is the
  // last on its object: gathered once by callers that evaluate the same element every frame.
  struct Link {
    const CanvasGroup* group;
    bool lastOnObject;
  };
  static void CollectChain(const GameObject* element, std::vector<Link>& out);
  static Effective Evaluate(const Link* begin, const Link* end);

 private:
  // Calls F with each live group on GO, in the order they were added: a walk of the few
  // groups there are, with no type lookup and no allocation.
  template <class F>
  static void ForEachOn(const GameObject* go, F&& f);
};

}  // namespace engine
