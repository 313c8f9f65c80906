// Builds the cross-promotion buttons: a round face showing a promoted app's picture that opens
// its page when tapped. Their place on screen is the menu's to choose.
#pragma once

#include "engine/core/transform.h"
#include "services/ctrl_boton_anuncio_remote.h"
#include "services/remote_button.h"

namespace cross_promo_button_builder {

struct Look {
  float x = 780;  // the face's top-left, in page units from the page's top-left
  float y = 1560;
  float size = 240;
};

// The button for the one promoted app of the remote configuration.
RemoteButton* BuildRemoteButton(engine::Transform* page, const Look& look);
// The button that draws its app by weight from the remote list.
Ctrl_BotonAnuncioRemote* BuildWeightedButton(engine::Transform* page, const Look& look);

}  // namespace cross_promo_button_builder
