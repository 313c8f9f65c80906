/*
 * Covers consent from both ends: what the mediated AdMob networks are told, and the button that
 * lets a player reopen the consent form. The first part sets the consent and reads back what the
 * sandbox networks received. The second boots the ads manager over the fake network and lets the
 * button follow its events.
 */
#include <gtest/gtest.h>

#include "ads/admob/mediated_networks_user_consent.h"
#include "ads/modify_consent_button.h"
#include "sdk/ads_sandbox/unit_ads.h"
#include "tests/ads/ads_manager_fixture.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Quillborn;

class MediatedConsentTest : public EngineTest {};

TEST_F(MediatedConsentTest, TheChildDirectedFlagIsPassedToEveryMediatedNetwork) {
  using sdk::unitads::LiftoffConsent;
  const struct {
    bool childDirected;
    bool appLovinConsent;
    int pangle;
    LiftoffConsent liftoff;
    // Empty optional means the network was never called; an empty list means it was called with no
    // restrictions.
    std::optional<std::vector<std::string>> meta;
  } cases[] = {
      {false, true, 1, LiftoffConsent::OptedIn, std::vector<std::string>{}},
      {true, false, 0, LiftoffConsent::OptedOut, std::nullopt},  // Meta is not called at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.childDirected);
    // Clears what the previous case sent. Otherwise the second case would still find Meta's list
    // from the first.
    Engine::Get().Reset();  // a new run: the networks know nothing yet
    MediatedNetworksUserConsent::SetConsent(c.childDirected);
    const sdk::unitads::MediatedConsent s = sdk::unitads::MediatedNetworks::Received();
    EXPECT_EQ(s.appLovinHasUserConsent, c.appLovinConsent);
    EXPECT_EQ(s.appLovinIsAgeRestrictedUser, c.childDirected);
    EXPECT_EQ(s.pangleGdprConsent, c.pangle);
    EXPECT_EQ(s.liftoffStatus, c.liftoff);
    EXPECT_EQ(s.liftoffMessageVersion, "");
    EXPECT_EQ(s.metaDataProcessingOptions, c.meta);
  }
}

class ModifyConsentButtonTest : public AdsManagerTest {
 protected:
  // The button object is assigned before the step, so the component already has it when its first
  // frame runs. Each call replaces the button member with the new face.
  ModifyConsentButton* Build() {
    auto* go = GameObject::Create("ConsentButton");
    button = GameObject::Create("Face", go->transform());
    auto* consent = go->AddComponent<ModifyConsentButton>();
    consent->_buttonObject = button;
    Step();
    return consent;
  }
  GameObject* button = nullptr;
};

TEST_F(ModifyConsentButtonTest, TheButtonAppearsOnceTheFormCanBeReopenedAndReopensIt) {
  BootWithSettings(nlohmann::json::object());
  ModifyConsentButton* consent = Build();
  EXPECT_FALSE(button->activeSelf());
  fake->consentReady = true;
  fake->events.OnConsentFormModificationReady.Raise();
  EXPECT_TRUE(button->activeSelf());
  consent->ButtonClick();
  EXPECT_EQ(fake->consentFormShows, 1);
  // The event has already passed, so the new button has to ask the manager for the current state.
  // Build runs first, so activeSelf is read from the new face.
  EXPECT_TRUE(Build() && button->activeSelf()) << "a button made later shows at once";
}

// The fake is ready and raises the event, yet as LevelPlay it exposes no AdMob features, so
// neither the button nor the click gets through.
TEST_F(ModifyConsentButtonTest, OnLevelPlayTheButtonStaysHidden) {
  BootWithSettings(nlohmann::json::object(), "RU");
  ModifyConsentButton* consent = Build();
  fake->consentReady = true;
  fake->events.OnConsentFormModificationReady.Raise();  // LevelPlay's adapter has no such event to relay
  EXPECT_FALSE(button->activeSelf());
  consent->ButtonClick();
  EXPECT_EQ(fake->consentFormShows, 0);
}

}  // namespace
}  // namespace forno_test
