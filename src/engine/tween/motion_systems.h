// Puts routines and tweens into the frame loop: each step, after the scene's Update,
// the main routine scheduler and then the main tween engine run; after LateUpdate the
// routines waiting for the end of the frame resume. Call once at start-up.
#pragma once

namespace engine {

/// Adds the systems to the frame loop: once at start-up, and again after `Application::Reset`.
void InstallMotionSystems();

}  // namespace engine
