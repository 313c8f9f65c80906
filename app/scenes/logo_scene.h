// The launch screen with Forno's logo; it hands over to the menu by itself.
#pragma once

void BuildLogoScene();
