#pragma once

#include <string>

// Draws the 20-enemy fight frame once through the engine and once through the twin of the
// drawing path before the view target, writes both as PNG files in `folder` (fight_now.png,
// fight_before.png, fight_diff.png with the differences magnified and fight_closeups.png with
// two regions of both side by side, twice as large) and prints how far they
// differ. Returns the process status.
int WriteFightScreenshots(const std::string& folder);
