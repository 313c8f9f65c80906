// Reads of stored values that tell when a value has the wrong type: one warning naming the
// key, and the caller's default. Whole numbers stored for a real number are read as such.
#pragma once

#include <string>

namespace engine {

int ReadStoredInt(const std::string& key, int def);
float ReadStoredFloat(const std::string& key, float def);
std::string ReadStoredString(const std::string& key, const std::string& def);

// A stored count or balance that is never negative: a negative one gets one warning naming the
// key and reads as 0.
int ReadStoredCount(const std::string& key);
float ReadStoredAmount(const std::string& key, float def);
// COUNT plus one, held at the largest int rather than overflowing.
int CountUp(int count);

}  // namespace engine
