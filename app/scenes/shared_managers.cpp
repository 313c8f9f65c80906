#include "app/scenes/shared_managers.h"

#include <utility>

#include "ads/ads_data.h"
#include "ads/ads_manager.h"
#include "ads/network_adapters.h"
#include "ads/singular_ad_impression_tracker.h"
#include "engine/core/game_object.h"
#include "engine/data/content.h"
#include "game/core/ads_central.h"
#include "game/core/ads_central_data.h"
#include "game/core/progress_data.h"
#include "game/core/progress_manager.h"
#include "services/firebase_events_launcher.h"
#include "services/firebase_manager.h"
#include "services/remote_config_manager.h"
#include "shell/audio_data.h"
#include "shell/audio_manager.h"
#include "shell/data_saver.h"
#include "shell/localization_manager.h"
#include "shell/persistent_object.h"
#include "shell/scene_loader.h"
#include "shell/session_counter.h"
#include "shell/unique_named_object_instancer.h"

void AddSharedManagers() {
  auto* go = engine::GameObject::Create("ManagersInstancer");
  go->SetActive(false);
  go->AddComponent<UniqueNamedObjectInstancer>()->uniqueNamedObjectTemplate = {
      "Managers", [](engine::GameObject& m) {
        m.AddComponent<PersistentObject>();
        m.AddComponent<SessionCounter>();
        m.AddComponent<SceneLoader>();
        m.AddComponent<DataSaver>();
        m.AddComponent<LocalizationManager>();
        m.AddComponent<Vorozedo::ProgressManager>()->settings = progress_data::ReadProgress();
        audio_data::Sounds sounds = audio_data::Read(engine::Content::Path(audio_data::kFile));
        m.AddComponent<AudioManager>(std::move(sounds.effects), sounds.pitchedSources);
        m.AddComponent<FirebaseManager>();
        m.AddComponent<FirebaseEventsLauncher>();
        m.AddComponent<RemoteConfigManager>();
        // The ads manager attaches the watchdog to this object when it starts.
        auto* ads = m.AddComponent<Quillborn::AdsManager>();
        ads->settings = ads_data::Read();
        ads->attachAdapter = &Quillborn::AttachNetworkAdapter;
        m.AddComponent<Quillborn::SingularAdImpressionTracker>();
        m.AddComponent<Vorozedo::AdsCentral>()->settings = ads_central_data::Read();
      }};
  go->SetActive(true);
}
