#include "game/customers/satisfaction_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace satisfaction_data {

using Vorozedo::SatisfactionManager;

namespace {

// Money: no pizza nor tip is dearer.
constexpr float kDearest = 1000;
// Levels of the BiggerTips upgrade the tip table may price.
constexpr size_t kMostTipLevels = 32;
// Units of one wrong layer, and pieces of one topping: a pizza takes 100 pieces at most.
constexpr int kMostUnits = 20;
constexpr int kMostPieces = 1000;
// A customer's satisfaction runs from 100 down; a judgement may end this far below 0.
constexpr float kLowestJudgement = -1000;
// Seconds of a working day.
constexpr float kLongestDay = 3600;

}  // namespace

SatisfactionManager::Settings Read() {
  return ReadFile(engine::Content::Path("data/satisfaction.json"), "data/satisfaction.json");
}

SatisfactionManager::Settings ReadFile(const std::string& path, const std::string& name) {
  SatisfactionManager::Settings s;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return s;
  s._basePizzaPrice = file.InRange("basePizzaPrice", 0.0f, kDearest, s._basePizzaPrice);
  s._priceIncreasePerIngredient =
      file.InRange("priceIncreasePerIngredient", 0.0f, kDearest, s._priceIncreasePerIngredient);
  s._maxTipAmountByLevel =
      file.Floats("maxTipAmountByLevel", 0.0f, kDearest, 1, kMostTipLevels, s._maxTipAmountByLevel);
  s._percentageLostUnattendedPerSecond =
      file.InRange("percentageLostUnattendedPerSecond", 0.0f, 100.0f, s._percentageLostUnattendedPerSecond);
  s._percentageToLeaveUnattended =
      file.InRange("percentageToLeaveUnattended", 0.0f, 100.0f, s._percentageToLeaveUnattended);
  s._percentageToLeaveAttended = file.InRange("percentageToLeaveAttended", 0.0f, 100.0f, s._percentageToLeaveAttended);
  s._percentageLostIncorrectIngredient =
      file.InRange("percentageLostIncorrectIngredient", 0, 100, s._percentageLostIncorrectIngredient);
  s._percentageLostOvercooked = file.InRange("percentageLostOvercooked", 0, 100, s._percentageLostOvercooked);
  s._progressCheeseSauceIsCorrect =
      file.InRange("progressCheeseSauceIsCorrect", 0.0f, 1.0f, s._progressCheeseSauceIsCorrect);
  s._cheeseIngredientCount = file.InRange("cheeseIngredientCount", 0, kMostUnits, s._cheeseIngredientCount);
  s._progressCheeseSauceIsAdded = file.InRange("progressCheeseSauceIsAdded", 0.0f, 1.0f, s._progressCheeseSauceIsAdded);
  s._sauceIngredientCount = file.InRange("sauceIngredientCount", 0, kMostUnits, s._sauceIngredientCount);
  s._normalAmountMin = file.InRange("normalAmountMin", 0, kMostPieces, s._normalAmountMin);
  s._lotsAmountMin = file.InRange("lotsAmountMin", 1, kMostPieces, s._lotsAmountMin);
  s._unacceptablePercentage =
      file.InRange("unacceptablePercentage", kLowestJudgement, 100.0f, s._unacceptablePercentage);
  s._unattendableSeconds = file.InRange("unattendableSeconds", 0.01f, kLongestDay, s._unattendableSeconds);
  return s;
}

}  // namespace satisfaction_data
