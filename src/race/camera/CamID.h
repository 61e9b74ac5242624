/*
 * Names the cameras that CamManager switches between; its CameraData entries pair them with
 * virtual cameras.
 */
#pragma once

namespace vantorq {

enum class CamID {
    Front,
    Back,
    Side,
    Far,
    Start,
    Race,
    Cinematic,
    Exhaust,
    ChallengerRace,
    Drift,
    Flight,
    Finish,
    Onboarding,
    OnboardingAlt,
    Rear,
    Garage
};

}  // namespace vantorq
