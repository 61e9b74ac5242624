#pragma once

namespace vantorq {

class MeshBuilder;

/// What stands over and beside the road. Unless it says otherwise, a model's origin is on the centre line.
namespace landmarkModels {

/// A steel frame across the road, with its beam at `kFrameHeight`.
void Frame(MeshBuilder& mesh);
void StartGantry(MeshBuilder& mesh);
/// The boxes in which the cars line up, behind the origin.
void StartGrid(MeshBuilder& mesh);
void TollCanopy(MeshBuilder& mesh);
void Mall(MeshBuilder& mesh);
/// One of the four leaves of the mall's door, about its own middle.
void DoorLeaf(MeshBuilder& mesh);
void DoorRibbon(MeshBuilder& mesh);
/// One hoop of a tunnel; its lamps take the material's colour and emission.
void Hoop(MeshBuilder& mesh);
/// A railway bridge across the road, with its rails at `kViaductHeight`.
void Viaduct(MeshBuilder& mesh);
void Carriage(MeshBuilder& mesh);
/// Stands on its own origin; the first blend shape is its stroke.
void Press(MeshBuilder& mesh);
/// About its own middle, facing +x. The main rotor lies level; the tail rotor is the same, turned and scaled.
void Helicopter(MeshBuilder& mesh);
void Rotor(MeshBuilder& mesh);
void WheelStand(MeshBuilder& mesh);
/// About its hub, which stands at `kWheelHubHeight`.
void BigWheel(MeshBuilder& mesh);
/// Hangs from its origin; it takes the material's colour.
void Gondola(MeshBuilder& mesh);
/// A warning lamp that faces the cars.
void SignalLamp(MeshBuilder& mesh);

inline constexpr float kFrameHeight = 12.8f;
inline constexpr float kViaductHeight = 13;
inline constexpr float kViaductLength = 240;
inline constexpr float kCarriageLength = 13;
inline constexpr float kWheelHubHeight = 30;
inline constexpr float kWheelRadius = 14;
inline constexpr float kLeafWidth = 4;
inline constexpr float kLeafHeight = 5;

}  // namespace landmarkModels

}  // namespace vantorq
