// The kitchen's navigation tabs that slide in from the screen's sides to take the kitchen on to
// the ovens, back to the table or on to the box. The way from the counter to the table is the
// dough button of the kitchen's interface.
#pragma once

namespace Vorozedo {
class BoxButton;
class DoughButton;
class IngredientButtonHUD;
class OvenButton;
class ScreenManager;
}  // namespace Vorozedo

namespace kitchen_navigation_builder {

struct KitchenNavigation {
  Vorozedo::DoughButton* toDough = nullptr;
  Vorozedo::OvenButton* toOven = nullptr;
  Vorozedo::IngredientButtonHUD* toIngredients = nullptr;
  Vorozedo::BoxButton* toBox = nullptr;
};

// Builds the tabs on their own canvas over the kitchen's interface and hands them to SCREENS
// before it wakes, with the customers' screen ("Delivery screen") for the move on from the ovens.
// OVENS_TOP is the top of the ovens in use, in world units above the view's middle: the box tab,
// which shows on the oven screen, stands clear above a stack that reaches the tabs' row.
KitchenNavigation BuildKitchenNavigation(Vorozedo::ScreenManager* screens, float ovensTop);

}  // namespace kitchen_navigation_builder
