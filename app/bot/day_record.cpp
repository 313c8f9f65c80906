#include "app/bot/day_record.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/leveling_manager.h"
#include "game/economy/store_button.h"
#include "game/economy/store_manager.h"

namespace bot {

std::string DayRecord::Line() const {
  char line[160];
  std::snprintf(line, sizeof line, "day %d: served %d, stars %.2f, money %.0f, level %d", day, served, meanStars, money,
                level);
  return line;
}

namespace {

using namespace Vorozedo;

// What the store's buttons say is owned: one per item bought, one per upgrade level.
int Owned(const StoreManager& store) {
  int owned = 0;
  for (const auto* buttons : {&store._ingredientButtons, &store._upgradeButtons})
    for (const engine::Ref<StoreButton>& button : *buttons) {
      if (const auto* levels = dynamic_cast<const StoreButtonMultiPurchase*>(button.get()))
        owned += std::clamp(levels->GetCurrentPurchaseValueIdx(), 0, static_cast<int>(levels->_purchaseValues.size()));
      else if (const auto* once = dynamic_cast<const StoreButtonOnePurchase*>(button.get()))
        owned += once->IsCompleted() ? 1 : 0;
    }
  return owned;
}

void WriteDayCsvRow(std::ostream& out, const DayRecord& row) {
  char line[512];
  std::snprintf(line, sizeof line, "%s,%d,%.2f,%.0f,%.2f,%.2f,%.2f,%d,%d,%.3f,%d,%d,%d,%.2f,%.0f,%.2f,%.2f\n",
                row.skill.c_str(), row.day, static_cast<double>(row.money), static_cast<double>(row.hearts),
                static_cast<double>(row.earnings), static_cast<double>(row.spending), static_cast<double>(row.tips),
                row.served, row.leftAngry, static_cast<double>(row.meanStars), row.experience, row.level, row.purchases,
                static_cast<double>(row.storeMoney), static_cast<double>(row.storeHearts),
                static_cast<double>(row.clock), static_cast<double>(row.seconds));
  out << line;
}

}  // namespace

DayRecorder::DayRecorder(std::string skill, std::function<void(const DayRecord&)> onDay)
    : skill_(std::move(skill)), onDay_(std::move(onDay)) {
  // Each recorder its own frame system: the bot's and a --day-csv file's follow the same days.
  static int recorders = 0;
  system_ = "day record " + std::to_string(++recorders);
  sceneLoaded_ = engine::SceneManager::sceneLoaded().Subscribe([this](const std::string&) { Watch(); });
  engine::Engine::Get().RegisterSystem(system_, {engine::FrameStage::Animation, [this](double) { Poll(); }});
  Watch();
}

DayRecorder::~DayRecorder() { engine::Engine::Get().RemoveSystem(system_); }

void DayRecorder::Poll() {
  const GameManager* game = GameManager::Instance();
  if (closedAfter_ >= 0 || !game || !game->daySummary || !game->clock || !game->daySummary->figuresIn()) return;
  closedAfter_ = engine::Time::time() - game->clock->startTime();
}

void DayRecorder::Watch() {
  storeOpened_ = {};
  storeClosed_ = {};
  storeSeen_ = false;
  closedAfter_ = -1;
  GameManager* game = GameManager::Instance();
  StoreManager* store = game ? game->storeManager.get() : nullptr;
  if (!store) return;
  storeOpened_ = store->OnOpenStore.Subscribe([this] { StoreOpened(); });
  storeClosed_ = store->OnCloseStore.Subscribe([this] { StoreClosed(); });
}

void DayRecorder::StoreOpened() {
  const GameManager* game = GameManager::Instance();
  const ProgressManager* progress = ProgressManager::Instance();
  if (storeSeen_ || !game || !game->storeManager || !progress) return;
  storeSeen_ = true;
  ownedAtOpen_ = Owned(*game->storeManager);
  moneyAtOpen_ = progress->Money();
  heartsAtOpen_ = progress->Hearts();
}

void DayRecorder::StoreClosed() {
  const GameManager* game = GameManager::Instance();
  const ProgressManager* progress = ProgressManager::Instance();
  if (!storeSeen_ || !game || !game->storeManager || !progress) return;
  storeSeen_ = false;  // one row a day, however often the store is left
  DayRecord row;
  row.skill = skill_;
  row.day = progress->DaysPlayed();
  row.money = progress->Money();
  row.hearts = progress->Hearts();
  row.earnings = game->paymentMoney();
  row.spending = game->moneySpent();
  row.tips = game->tipMoney();
  row.served = game->pizzasToday();
  if (game->clock) row.clock = game->clock->DayDuration;
  row.seconds = std::max(0.0f, closedAfter_);
  if (const LevelingManager* leveling = game->levelingManager.get()) {
    row.experience = leveling->CurrentXP();
    row.level = leveling->CurrentLevel();
    // Every customer who leaves rates the visit: the served by their pizza, the others angry.
    if (const PopReviewsSpawner* reviews = leveling->reviewsSpawner.get()) {
      int stars = 0;
      for (const PopReviewsSpawner::Review& review : reviews->reviews()) stars += review.numStars;
      const int rated = static_cast<int>(reviews->reviews().size());
      row.leftAngry = std::max(0, rated - row.served);
      row.meanStars = rated > 0 ? static_cast<float>(stars) / static_cast<float>(rated) : 0;
    }
  }
  row.purchases = Owned(*game->storeManager) - ownedAtOpen_;
  row.storeMoney = moneyAtOpen_ - row.money;
  row.storeHearts = heartsAtOpen_ - row.hearts;
  if (onDay_) onDay_(row);
}

const char* DayCsvHeader() {
  return "skill,day,money,hearts,earnings,spending,tips,served,left_angry,mean_stars,experience,level,purchases,"
         "store_money,store_hearts,clock,seconds";
}

bool AppendDayCsv(const std::string& path, const DayRecord& row) {
  std::error_code ec;
  const bool fresh = !std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0;
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out && fresh) out << DayCsvHeader() << '\n';
  if (out) WriteDayCsvRow(out, row);
  out.flush();
  if (!out) {
    engine::Log::Error("Cannot write the day's figures to '" + path + "'");
    return false;
  }
  return true;
}

}  // namespace bot
