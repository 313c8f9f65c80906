#include "engine/core/event.h"

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;

class EventTest : public EngineTest {};

// A listener with member handlers, tied to its own lifetime.
class Listener : public Component {
 public:
  std::vector<std::string>* out = nullptr;
  void OnA(int v) { out->push_back(name() + ":A" + std::to_string(v)); }
  void OnB(int v) { out->push_back(name() + ":B" + std::to_string(v)); }
};

Listener* MakeListener(const std::string& name, std::vector<std::string>& out) {
  auto* l = GameObject::Create(name)->AddComponent<Listener>();
  l->out = &out;
  return l;
}

TEST_F(EventTest, RaisesInSubscriptionOrderAndUnsubscribesByOwnerAndMethod) {
  std::vector<std::string> out;
  Event<int> e;
  auto* x = MakeListener("x", out);
  auto* y = MakeListener("y", out);
  e.Subscribe(y, &Listener::OnA);
  e.Subscribe(x, &Listener::OnA);
  e.Subscribe(x, &Listener::OnB);
  e.Raise(1);
  EXPECT_EQ(out, (std::vector<std::string>{"y:A1", "x:A1", "x:B1"}));

  out.clear();
  e.Unsubscribe(x, &Listener::OnA);  // only that method of that owner
  e.Raise(2);
  EXPECT_EQ(out, (std::vector<std::string>{"y:A2", "x:B2"}));
}

TEST_F(EventTest, ChangesMadeByHandlersDuringARaise) {
  struct Case {
    const char* name;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;
  };
  // Handler "1" acts on the event; "2" and "3" only record.
  const Case cases[] = {
      {"unsubscribes itself", {"1", "2", "3"}, {"2", "3"}},
      {"unsubscribes a later one", {"1", "3"}, {"1", "3"}},
      {"subscribes a new one", {"1", "2", "3"}, {"1", "2", "3", "new"}},
      {"clears all", {"1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> out;
    Event<> e;
    Connection self, second;
    bool acted = false;
    std::string what = c.name;
    self = e.Subscribe([&] {
      out.push_back("1");
      if (acted) return;
      acted = true;
      if (what == "unsubscribes itself") self.Disconnect();
      if (what == "unsubscribes a later one") second.Disconnect();
      if (what == "subscribes a new one") e.Subscribe([&] { out.push_back("new"); });
      if (what == "clears all") e.Clear();
    });
    second = e.Subscribe([&] { out.push_back("2"); });
    e.Subscribe([&] { out.push_back("3"); });
    e.Raise();
    EXPECT_EQ(out, c.firstRaise);
    out.clear();
    e.Raise();
    EXPECT_EQ(out, c.secondRaise);
  }
}

TEST_F(EventTest, AnOwnersHandlersVanishWhenItIsDestroyed) {
  std::vector<std::string> out;
  Event<int> e;
  auto* x = MakeListener("x", out);
  auto* y = MakeListener("y", out);
  e.Subscribe(x, &Listener::OnA);
  e.Subscribe(x, [&](int) { out.push_back("x:lambda"); });
  e.Subscribe(y, &Listener::OnA);
  Destroy(x->gameObject());
  Step();
  e.Raise(3);
  EXPECT_EQ(out, (std::vector<std::string>{"y:A3"}));
  EXPECT_EQ(e.count(), 1u);
}

// The sender owns the event; a handler destroying the sender object must not break the raise.
class Sender : public Component {
 public:
  Event<Sender*> OnPing;
};

TEST_F(EventTest, AHandlerMayDestroyTheSender) {
  auto* s = GameObject::Create("sender")->AddComponent<Sender>();
  Ref<Sender> ref = s;
  int after = 0;
  s->OnPing.Subscribe([&](Sender* who) { Destroy(who->gameObject()); });
  s->OnPing.Subscribe([&](Sender*) { ++after; });
  s->OnPing.Raise(s);
  EXPECT_EQ(after, 1) << "destruction is deferred, so the raise completes";
  Step();
  EXPECT_FALSE(ref);
}

TEST_F(EventTest, AHandlerMayDeleteTheEventItself) {
  auto e = std::make_unique<Event<>>();
  int later = 0;
  e->Subscribe([&] { e.reset(); });
  e->Subscribe([&] { ++later; });
  e->Raise();
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(later, 0) << "the raise stops once its event is gone";
}

TEST_F(EventTest, ScopedConnectionDisconnectsAndOutlivingTheEventIsSafe) {
  int n = 0;
  Event<> e;
  {
    ScopedConnection c = e.Subscribe([&] { ++n; });
    e.Raise();
  }
  e.Raise();
  EXPECT_EQ(n, 1);

  auto gone = std::make_unique<Event<>>();
  Connection c = gone->Subscribe([] {});
  gone.reset();
  c.Disconnect();  // nothing to do, nothing to crash
  EXPECT_FALSE(c.connected());
}

TEST_F(EventTest, NestedRaiseSeesRemovalsAndCompactsOnlyAtTheEnd) {
  Event<int> e;
  std::vector<int> seen;
  Connection c2;
  e.Subscribe([&](int depth) {
    seen.push_back(depth * 10 + 1);
    if (depth == 0) {
      c2.Disconnect();
      e.Raise(1);
    }
  });
  c2 = e.Subscribe([&](int depth) { seen.push_back(depth * 10 + 2); });
  e.Raise(0);
  EXPECT_EQ(seen, (std::vector<int>{1, 11}));
  EXPECT_EQ(e.count(), 1u);
}

}  // namespace
}  // namespace forno_test
