/*
 * Builds the advertising customer's settings and those of its offer from one JSON file. A fresh
 * ClientAdData already holds the built-in values, and each field is read with its present value as
 * the fallback, so a refused field costs only itself. Read merely supplies the shipped path, and
 * ReadFile does the work for whichever file it is given.
 */
#include "game/customers/client_ad_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"
#include "game/customers/designer_ease.h"

namespace client_ad_data {

namespace {
constexpr float kLongest = 10;  // seconds: no slide, hop or breath is slower
constexpr int kMostJumps = 12;
constexpr float kReach = 15;  // world units
// Canvas units, unlike kReach: the bubble's built-in resting place at -1600 would not fit within a
// world-unit limit of 15.
constexpr float kCanvasReach = 4000;
}  // namespace

ClientAdData Read() { return ReadFile(engine::Content::Path("data/client_ad.json"), "data/client_ad.json"); }

ClientAdData ReadFile(const std::string& path, const std::string& name) {
  ClientAdData d;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  // With no file loaded, the caller gets the built-in settings complete.
  if (!file.loaded()) return d;

  Vorozedo::ClientAd::Settings& c = d.customer;
  c.jumpForce = file.InRange("jumpForce", 0.0f, kReach, c.jumpForce);
  c.jumps = file.InRange("jumps", 1, kMostJumps, c.jumps);
  // Durations start above zero, so every movement takes some time.
  c.movementLength = file.InRange("movementLength", 0.05f, kLongest, c.movementLength);
  c.hiddenY = file.InRange("hiddenY", -kReach, kReach, c.hiddenY);
  c.idleDuration = file.InRange("idleDuration", 0.05f, kLongest, c.idleDuration);

  Vorozedo::ClientAdPopUp::Settings& p = d.popUp;
  p.bgActiveAlpha = file.InRange("bgActiveAlpha", 0.0f, 1.0f, p.bgActiveAlpha);
  p.bgFadeDuration = file.InRange("bgFadeDuration", 0.01f, kLongest, p.bgFadeDuration);
  p.bubbleInScreenY = file.InRange("bubbleInScreenY", -kCanvasReach, kCanvasReach, p.bubbleInScreenY);
  p.bubbleOutScreenY = file.InRange("bubbleOutScreenY", -kCanvasReach, kCanvasReach, p.bubbleOutScreenY);
  p.bubbleMovementDuration = file.InRange("bubbleMovementDuration", 0.01f, kLongest, p.bubbleMovementDuration);
  p.bubbleMovementEase = Vorozedo::ReadEase(file, "bubbleMovementEase", p.bubbleMovementEase);
  return d;
}

}  // namespace client_ad_data
