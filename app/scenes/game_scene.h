// Composes the game scene: the three kitchen screens, the shop front and the scene's managers.
#pragma once

void BuildGameScene();
