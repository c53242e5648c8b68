#pragma once

namespace wf {

// How a level stands: running, won or lost.
enum class GameState { Gaming = 0, Wined = 1, Failed = 2 };

}  // namespace wf
