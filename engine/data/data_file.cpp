#include "engine/data/data_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace {
std::string Show(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string Show(const std::vector<float>& list) {
  std::string shown = "[";
  for (size_t i = 0; i < list.size(); ++i) shown += (i ? ", " : "") + Show(list[i]);
  return shown + "]";
}
}  // namespace

DataFile DataFile::Load(const std::string& path, std::string name) {
  DataFile f;
  f.name_ = std::move(name);
  std::ifstream in(path);
  if (!in) {
    Log::Error(f.name_ + ": cannot be read (" + path + "); using built-in values");
    return f;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error(f.name_ + ": is not a JSON object; using built-in values");
    return f;
  }
  f.node_ = std::move(j);
  f.loaded_ = true;
  return f;
}

DataFile::DataFile(nlohmann::json node, std::string name) : name_(std::move(name)) {
  if (node.is_object()) {
    node_ = std::move(node);
    loaded_ = true;
  }
}

bool DataFile::Has(std::string_view field) const { return node_.contains(field); }

void DataFile::Complain(std::string_view field, const std::string& problem, const std::string& def) const {
  // A file that failed to load has said so once already; its fields stay quiet.
  if (!loaded_) return;
  Log::Error(name_ + ": field '" + std::string(field) + "' " + problem + "; using " + def);
}

const nlohmann::json* DataFile::Field(std::string_view field, const char* kind, const std::string& def) const {
  auto it = node_.find(field);
  if (it == node_.end()) {
    Complain(field, "is missing", def);
    return nullptr;
  }
  bool ok = std::string_view(kind) == "number"          ? it->is_number()
            : std::string_view(kind) == "whole number"  ? it->is_number_integer()
            : std::string_view(kind) == "true or false" ? it->is_boolean()
            : std::string_view(kind) == "text"          ? it->is_string()
            : std::string_view(kind) == "list"          ? it->is_array()
                                                        : it->is_object();
  if (!ok) {
    Complain(field, std::string("is not a ") + kind, def);
    return nullptr;
  }
  return &*it;
}

float DataFile::Float(std::string_view field, float def) const {
  const auto* v = Field(field, "number", Show(def));
  if (!v) return def;
  // A number beyond what a float holds would turn into infinity.
  const double d = v->get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
    Complain(field, "is too large", Show(def));
    return def;
  }
  return static_cast<float>(d);
}

int DataFile::Int(std::string_view field, int def) const {
  const auto* v = Field(field, "whole number", std::to_string(def));
  if (!v) return def;
  const bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                                            : v->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                  v->get<int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) {
    Complain(field, "is too large", std::to_string(def));
    return def;
  }
  return static_cast<int>(v->get<int64_t>());
}

namespace {
template <typename T>
std::string Bounds(T lo, T hi) {
  constexpr T kNone = std::numeric_limits<T>::max();
  if (hi == kNone) return "at least " + Show(static_cast<float>(lo));
  return "from " + Show(static_cast<float>(lo)) + " to " + Show(static_cast<float>(hi));
}
}  // namespace

float DataFile::Positive(std::string_view field, float def) const {
  const float v = Float(field, def);
  if (v > 0) return v;
  Complain(field, "must be above 0", Show(def));
  return def;
}

float DataFile::AtLeast(std::string_view field, float min, float def) const {
  return InRange(field, min, std::numeric_limits<float>::max(), def);
}

int DataFile::AtLeast(std::string_view field, int min, int def) const {
  return InRange(field, min, std::numeric_limits<int>::max(), def);
}

float DataFile::InRange(std::string_view field, float lo, float hi, float def) const {
  const float v = Float(field, def);
  if (v >= lo && v <= hi) return v;
  Complain(field, "must be " + Bounds(lo, hi), Show(def));
  return def;
}

int DataFile::InRange(std::string_view field, int lo, int hi, int def) const {
  const int v = Int(field, def);
  if (v >= lo && v <= hi) return v;
  Complain(field, "must be " + Bounds(lo, hi), std::to_string(def));
  return def;
}

Vector2 DataFile::Pair(std::string_view field, float lo, float hi, Vector2 def) const {
  const std::vector<float> v = Floats(field, lo, hi, 2, 2, {def.x, def.y});
  return {v[0], v[1]};
}

bool DataFile::Bool(std::string_view field, bool def) const {
  const auto* v = Field(field, "true or false", def ? "true" : "false");
  return v ? v->get<bool>() : def;
}

std::string DataFile::String(std::string_view field, const std::string& def) const {
  const auto* v = Field(field, "text", "'" + def + "'");
  return v ? v->get<std::string>() : def;
}

Color DataFile::Rgba(std::string_view field, Color def) const {
  const auto channel = [](float c) { return static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
  char shown[16];
  std::snprintf(shown, sizeof shown, "#%02x%02x%02x%02x", channel(def.r), channel(def.g), channel(def.b),
                channel(def.a));
  const auto* v = Field(field, "text", shown);
  if (!v) return def;
  const std::string text = v->get<std::string>();
  const std::string_view hex = std::string_view(text).substr(text.empty() ? 0 : 1);
  uint32_t value = 0;
  const bool shaped = !text.empty() && text[0] == '#' && (hex.size() == 6 || hex.size() == 8);
  const auto [end, ec] = shaped ? std::from_chars(hex.data(), hex.data() + hex.size(), value, 16)
                                : std::from_chars_result{hex.data(), std::errc::invalid_argument};
  if (!shaped || ec != std::errc() || end != hex.data() + hex.size()) {
    Complain(field, "is not a colour like \"#d9ccbf\" or \"#d9ccbf80\"", shown);
    return def;
  }
  return hex.size() == 6 ? Color::FromRGB(value) : Color::FromRGBA(value);
}

std::vector<float> DataFile::Floats(std::string_view field, const std::vector<float>& def) const {
  const std::string shown = Show(def);
  const auto* v = Field(field, "list", shown);
  if (!v) return def;
  std::vector<float> out;
  for (const auto& e : *v) {
    if (!e.is_number()) {
      Complain(field, "holds something that is not a number", shown);
      return def;
    }
    out.push_back(e.get<float>());
  }
  return out;
}

std::vector<bool> DataFile::Bools(std::string_view field, const std::vector<bool>& def) const {
  std::string shown = "[";
  for (size_t i = 0; i < def.size(); ++i) shown += std::string(i ? ", " : "") + (def[i] ? "true" : "false");
  shown += "]";
  const auto* v = Field(field, "list", shown);
  if (!v) return def;
  std::vector<bool> out;
  for (const auto& e : *v) {
    if (!e.is_boolean()) {
      Complain(field, "holds something that is not true or false", shown);
      return def;
    }
    out.push_back(e.get<bool>());
  }
  return out;
}

std::vector<float> DataFile::Floats(std::string_view field, float lo, float hi, size_t minCount, size_t maxCount,
                                    const std::vector<float>& def) const {
  std::vector<float> v = Floats(field, def);
  const bool counted = v.size() >= minCount && v.size() <= maxCount;
  const bool bounded = std::all_of(v.begin(), v.end(), [lo, hi](float x) { return x >= lo && x <= hi; });
  if (counted && bounded) return v;
  const std::string count =
      minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " to " + std::to_string(maxCount);
  Complain(field, "needs " + count + " numbers, each " + Bounds(lo, hi), Show(def));
  return def;
}

DataFile DataFile::Object(std::string_view field) const {
  const auto* v = Field(field, "object", "built-in values");
  DataFile f(v ? *v : nlohmann::json::object(), name_ + ":" + std::string(field));
  f.loaded_ = v != nullptr;
  return f;
}

std::vector<DataFile> DataFile::Objects(std::string_view field) const {
  std::vector<DataFile> out;
  const auto* v = Field(field, "list", "none");
  if (!v) return out;
  for (size_t i = 0; i < v->size(); ++i) {
    std::string n = name_ + ":" + std::string(field) + "[" + std::to_string(i) + "]";
    if (!(*v)[i].is_object()) {
      Log::Error(n + " is not an object; skipped");
      continue;
    }
    out.emplace_back((*v)[i], n);
  }
  return out;
}

}  // namespace engine
