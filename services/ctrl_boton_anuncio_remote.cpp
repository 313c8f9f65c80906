#include "services/ctrl_boton_anuncio_remote.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/data_file.h"
#include "sdk/image_download.h"

using engine::Log;

void Ctrl_BotonAnuncioRemote::Awake() {
  if (button) button->onClick.Subscribe(this, &Ctrl_BotonAnuncioRemote::ClickBoton);
  anuncioSelec = AnuncioRemote{};
  anuncioSelec.link = settings._defaultLink;
  if (imgJuego) imgJuego->sprite = settings._defaultSprite;
}

void Ctrl_BotonAnuncioRemote::Start() {
  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  if (!remote) return;
  if (remote->m_crossPromoInfoLoaded) {
    ChooseApp();
  } else {
    remote->OnCrossPromoInit.Subscribe(this, &Ctrl_BotonAnuncioRemote::ChooseApp);
    _crossPromoInitSub = true;
  }
}

void Ctrl_BotonAnuncioRemote::OnDestroy() {
  if (_crossPromoInitSub)
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
      remote->OnCrossPromoInit.Unsubscribe(this, &Ctrl_BotonAnuncioRemote::ChooseApp);
}

std::vector<AnuncioRemote> Ctrl_BotonAnuncioRemote::ParseList(const std::string& text, const std::string& key) {
  Log::Info("JSON: " + text);
  std::vector<AnuncioRemote> apps;
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) {
    Log::Error("Remote config \"" + key + "\" is not a JSON array of promoted apps; the default button stays");
    return apps;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string name = "remote config \"" + key + "\"[" + std::to_string(i) + "]";
    if (apps.size() == kMaxApps) {
      Log::Error("Remote config \"" + key + "\" lists more than " + std::to_string(kMaxApps) +
                 " apps; the rest are left out");
      break;
    }
    if (!list[i].is_object()) {
      Log::Error(name + " is not an object; left out");
      continue;
    }
    engine::DataFile entry(list[i], name);
    AnuncioRemote app{.nombre = entry.String("nombre", ""),
                      .link = entry.String("link", ""),
                      .img = entry.String("img", ""),
                      .prob = entry.InRange("prob", 0, kMaxWeight, 0)};
    if (!engine::Application::IsWebURL(app.link) || !engine::Application::IsWebURL(app.img)) {
      Log::Error(name + " needs an http or https \"link\" and \"img\"; left out");
      continue;
    }
    apps.push_back(std::move(app));
  }
  Log::Info("-->Json parsed " + std::to_string(apps.size()));
  return apps;
}

int Ctrl_BotonAnuncioRemote::Draw(const std::vector<AnuncioRemote>& apps) {
  int total = 0;  // at most kMaxApps * kMaxWeight, well inside an int
  for (const AnuncioRemote& app : apps) {
    Log::Info("url " + app.link + " img:" + app.img + " prob:" + std::to_string(app.prob));
    total += app.prob;
  }
  const int r = engine::Random::Range(0, total);
  Log::Info("-->numR " + std::to_string(r));
  int sum = 0;
  for (size_t i = 0; i < apps.size(); ++i) {
    sum += apps[i].prob;
    if (sum > r) return static_cast<int>(i);
  }
  return -1;
}

void Ctrl_BotonAnuncioRemote::ChooseApp() {
  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  if (!remote) return;
  lAnuncios = ParseList(remote->GetString(settings.sJsonAndroid).value_or(""), settings.sJsonAndroid);
  const int chosen = Draw(lAnuncios);
  if (chosen < 0) return;
  Log::Info(">>>Set ANUNCIO " + std::to_string(chosen));
  anuncioSelec = lAnuncios[chosen];
  engine::Ref<Ctrl_BotonAnuncioRemote> self = this;
  sdk::ImageDownloader::Get().Download(anuncioSelec.img, [self](const sdk::ImageDownload& d) {
    if (!self) return;
    if (d.result != sdk::ImageDownload::Result::Success) {
      Log::Warning("Promoted app picture " + self->anuncioSelec.img + " not loaded (" + d.error + ")");
      return;
    }
    if (self->imgJuego) self->imgJuego->sprite = engine::Sprite(d.file);
  });
}

void Ctrl_BotonAnuncioRemote::ClickBoton() {
  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  Log::Info("->click " + anuncioSelec.nombre);
  if (remote) remote->OpenPromotedPage(anuncioSelec.link);
}
