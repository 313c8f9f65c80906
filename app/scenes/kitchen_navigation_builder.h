// The kitchen's four navigation buttons: tabs that slide in from the screen's sides to take the
// kitchen from the counter to the table, on to the ovens, back to the table or on to the box.
#pragma once

namespace Vorozedo {
class BoxButton;
class DoughButton;
class IngredientButtonHUD;
class OvenButton;
class ScreenManager;
}  // namespace Vorozedo

namespace kitchen_navigation {

struct KitchenNavigation {
  Vorozedo::DoughButton* toDough = nullptr;
  Vorozedo::OvenButton* toOven = nullptr;
  Vorozedo::IngredientButtonHUD* toIngredients = nullptr;
  Vorozedo::BoxButton* toBox = nullptr;
};

// Builds the buttons on their own canvas over the kitchen's interface, hands them to SCREENS
// and lends the customers' screen ("Delivery screen") to it for the move on from the ovens.
KitchenNavigation BuildKitchenNavigation(Vorozedo::ScreenManager* screens);

}  // namespace kitchen_navigation
