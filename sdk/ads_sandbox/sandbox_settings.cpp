/*
 * Turns a JSON file into the SandboxSettings that Settings() hands out. Read starts from the
 * built-in defaults, lays the load fields at the top of the file over all the formats, then each
 * format's own object over that, and ends with the start-up time, the currency and the consent
 * block. The small readers return an empty optional for a field that is absent or bad, so value_or
 * leaves the earlier layer in place. A bad value is reported through the DataFile and reading goes
 * on.
 */
#include "sdk/ads_sandbox/sandbox_settings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <span>
#include <sstream>

#include "engine/core/log.h"
#include "engine/data/data_file.h"

namespace sdk::ads_sandbox {

namespace {

// Upper limit of the times read here. The complaint about latencySeconds spells out 120 in its
// text, so the two must change together.
constexpr float kMaxSeconds = 120;
// In millionths of the currency, so one impression may pay up to 1000 whole units.
constexpr float kMaxRevenueMicros = 1e9f;
// In the order of Format, because Read and ToString use the enum's value as the index: 2 is both
// Format::Rewarded and "rewarded". A new format needs its key at the matching place.
constexpr const char* kFormatKeys[] = {"banner", "interstitial", "rewarded", "rewardedInterstitial", "appOpen"};
// This list and the next three feed ComplainUnknown, while the readers name their fields
// themselves. A field added to a reader alone would be read and still reported as unknown.
constexpr const char* kLoadKeys[] = {"fillRate", "failRate", "neverAnswerRate", "latencySeconds", "revenueMicros"};
constexpr const char* kTopKeys[] = {"initSeconds", "currency", "consent"};
// Accepted inside a format's object but not at the top of the file, where they are reported as
// unknown.
constexpr const char* kShowKeys[] = {"seconds", "closableAfterSeconds"};
constexpr const char* kConsentKeys[] = {"status", "answer", "formFails", "answerSeconds"};

// One line for each key of DATA that is none of KNOWN, so a misspelt setting is not silently lost.
void ComplainUnknown(const engine::DataFile& data, const nlohmann::json& node,
                     std::initializer_list<std::span<const char* const>> known) {
  for (const auto& item : node.items()) {
    const std::string& key = item.key();
    bool found = false;
    for (const auto& list : known)
      found = found || std::any_of(list.begin(), list.end(), [&key](const char* k) { return key == k; });
    if (!found) data.Complain(key, "is not a setting of the ads sandbox", "nothing");
  }
}

// A number of NODE's FIELD from LO to HI; none when absent, and none after a line when bad.
std::optional<float> Number(const engine::DataFile& data, const nlohmann::json& node, const char* field, float lo,
                            float hi) {
  // The const operator[] below needs the key to exist, so absence is settled first.
  if (!node.contains(field)) return std::nullopt;
  const nlohmann::json& v = node[field];
  // is_number has to come first, because get<double> throws on a text or an object.
  if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= lo && v.get<double>() <= hi)
    return v.get<float>();
  std::ostringstream problem;
  problem << "must be a number from " << lo << " to " << hi;
  data.Complain(field, problem.str(), "the default");
  return std::nullopt;
}

// The load behaviour NODE sets over OUT; a field that is absent or bad keeps OUT's value.
struct Loads {
  // Empty means the file gave no usable value, which keeps "not set" apart from a rate set to 0.
  std::optional<float> fillRate, failRate, neverAnswerRate, revenueMicros;
  std::optional<engine::Vector2> latencySeconds;

  static Loads Read(const engine::DataFile& data, const nlohmann::json& node) {
    // Filled by position, so the order here must follow the order in which the members are
    // declared.
    Loads l{Number(data, node, "fillRate", 0, 1), Number(data, node, "failRate", 0, 1),
            Number(data, node, "neverAnswerRate", 0, 1), Number(data, node, "revenueMicros", 0, kMaxRevenueMicros),
            std::nullopt};
    if (!node.contains("latencySeconds")) return l;
    const nlohmann::json& v = node["latencySeconds"];
    auto inRange = [](const nlohmann::json& x) {
      return x.is_number() && std::isfinite(x.get<double>()) && x.get<double>() >= 0 && x.get<double>() <= kMaxSeconds;
    };
    // [0.5, 2] is taken as x = 0.5 and y = 2, and [1, 1] gives a fixed latency, but [2, 0.5] is
    // refused as a whole.
    if (v.is_array() && v.size() == 2 && inRange(v[0]) && inRange(v[1]) && v[0].get<double>() <= v[1].get<double>())
      l.latencySeconds = engine::Vector2{v[0].get<float>(), v[1].get<float>()};
    else
      data.Complain("latencySeconds", "must be [shortest, longest] seconds from 0 to 120", "the default");
    return l;
  }
  // Calls can be stacked, and the last one that sets a field wins: with fillRate 0.5 at the top of
  // the file and 1 in "rewarded", rewarded ends at 1 and a format without its own fillRate at 0.5.
  void ApplyTo(FormatSettings& out) const {
    out.fillRate = fillRate.value_or(out.fillRate);
    out.failRate = failRate.value_or(out.failRate);
    out.neverAnswerRate = neverAnswerRate.value_or(out.neverAnswerRate);
    out.revenueMicros = revenueMicros.value_or(static_cast<float>(out.revenueMicros));
    out.latencySeconds = latencySeconds.value_or(out.latencySeconds);
  }
};

void ReadFormat(const engine::DataFile& data, const nlohmann::json& node, Format format, FormatSettings& out) {
  Loads::Read(data, node).ApplyTo(out);
  // A banner has no countdown, so the two fields below are not read for it.
  if (format == Format::Banner) return;
  out.seconds = Number(data, node, "seconds", 0.1f, kMaxSeconds).value_or(out.seconds);
  out.closableAfterSeconds =
      Number(data, node, "closableAfterSeconds", 0, kMaxSeconds).value_or(out.closableAfterSeconds);
  // Compares the merged values, not just what the file sets: an interstitial given only seconds 3
  // still has the default closableAfterSeconds of 5, so it gets the line and becomes closable at
  // 3.
  if (out.closableAfterSeconds > out.seconds) {
    data.Complain("closableAfterSeconds", "is later than the advert's end", "its end");
    out.closableAfterSeconds = out.seconds;
  }
}

// A text of NODE's FIELD that is one of CHOICES; none when absent, and none after a line when not.
std::optional<std::string> Choice(const engine::DataFile& data, const nlohmann::json& node, const char* field,
                                  std::initializer_list<const char*> choices) {
  if (!node.contains(field)) return std::nullopt;
  const nlohmann::json& v = node[field];
  // is_string guards the get, so a number or an object matches no choice and falls through to the
  // complaint.
  for (const char* c : choices)
    if (v.is_string() && v.get<std::string>() == c) return c;
  std::string list;
  for (const char* c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
  data.Complain(field, "must be one of " + list, "the default");
  return std::nullopt;
}

void ReadConsent(const engine::DataFile& data, const nlohmann::json& node, ConsentSettings& out) {
  out.status = Choice(data, node, "status", {"unknown", "notRequired", "required", "obtained"}).value_or(out.status);
  // Choice lets through just these two words, so anything other than "accept" here is "decline".
  if (auto answer = Choice(data, node, "answer", {"accept", "decline"}))
    out.answer = *answer == "accept" ? ConsentAnswer::Accept : ConsentAnswer::Decline;
  if (node.contains("formFails")) {
    if (node["formFails"].is_boolean())
      out.formFails = node["formFails"].get<bool>();
    else
      data.Complain("formFails", "is not true or false", "false");
  }
  out.answerSeconds = Number(data, node, "answerSeconds", 0, kMaxSeconds).value_or(out.answerSeconds);
}

}  // namespace

// Gives the key used in the settings file. Format::Count, one past the last key, comes out as
// "unknown".
std::string ToString(Format format) {
  const auto i = static_cast<size_t>(format);
  return i < std::size(kFormatKeys) ? kFormatKeys[i] : "unknown";
}

// Fields not named here keep the initialisers of FormatSettings, so an interstitial runs 5 seconds
// and is closable after 5. Amounts are in millionths: 12000 for a rewarded advert is 0.012 of the
// currency.
std::array<FormatSettings, static_cast<size_t>(Format::Count)> SandboxSettings::Defaults() {
  std::array<FormatSettings, static_cast<size_t>(Format::Count)> f{};
  f[static_cast<size_t>(Format::Banner)].revenueMicros = 300;
  f[static_cast<size_t>(Format::Interstitial)].revenueMicros = 5000;
  f[static_cast<size_t>(Format::Rewarded)] = {.revenueMicros = 12000, .seconds = 15, .closableAfterSeconds = 3};
  f[static_cast<size_t>(Format::RewardedInterstitial)] = {
      .revenueMicros = 9000, .seconds = 10, .closableAfterSeconds = 3};
  f[static_cast<size_t>(Format::AppOpen)] = {.revenueMicros = 4000, .seconds = 5, .closableAfterSeconds = 2};
  return f;
}

SandboxSettings SandboxSettings::Read(const std::string& file) {
  SandboxSettings s;
  const engine::DataFile data = engine::DataFile::Load(file, "Ads sandbox '" + file + "'");
  if (!data.loaded()) return s;
  std::ifstream in(file);
  // With exceptions off, a syntax error yields a discarded value instead of a throw.
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  ComplainUnknown(data, root, {kFormatKeys, kLoadKeys, kTopKeys});
  // Load behaviour at the top applies to every format; a format's own object overrides it.
  const Loads top = Loads::Read(data, root);
  // The top layer goes on before the format's key is looked up, so it also reaches formats the
  // file does not mention. It replaces the per-format defaults too: a top-level revenueMicros of
  // 1000 makes rewarded pay 1000, not 12000.
  for (size_t i = 0; i < s.formats.size(); ++i) {
    top.ApplyTo(s.formats[i]);
    const char* key = kFormatKeys[i];
    if (!root.contains(key)) continue;
    const engine::DataFile format(root[key], data.name() + ":" + key);
    // A format that is not an object keeps what the top layer has just given it.
    if (!root[key].is_object()) {
      data.Complain(key, "is not an object", "the format's defaults");
      continue;
    }
    ComplainUnknown(format, root[key], {kLoadKeys, kShowKeys});
    ReadFormat(format, root[key], static_cast<Format>(i), s.formats[i]);
  }
  s.initSeconds = Number(data, root, "initSeconds", 0, kMaxSeconds).value_or(s.initSeconds);
  if (root.contains("currency")) {
    const nlohmann::json& c = root["currency"];
    const std::string currency = c.is_string() ? c.get<std::string>() : "";
    // "EUR" passes, while "eur" and "EURO" leave the default in place.
    if (currency.size() == 3 &&
        std::all_of(currency.begin(), currency.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }))
      s.currency = currency;
    else
      data.Complain("currency", "is not a three-letter code in capitals", s.currency);
  }
  if (root.contains("consent")) {
    const engine::DataFile consent(root["consent"], data.name() + ":consent");
    if (root["consent"].is_object()) {
      ComplainUnknown(consent, root["consent"], {kConsentKeys});
      ReadConsent(consent, root["consent"], s.consent);
    } else {
      data.Complain("consent", "is not an object", "the consent defaults");
    }
  }
  return s;
}

// Built with the defaults on first use. It is one object for the whole program, so a reference to
// it stays valid when LoadSettings assigns over it.
SandboxSettings& Settings() {
  static SandboxSettings settings;
  return settings;
}

// Replaces the settings as a whole, so nothing from a file loaded earlier carries over.
void LoadSettings(const std::string& file) {
  Settings() = file.empty() ? SandboxSettings{} : SandboxSettings::Read(file);
}

}  // namespace sdk::ads_sandbox
