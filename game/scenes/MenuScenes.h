#pragma once

namespace wf {

// The screens around the fight, each registered as a scene of its own: the splash
// (kSplashSceneId, "splash"), the main menu (0, "menu"), the level select (1, "select") and the
// loading screen (2, "loading").
//
// The scene flow: splash, then the download screen when the game has one (a scene named
// "download"), then the main menu.
constexpr int kSplashSceneId = 4;
constexpr const char* kSplashSceneName = "splash";
constexpr const char* kDownloadSceneName = "download";

// The scene the splash opens: the download screen when there is one, else the main menu.
int SceneAfterSplash();

void BuildSplash();
void BuildMainMenu();
void BuildLevelSelect();
void BuildLoading();

}  // namespace wf
