#include "game/customers/clients_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace clients_data {

namespace {

using engine::DataFile;
using engine::Vector2;
using engine::Vector3;

// Seconds: no customer waits longer than this between two arrivals.
constexpr float kLongestInterval = 600;
// World units round a place: a screen is 15 wide and about 27 tall.
constexpr float kReach = 15;
constexpr size_t kMostTargets = 8;

// A list of points {"x": .., "y": ..} of MIN_COUNT to MAX_COUNT entries, each within REACH;
// the default replaces the list whole when anything in it is refused.
std::vector<Vector2> Points(const DataFile& file, const char* field, size_t minCount, size_t maxCount, Vector2 lo,
                            Vector2 hi, const std::vector<Vector2>& def) {
  if (!file.Has(field)) {
    file.Complain(field, "is missing");
    return def;
  }
  const std::vector<DataFile> entries = file.Objects(field);
  if (entries.size() < minCount || entries.size() > maxCount) {
    file.Complain(field, "must hold " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " points");
    return def;
  }
  std::vector<Vector2> out;
  for (const DataFile& entry : entries) {
    // A refused coordinate falls back to the built-in point in the same place.
    const Vector2 fallback = out.size() < def.size() ? def[out.size()] : (def.empty() ? Vector2{} : def.back());
    out.push_back({entry.InRange("x", lo.x, hi.x, fallback.x), entry.InRange("y", lo.y, hi.y, fallback.y)});
  }
  return out;
}

}  // namespace

ClientsData Read() { return ReadFile(engine::Content::Path("data/clients.json"), "data/clients.json"); }

ClientsData ReadFile(const std::string& path, const std::string& name) {
  ClientsData d;
  const DataFile file = DataFile::Load(path, name);
  if (!file.loaded()) return d;

  Vorozedo::ClientManager::Settings& m = d.manager;
  m.timeBetweenClients = file.InRange("timeBetweenClients", 0.5f, kLongestInterval, m.timeBetweenClients);
  m.instantClientCooldown = file.InRange("instantClientCooldown", 0.0f, kLongestInterval, m.instantClientCooldown);
  const Vector2 start = file.Pair("startPosition", -kReach, kReach, {m.startPosition.x, m.startPosition.y});
  m.startPosition = {start.x, start.y, 0};
  std::vector<Vector2> targets;
  for (const Vector3& t : m.targetPositions) targets.push_back({t.x, t.y});
  targets = Points(file, "targetPositions", 2, kMostTargets, {-kReach, -kReach}, {kReach, kReach}, targets);
  m.targetPositions.clear();
  for (const Vector2& t : targets) m.targetPositions.push_back({t.x, t.y, 0});

  Vorozedo::Client::Settings& c = d.client;
  c.hiddenY = file.InRange("hiddenY", -kReach, 0.0f, c.hiddenY);
  c.leaveDeliveredTimeInterval = file.InRange("leaveDeliveredTimeInterval", 0.0f, 10.0f, c.leaveDeliveredTimeInterval);
  c.delayBetweenEmojis = file.InRange("delayBetweenEmojis", 0.0f, 5.0f, c.delayBetweenEmojis);
  c.emojiPosRange = file.Pair("emojiPosRange", -kReach, kReach, c.emojiPosRange);
  if (c.emojiPosRange.x > c.emojiPosRange.y) {
    file.Complain("emojiPosRange", "must give its smallest x first");
    c.emojiPosRange = Vorozedo::Client::Settings{}.emojiPosRange;
  }
  c.bodyTapWidth = file.InRange("bodyTapWidth", 0.1f, 1.0f, c.bodyTapWidth);
  c.outlineScale = file.InRange("outlineScale", 0.5f, 3.0f, c.outlineScale);
  c.bubbleScale = file.Pair("bubbleScale", 0.05f, 5.0f, c.bubbleScale);
  c.bubbleOffset = file.Pair("bubbleOffset", -kReach, kReach, c.bubbleOffset);

  d.slots = Points(file, "slots", 1, kMostSlots, {-7.5f, -13.5f}, {7.5f, 13.5f}, d.slots);
  return d;
}

}  // namespace clients_data
