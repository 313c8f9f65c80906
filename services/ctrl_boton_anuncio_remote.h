// The cross-promotion button that picks one of several promoted apps at random, by weight,
// from the JSON list in a remote value, once the cross-promotion has loaded.
#pragma once

#include <string>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/remote_config_manager.h"

// One promoted app of the list; the member names are those of the remote JSON.
struct AnuncioRemote {
  std::string nombre;
  std::string link;
  std::string img;
  int prob = 0;  // weight
};

class Ctrl_BotonAnuncioRemote : public engine::Component {
 public:
  static constexpr int kMaxApps = 32;
  static constexpr int kMaxWeight = 1000000;

  struct Settings {
    std::string sJsonAndroid = "json_android";
    std::string sJsonIOS = "json_ios";
    engine::Sprite _defaultSprite = "art/logo_emblem.svg";
    std::string _defaultLink = RemoteConfigManager::kDeveloperPage;
  };
  Settings settings;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> imgJuego;
  std::vector<AnuncioRemote> lAnuncios;
  AnuncioRemote anuncioSelec;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The button's press handler.
  void ClickBoton();

  // The list in TEXT; entries that are not promoted apps get one line each and are left out.
  static std::vector<AnuncioRemote> ParseList(const std::string& text, const std::string& key);
  // The entry drawn by weight from the game's random stream; -1 when the weights add up to 0.
  static int Draw(const std::vector<AnuncioRemote>& apps);

 private:
  void ChooseApp();
  bool _crossPromoInitSub = false;
};
