#pragma once

namespace engine {

class Window;
class World;

/// Plays `world` in `window` in real time, and returns when the window is closed, the process is asked to end (SIGINT,
/// SIGTERM) or the game asks to quit. While the window lacks the focus the world is paused and takes no steps.
void RunMainLoop(Window& window, World& world);

} // namespace engine
