/*
 * Holds the proportions of the body styles as one constant table and hands out a reference to the
 * row asked for. Coachwork keeps that reference and derives its sections, cabin and arches from
 * the numbers, so a change in a row reshapes each car of that style. The numbers depend on one
 * another: in each row the deck's first and last points lie exactly at `tail` and `nose`, and the
 * four cabin places rise from rear to front. Moving an end of the body therefore means moving the
 * end of its deck as well.
 */
#include "content/models/cars/Silhouette.h"

namespace vantorq {

// The enum's value is the row index, unchecked, so `style` must be one of the thirteen named ones:
// Pickup is 3 and takes the fourth row. The table is built on the first call and lives until the
// program ends. Most cabins are listed by position, and what is left off takes its default: six
// numbers mean a swell of 0.04, a blind share of 0.06 and two windows. A blind share of exactly 0
// turns the cabin into a glass canopy. Keep `roofHalfWidth` above 0.34, as the roof's edge is
// drawn 0.04 further in and must stay outside the stripes at 0.3.
const Silhouette& SilhouetteOf(BodyStyle style) {
    using enum Silhouette::Lamps;
    // In the order of BodyStyle.
    // clang-format off
    static const Silhouette kSilhouettes[] = {
        {.tail = -2.05f, .rearAxle = -1.25f, .frontAxle = 1.3f, .nose = 2.15f, .halfWidth = 1.02f,
         .deck = {{-2.05f, 1.18f}, {-1, 1.22f}, {0.9f, 1.2f}, {1.7f, 1.13f}, {2.15f, 1.02f}},
         .cabin = {-1.95f, -1.5f, 0.2f, 0.98f, 1.9f, 0.74f, 0.05f, 0.1f}, .lamps = Round},
        {.tail = -2.35f, .rearAxle = -1.38f, .frontAxle = 1.42f, .nose = 2.3f,
         .deck = {{-2.35f, 1.13f}, {-1.5f, 1.2f}, {0.9f, 1.18f}, {2.3f, 1.05f}}, .noseWidth = 0.86f,
         .cabin = {-1.6f, -1.0f, 0.28f, 0.98f, 1.8f, 0.72f}},
        {.tail = -2.25f, .rearAxle = -1.35f, .frontAxle = 1.42f, .nose = 2.28f, .halfWidth = 1.05f,
         .deck = {{-2.25f, 1.33f}, {1.2f, 1.33f}, {1.9f, 1.24f}, {2.28f, 1.12f}}, .noseWidth = 0.86f, .tailWidth = 0.92f,
         .cabin = {-2.2f, -2.05f, 0.72f, 1.3f, 2.2f, 0.84f, 0.03f, 0.04f, 3}, .lamps = Round},
        {.tail = -2.4f, .rearAxle = -1.42f, .frontAxle = 1.45f, .nose = 2.3f, .halfWidth = 1.05f, .sill = 0.38f,
         .deck = {{-2.4f, 1.3f}, {1, 1.34f}, {2.3f, 1.27f}}, .flare = 0.08f, .noseWidth = 0.9f, .tailWidth = 0.94f,
         .cabin = {-0.6f, -0.45f, 0.52f, 1.02f, 2.02f, 0.78f, 0.02f, 0.12f, 1}},
        {.tail = -2.2f, .rearAxle = -1.3f, .frontAxle = 1.35f, .nose = 2.22f,
         .deck = {{-2.2f, 0.92f}, {-1.5f, 1.17f}, {0.7f, 1.22f}, {1.6f, 1.12f}, {2.22f, 0.92f}},
         .wings = 1.17f, .flare = 0.05f, .waist = 0.09f, .noseWidth = 0.78f, .tailWidth = 0.76f,
         .cabin = {-1.7f, -0.75f, 0.2f, 0.82f, 1.8f, 0.62f, 0.1f, 0.02f}, .lamps = Round},
        {.tail = -2.15f, .rearAxle = -1.33f, .frontAxle = 1.38f, .nose = 2.22f, .sill = 0.46f,
         .deck = {{-2.15f, 1.42f}, {0.9f, 1.42f}, {2.22f, 1.35f}}, .flare = 0.11f, .noseWidth = 0.9f, .tailWidth = 0.94f,
         .cabin = {-2.08f, -1.92f, 0.48f, 0.85f, 2.12f, 0.8f, 0.015f, 0.05f, 3}, .lamps = Round},
        {.tail = -2.15f, .rearAxle = -1.28f, .frontAxle = 1.35f, .nose = 2.3f, .sill = 0.24f,
         .deck = {{-2.15f, 1.02f}, {-1.3f, 1.14f}, {0.6f, 1.12f}, {1.6f, 1.02f}, {2.3f, 0.82f}},
         .wings = 1.15f, .waist = 0.07f, .noseWidth = 0.72f, .tailWidth = 0.8f,
         .cabin = {.rear = -1.05f, .roofRear = -0.95f, .roofFront = 0.25f, .front = 0.68f, .height = 1.56f,
                   .roofHalfWidth = 0.66f, .open = true}, .lamps = Slit},
        {.tail = -2.4f, .rearAxle = -1.4f, .frontAxle = 1.45f, .nose = 2.4f, .halfWidth = 1.08f, .sill = 0.26f,
         .deck = {{-2.4f, 1.2f}, {-1.6f, 1.2f}, {-0.2f, 1.14f}, {1.2f, 1.15f}, {2.4f, 1.06f}},
         .wings = 1.15f, .waist = 0.05f, .noseWidth = 0.92f, .tailWidth = 0.9f,
         .cabin = {-1.85f, -0.8f, 0.02f, 0.68f, 1.66f, 0.7f, 0.03f, 0.02f, 1}, .lamps = Round},
        {.tail = -2.12f, .rearAxle = -1.3f, .frontAxle = 1.33f, .nose = 2.25f, .halfWidth = 1.02f, .sill = 0.25f,
         .deck = {{-2.12f, 1.2f}, {-1, 1.22f}, {0.9f, 1.15f}, {1.7f, 1.08f}, {2.25f, 0.96f}},
         .wings = 1.14f, .flare = 0.12f, .noseWidth = 0.85f, .tailWidth = 0.9f,
         .cabin = {-2, -1.42f, 0.12f, 1, 1.76f, 0.7f, 0.04f, 0.16f}},
        {.tail = -2.25f, .rearAxle = -1.35f, .frontAxle = 1.4f, .nose = 2.4f, .halfWidth = 1.09f, .sill = 0.2f,
         .deck = {{-2.25f, 1.1f}, {-1.5f, 1.13f}, {0.6f, 1.08f}, {1.6f, 0.98f}, {2.4f, 0.74f}},
         .wings = 1.15f, .waist = 0.08f, .noseWidth = 0.74f, .tailWidth = 0.84f,
         .cabin = {-1.8f, -0.8f, -0.05f, 0.78f, 1.56f, 0.6f, 0.07f, 0.02f, 1}, .lamps = Slit},
        {.tail = -2.3f, .rearAxle = -1.42f, .frontAxle = 1.35f, .nose = 2.42f, .halfWidth = 1.11f, .sill = 0.18f,
         .deck = Curve::Straight({{-2.3f, 1.14f}, {-0.8f, 1.14f}, {1.3f, 0.98f}, {2.42f, 0.62f}}),
         .wings = 1.1f, .flare = 0.03f, .waist = 0.04f, .noseWidth = 0.84f, .tailWidth = 0.94f,
         .cabin = {-1.0f, -0.55f, 0.25f, 1.3f, 1.48f, 0.58f, 0.015f, 0.02f, 1}, .lamps = Slit, .midEngine = true},
        {.tail = -2.35f, .rearAxle = -1.42f, .frontAxle = 1.4f, .nose = 2.45f, .halfWidth = 1.13f, .sill = 0.16f,
         .deck = {{-2.35f, 1.04f}, {-1.3f, 1.08f}, {0.4f, 0.98f}, {1.4f, 0.88f}, {2.45f, 0.58f}},
         .wings = 1.15f, .flare = 0.03f, .waist = 0.15f, .noseWidth = 0.72f, .tailWidth = 0.9f,
         .cabin = {-1.2f, -0.4f, 0.3f, 1.3f, 1.42f, 0.46f, 0.09f, 0, 1}, .lamps = Slit, .midEngine = true},
        {.tail = -2.5f, .rearAxle = -1.45f, .frontAxle = 1.42f, .nose = 2.5f, .halfWidth = 1.14f, .sill = 0.14f,
         .deck = {{-2.5f, 0.9f}, {-1.3f, 0.98f}, {0.3f, 0.88f}, {1.4f, 0.78f}, {2.5f, 0.5f}},
         .wings = 1.18f, .flare = 0.02f, .waist = 0.2f, .noseWidth = 0.86f, .tailWidth = 0.96f,
         .cabin = {-1.15f, -0.25f, 0.35f, 1.25f, 1.38f, 0.36f, 0.11f, 0, 1}, .lamps = Slit, .midEngine = true},
    };
    // clang-format on
    return kSilhouettes[static_cast<int>(style)];
}

}  // namespace vantorq
