#pragma once

namespace vantorq {

class HandAnimator;
class Node;
class SceneBuilder;

/// Puts a pointing hand on a node that fills its canvas. The hand starts hidden.
HandAnimator& AddPointingHand(Node& host);
void AddFocusHighlights(SceneBuilder& scene);
/// The game scene's tutorial, with its hand and its tunnel.
void AddTutorial(SceneBuilder& scene);
/// The car shop's, which is only a hand.
void AddCarShopTutorial(SceneBuilder& scene);

}  // namespace vantorq
