#include "shell/pop_up_stack.h"

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace {

struct Entry {
  engine::Ref<engine::Component> popUp;
  std::function<void()> close;
};

std::vector<Entry>& Open() {
  static std::vector<Entry> open;
  // Pop-ups of a scene that has gone leave with it.
  std::erase_if(open, [](const Entry& e) { return !e.popUp; });
  return open;
}

// Who took a back press and on which frame (a taker that has gone took it in an earlier run).
engine::Ref<engine::Component> backTaker;
int backTakenFrame = -1;

}  // namespace

void PopUpStack::Opened(engine::Component* popUp, std::function<void()> close) {
  Closed(popUp);
  std::vector<Entry> others;
  for (Entry& e : Open()) {
    if (e.close) others.push_back(e);
  }
  if (close) {
    for (Entry& e : others) e.close();
  }
  // One that only its own button closes stays over the rest, as it is drawn.
  std::vector<Entry>& open = Open();
  auto at = close ? std::find_if(open.begin(), open.end(), [](const Entry& e) { return !e.close; }) : open.end();
  open.insert(at, {popUp, std::move(close)});
}

void PopUpStack::Closed(const engine::Component* popUp) {
  std::erase_if(Open(), [popUp](const Entry& e) { return e.popUp.get() == popUp; });
}

bool PopUpStack::IsOpen(const engine::Component* popUp) {
  const std::vector<Entry>& open = Open();
  return std::any_of(open.begin(), open.end(), [popUp](const Entry& e) { return e.popUp.get() == popUp; });
}

bool PopUpStack::AnyOpen() { return !Open().empty(); }

bool PopUpStack::TakeBack(engine::Component* popUp) {
  if (!engine::Input::GetKeyDown(engine::Key::Back) || BackTaken()) return false;
  const std::vector<Entry>& open = Open();
  if (open.empty() || open.back().popUp.get() != popUp) return false;
  backTaker = popUp;
  backTakenFrame = engine::Time::frameCount();
  return true;
}

bool PopUpStack::BackTaken() { return backTaker && backTakenFrame == engine::Time::frameCount(); }
