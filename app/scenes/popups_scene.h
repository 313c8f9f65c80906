// A page of the shell's pop-ups, each opened by a button of its own, with the privacy notice
// over them on a first run: for looking at them and driving them until the menu places them.
#pragma once

void BuildPopUpsScene();
