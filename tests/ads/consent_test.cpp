#include <gtest/gtest.h>

#include "ads/mediated_networks_user_consent.h"
#include "ads/modify_consent_button.h"
#include "tests/ads/ads_manager_fixture.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Quillborn;
using State = MediatedNetworksConsentState;

TEST(MediatedNetworksUserConsent, TheChildDirectedFlagIsPassedToEveryMediatedNetwork) {
  const struct {
    bool childDirected;
    bool appLovinConsent;
    int pangle;
    State::LiftoffConsent liftoff;
    std::optional<std::vector<std::string>> meta;
  } cases[] = {
      {false, true, 1, State::LiftoffConsent::OPTED_IN, std::vector<std::string>{}},
      {true, false, 0, State::LiftoffConsent::OPTED_OUT, std::nullopt},  // Meta is not called at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.childDirected);
    State::ResetForTests();
    MediatedNetworksUserConsent::SetConsent(c.childDirected);
    const State& s = State::Get();
    EXPECT_EQ(s.appLovinHasUserConsent, c.appLovinConsent);
    EXPECT_EQ(s.appLovinIsAgeRestrictedUser, c.childDirected);
    EXPECT_EQ(s.pangleGdprConsent, c.pangle);
    EXPECT_EQ(s.liftoffConsentStatus, c.liftoff);
    EXPECT_EQ(s.liftoffConsentMessageVersion, "");
    EXPECT_EQ(s.metaDataProcessingOptions, c.meta);
  }
  State::ResetForTests();
}

class ModifyConsentButtonTest : public AdsManagerTest {
 protected:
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
  EXPECT_TRUE(Build() && button->activeSelf()) << "a button made later shows at once";
}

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
