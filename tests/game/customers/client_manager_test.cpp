// The roster in the real shop: who comes in and when, the next customer sooner once the shop
// has emptied, a full counter, closing time; and the designer's values it is built from.
#include "game/customers/client_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "game/customers/character_data.h"
#include "game/customers/clients_data.h"
#include "tests/game/customers/client_fixture.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::LogCapture;
using engine::LogLevel;

class ClientManagerTest : public ClientTest {};

// The last customer leaves X seconds before the next one was due.
struct EmptyShop {
  // Seconds still missing on the spawn timer when the shop empties.
  float dueIn;
  // Seconds the next customer is expected to take from that moment.
  float nextAfterLeaving;
};

class EmptyShopTest : public ClientManagerTest, public ::testing::WithParamInterface<EmptyShop> {};

TEST_P(EmptyShopTest, AnEmptyShopGetsItsNextCustomerWithinTheCooldown) {
  const EmptyShop p = GetParam();
  // Far longer than the three-second cooldown, so that an empty shop makes a visible difference.
  OpenWith([this] { clients()->settings.timeBetweenClients = 20; });
  Client* first = WaitForCustomer(0);
  ASSERT_NE(first, nullptr);
  const float sinking = 0.25f;  // the customer is gone once it has sunk behind the counter
  // The timer counts up to 20. For a customer due in 10 seconds, the leaving starts at 9.75, and
  // the sinking brings the timer to about 10 when the place is free.
  ASSERT_TRUE(h.StepUntil([this, p, sinking] { return clients()->_clientSpawnTimer >= 20 - p.dueIn - sinking; }, 20));
  first->LeaveForced();
  ASSERT_TRUE(h.StepUntil([first] { return !first->gameObject()->activeSelf(); }, 1));
  const float left = engine::Time::time();
  EXPECT_FALSE(clients()->IsClientActive());
  // The same Client object serves the slot again, so its Popped turning true means a new customer
  // has come in.
  ASSERT_TRUE(h.StepUntil([first] { return first->Popped(); }, 20)) << "the next customer takes the free place";
  EXPECT_NEAR(first->timeOfAppearance - left, p.nextAfterLeaving, 0.05f);
}

// The wait is the shorter of the time left and the cooldown: 10 seconds left are cut to 3, while 2
// seconds left stay 2 and are not stretched.
INSTANTIATE_TEST_SUITE_P(Cooldown, EmptyShopTest, ::testing::Values(EmptyShop{10, 3}, EmptyShop{2, 2}));

TEST_F(ClientManagerTest, TheSameCharacterNeverComesTwiceInARowNorTwiceAtOnce) {
  // Five characters unlocked, customers every second who leave after two ticks of patience.
  for (const char* name : {"businessman", "child"}) engine::PlayerPrefs::SetInt(std::string("u_") + name, 1);
  OpenWith([this] {
    clients()->settings.timeBetweenClients = 1;
    // Satisfaction goes from 100 to 70 to 40, so places free up quickly and many arrivals fit into
    // the run.
    judge()->settings._percentageLostUnattendedPerSecond = 30;
  });
  std::map<int, float> seen;  // slot -> the arrival time of its customer
  const CharacterData* last = nullptr;
  int arrivals = 0;
  // The run is 1200 steps long, and every slot is looked at after each one so that no arrival is
  // missed.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    h.Step();
    for (int i = 0; i < static_cast<int>(clients()->_clients.size()); ++i) {
      Client* c = clients()->GetClient(i);
      // Slots are reused, so a new arrival is told by its time of appearance: an empty slot, or
      // one whose time was already noted, is skipped.
      if (!c->Popped() || (seen.count(i) && seen[i] == c->timeOfAppearance)) continue;
      seen[i] = c->timeOfAppearance;
      ++arrivals;
      EXPECT_NE(c->character(), last) << "twice in a row, arrival " << arrivals;
      for (int j = 0; j < static_cast<int>(clients()->_clients.size()); ++j) {
        if (j != i && clients()->GetClient(j)->Popped()) {
          EXPECT_NE(clients()->GetClient(j)->character(), c->character()) << "twice at once, arrival " << arrivals;
        }
      }
      // Updated only after the checks; set any earlier, the customer would be compared with
      // itself.
      last = c->character();
    }
  }
  // Without enough arrivals the checks in the loop would pass without having tested much.
  EXPECT_GE(arrivals, 10);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

TEST_F(ClientManagerTest, WithEveryPlaceTakenTheRoutineGoesOnAndFillsAFreedPlaceWithinAnInterval) {
  OpenWith([this] { clients()->settings.timeBetweenClients = 1; });
  const int places = static_cast<int>(clients()->_clients.size());
  ASSERT_TRUE(h.StepUntil([this, places] { return clients()->_clientsActive == places; }, 5));
  // Four more intervals go by with no free place. The routine must neither stop nor count a
  // customer beyond the places.
  h.StepSeconds(4);
  EXPECT_TRUE(clients()->spawning()) << "the routine survives a full counter";
  EXPECT_EQ(clients()->_clientsActive, places);

  Client* leaving = WaitForCustomer(1);
  leaving->LeaveForced();
  ASSERT_TRUE(h.StepUntil([leaving] { return !leaving->gameObject()->activeSelf(); }, 1));
  const float left = engine::Time::time();
  ASSERT_TRUE(h.StepUntil([leaving] { return leaving->Popped(); }, 2));
  // The other places are still taken, so the empty-shop cooldown plays no part and the one-second
  // interval is the limit, with 0.05 of slack for the frame.
  EXPECT_LE(leaving->timeOfAppearance - left, 1 + 0.05f);
  EXPECT_EQ(clients()->_clientsActive, places);
}

TEST_F(ClientManagerTest, ClosingSendsTheWaitingCustomersAwayUnratedAndKeepsTheServedOnes) {
  OpenWith([this] { clients()->settings.timeBetweenClients = 1; });
  Client* served = WaitForCustomer(0);
  Client* waiting = WaitForCustomer(1);
  // The taken order is the only thing that sets the two customers apart when the shop closes: one
  // has been attended, the other is still waiting.
  TakeOrder(served);
  // Copied before closing, since a rating given on the way out would lengthen this string.
  const std::string ratesBefore = waiting->character()->ratesString();
  game->TryClose();
  h.StepSeconds(0.5);
  EXPECT_FALSE(waiting->Popped());
  EXPECT_FALSE(waiting->gameObject()->activeSelf());
  // A customer that has left may have no character any more; the saved string then stands in for
  // it.
  EXPECT_EQ(waiting->character() ? waiting->character()->ratesString() : ratesBefore, ratesBefore);
  EXPECT_TRUE(served->Popped());
  EXPECT_TRUE(served->Attended());
  // Three intervals pass, long enough for several newcomers if the roster were still sending them.
  h.StepSeconds(3);
  EXPECT_EQ(clients()->_clientsActive, 1) << "nobody comes in while the shop closes";
  EXPECT_FALSE(clients()->spawning());
}

// ---- The designer's values ----

class ClientsDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  DesignerFile file{"data/clients.json"};
  clients_data::ClientsData Read(const std::string& path) const { return clients_data::ReadFile(path, file.name()); }
};

TEST_F(ClientsDataTest, TheShippedFileIsCompleteAndGivesThreePlacesAtTheCounter) {
  LogCapture log;
  const clients_data::ClientsData d = Read(file.shipped());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(d.slots.size(), 3u);
  // The expected waits of the empty-shop test rest on this value; change them together.
  EXPECT_EQ(d.manager.instantClientCooldown, 3);
  EXPECT_EQ(d.manager.targetPositions.size(), 2u);
  EXPECT_EQ(Read(file.missing()), clients_data::ClientsData{}) << "a missing file keeps every default";
}

TEST_F(ClientsDataTest, AbsurdValuesGetOneLineNamingFileAndFieldAndTheDefault) {
  using Data = clients_data::ClientsData;
  const Data def;
  struct Case {
    const char* json;
    // The text expected in the error line. The coordinates are given in quotes, because a bare x
    // or y could match a letter inside another word.
    const char* field;
    // Tells whether the refused value fell back to the default held in def, which has to outlive
    // the cases.
    std::function<bool(const Data&)> keptDefault;
  };
  // Lists are refused at two levels. A wrong number of entries, such as one target position or six
  // slots, brings back the whole default list. A bad coordinate inside an accepted list resets
  // only that coordinate, so the single slot with x at 40 stays a single slot.
  const Case cases[] = {
      {R"({"timeBetweenClients": 0})", "timeBetweenClients",
       [&](const Data& d) { return d.manager.timeBetweenClients == def.manager.timeBetweenClients; }},
      {R"({"timeBetweenClients": 1e9})", "timeBetweenClients",
       [&](const Data& d) { return d.manager.timeBetweenClients == def.manager.timeBetweenClients; }},
      {R"({"instantClientCooldown": -1})", "instantClientCooldown",
       [&](const Data& d) { return d.manager.instantClientCooldown == def.manager.instantClientCooldown; }},
      {R"({"startPosition": [0]})", "startPosition",
       [&](const Data& d) { return d.manager.startPosition == def.manager.startPosition; }},
      {R"({"targetPositions": [{"x": 0, "y": 0}]})", "targetPositions",
       [&](const Data& d) { return d.manager.targetPositions == def.manager.targetPositions; }},
      {R"({"targetPositions": [{"x": 0, "y": -3}, {"x": 0, "y": 1e30}]})", "'y'",
       [&](const Data& d) { return d.manager.targetPositions[1].y == def.manager.targetPositions[1].y; }},
      {R"({"hiddenY": 3})", "hiddenY", [&](const Data& d) { return d.client.hiddenY == def.client.hiddenY; }},
      {R"({"leaveDeliveredTimeInterval": "soon"})", "leaveDeliveredTimeInterval",
       [&](const Data& d) { return d.client.leaveDeliveredTimeInterval == def.client.leaveDeliveredTimeInterval; }},
      {R"({"emojiPosRange": [1, -1]})", "emojiPosRange",
       [&](const Data& d) { return d.client.emojiPosRange == def.client.emojiPosRange; }},
      {R"({"bubbleScale": [0, 1]})", "bubbleScale",
       [&](const Data& d) { return d.client.bubbleScale == def.client.bubbleScale; }},
      {R"({"slots": []})", "slots", [&](const Data& d) { return d.slots == def.slots; }},
      {R"({"slots": [{"x": 0, "y": 0}, {"x": 0, "y": 0}, {"x": 0, "y": 0}, {"x": 0, "y": 0}, {"x": 0, "y": 0},
                     {"x": 0, "y": 0}]})",
       "slots", [&](const Data& d) { return d.slots == def.slots; }},
      {R"({"slots": [{"x": 40, "y": -6.9}]})", "'x'",
       [&](const Data& d) { return d.slots.size() == 1 && d.slots[0].x == def.slots[0].x; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    // Only the keys in the fragment change, so the rest of the file stays valid and adds no errors
    // of its own.
    const Data d = Read(file.Patched(c.json));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "data/clients.json"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, c.field), 1);
    EXPECT_TRUE(c.keptDefault(d));
  }
}

}  // namespace
}  // namespace forno_test
