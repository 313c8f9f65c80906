// The reader of the advertising customer's designer values (content/data/client_ad.json): its
// hops and breathing, and how its offer slides and dims the kitchen; every field checked.
#pragma once

#include <string>

#include "game/customers/client_ad.h"
#include "game/customers/client_ad_pop_up.h"

namespace client_ad_data {

struct ClientAdData {
  Vorozedo::ClientAd::Settings customer;
  Vorozedo::ClientAdPopUp::Settings popUp;
  bool operator==(const ClientAdData&) const = default;
};

// data/client_ad.json.
ClientAdData Read();
// The same from a file at PATH, named NAME in messages.
ClientAdData ReadFile(const std::string& path, const std::string& name);

}  // namespace client_ad_data
