// The shop front drawn over everything at the start of a day: facade, door with its sign,
// frame, calendar and the night's light; it opens the day and closes it again.
#pragma once

namespace Vorozedo {
class DoorClosing;
class DoorOpening;
}  // namespace Vorozedo

namespace shop_front_builder {

struct ShopFront {
  Vorozedo::DoorOpening* opening = nullptr;
  Vorozedo::DoorClosing* closing = nullptr;
};

ShopFront BuildShopFront();

}  // namespace shop_front_builder
