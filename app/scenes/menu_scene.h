// The main menu: three side-by-side screens (the shop's reviews, the play screen, the shop's
// tips) moved by the side buttons and by swipes, with the rating and options buttons.
#pragma once

void BuildMenuScene();
