// The menu: the shop's name and a play button that fades into the day.
#pragma once

void BuildMenuScene();
