#pragma once
// Renders each screen of the game into a picture file, without a display.

#include <filesystem>

namespace orlimond::desktop {

// Writes title.png (after its menu animation), story.png, game.png (at the start),
// game-turns.png (after the first turns of the walkthrough, when there is one), map.png (after
// more of them), the windows over the game screen (menu.png, save.png, load.png, quit.png,
// tips.png, review.png, about.png) and victory.png to `outDir`. Returns the program's exit code.
int TakeScreenshots(const std::filesystem::path& root, const std::filesystem::path& outDir,
                    const std::filesystem::path& walkthrough);

}  // namespace orlimond::desktop
