#pragma once

// The managers that more than one scene needs.
namespace vantorq {

class Node;

/// Loads the game's data, so make it before the rest of the scene, and have it wake first: `scene.WakeFirst<Data>()`.
Node& MakeDataHub();
/// In a scene with Main it wakes after that, to find the car that its engine belongs to.
Node& MakeSoundManager();
Node& MakeMusic();
/// The pool of particle effects.
Node& MakeEffects();

}  // namespace vantorq
