/*
 * Exercises the pool that lends effects to the scene and takes them back when their time is up.
 * Idle instances hang under the node "Effects Parent", and an instance may move to another parent
 * while it plays. The tests therefore wait a little longer than the given duration before they
 * look at the pool. They check that instances are reused, and that scale, rotation and place are
 * right afterwards.
 */
#include "content/templates/frame/Managers.h"
#include "engine/core/EnumNames.h"
#include "engine/render/effects/ParticleSystem.h"
#include "frame/effects/FXManager.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

class EffectPoolTest : public EngineTest {
protected:
    EffectPoolTest() { MakeEffects().SetActive(true); }

    // Counts the pool's children by the name of the effect. An instance that hangs from another
    // parent at that moment is not included.
    static int PoolSize(FX fx) {
        return std::ranges::count(Scene::FindNode("Effects Parent")->Children(), EnumName(fx), &Node::Name);
    }
};

TEST_F(EffectPoolTest, EveryEffectShowsParticlesEachTimeItIsPlayed) {
    for (const FX fx : EnumValues<FX>()) {
        // The second play shows that an instance which has already run gives off particles again.
        for (int play = 0; play < 2; ++play) {
            FXManager::PlayFX(fx, Vec3(0), 0.2f);
            RunSeconds(0.15f);
            int particles = 0;
            for (const ParticleSystem* system : Scene::FindAll<ParticleSystem>()) particles += system->ParticleCount();
            EXPECT_GT(particles, 0) << EnumName(fx);
            // Together with the first wait this makes 0.3 seconds, past the duration of 0.2. The
            // count covers the whole scene, so one effect should be over before the next is
            // judged.
            RunSeconds(0.15f);
        }
    }
}

// One instance is ready from the start, and three plays at once raise the number to three. Waiting
// 1.1 seconds outlasts the effects of one second, so later rounds find all three free and add
// none.
TEST_F(EffectPoolTest, ThePoolGrowsOnlyToTheMostThatPlayAtOnce) {
    EXPECT_EQ(PoolSize(FX::HitFX), 1);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) FXManager::PlayFX(FX::HitFX, Vec3(0), 1);
        RunSeconds(1.1f);
    }
    EXPECT_EQ(PoolSize(FX::HitFX), 3);
}

TEST_F(EffectPoolTest, AnEffectComesBackAtItsOwnSizeOrIsReplacedIfItsParentDied) {
    Node& car = Spawn();
    FXManager::PlayFX(FX::Powerup, &car, Vec3(0), Vec3(2), 1);
    // The car was spawned without children, so its first child is the effect. It is held by
    // reference because it leaves the car when it ends.
    const Ref<Node> effect = car.Child(0);
    RunSeconds(1.1f);
    EXPECT_EQ(car.ChildCount(), 0);
    EXPECT_EQ(effect->Scale(), Vec3(1));

    FXManager::PlayFX(FX::Powerup, &car, 1);
    // The playing instance dies with the car. The next play must make a new one and not reach for
    // the dead one, and the pool again holds one.
    car.DestroyNow();
    FXManager::PlayFX(FX::Powerup, Vec3(0), 1);
    RunSeconds(1.1f);
    EXPECT_EQ(PoolSize(FX::Powerup), 1);
}

TEST_F(EffectPoolTest, OnlyTheFormsGivenARotationOrAParentAloneTurnTheEffect) {
    const Quat own = FromEuler({0, 90, 0});
    const Quat given = FromEuler({30, 0, 0});
    Node& parent = Spawn("Parent", {5, 0, 0});
    parent.SetRotation(FromEuler({0, 0, 45}));
    const struct {
        const char* form;
        std::function<void()> play;
        Quat expected;
    } cases[] = {
        {"position", [] { FXManager::PlayFX(FX::Dust, Vec3(1), 1); }, own},
        {"position and rotation", [&] { FXManager::PlayFX(FX::Dust, Vec3(1), given, 1); }, given},
        {"parent and position", [&] { FXManager::PlayFX(FX::Dust, &parent, Vec3(1), 1); }, own},
        {"parent, position and scale", [&] { FXManager::PlayFX(FX::Dust, &parent, Vec3(1), Vec3(2), 1); }, own},
        {"parent alone", [&] { FXManager::PlayFX(FX::Dust, &parent, 1); }, parent.Rotation()}};
    const auto pool = Scene::FindNode("Effects Parent")->Children();
    Node& effect = **std::ranges::find(pool, EnumName(FX::Dust), &Node::Name);
    for (const auto& [form, play, expected] : cases) {
        // The starting rotation is set again for each form, so a turn left over from the case
        // before cannot pass for the expected result.
        effect.SetRotation(own);
        play();
        ASSERT_TRUE(effect.IsActive()) << form;
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(effect.Rotation(), expected)), 1, 1e-5f) << form;
        RunSeconds(1.1f);
    }
}

// The parent may have moved and turned meanwhile; the effect ends where it was then, not where its offset from the
// parent would put it.
TEST_F(EffectPoolTest, AnEffectPutBackKeepsItsPlaceInTheWorld) {
    Node& parent = Spawn("Parent", {5, 0, 0});
    // With a parent three times as large, an effect that keeps only its local values would come
    // back with the wrong place and scale.
    parent.SetScale(3);
    const struct {
        const char* form;
        std::function<void()> play;
    } cases[] = {
        {"parent and position", [&] { FXManager::PlayFX(FX::Dust, &parent, Vec3(6, 1, 0), 1); }},
        {"parent, position and scale", [&] { FXManager::PlayFX(FX::Dust, &parent, Vec3(6, 1, 0), Vec3(2), 1); }},
        {"parent alone", [&] { FXManager::PlayFX(FX::Dust, &parent, 1); }}};
    const auto pool = Scene::FindNode("Effects Parent")->Children();
    // The later checks rely on this one idle instance being used for each form, which the
    // assertion on its parent confirms.
    Node& effect = **std::ranges::find(pool, EnumName(FX::Dust), &Node::Name);
    const Vec3 ownScale = effect.Scale();
    for (const auto& [form, play] : cases) {
        parent.SetPosition({5, 0, 0});
        parent.SetRotation(FromEuler({0, 0, 45}));
        play();
        ASSERT_EQ(effect.Parent(), &parent) << form;
        RunSeconds(0.5f);
        // The parent moves and turns halfway through the play and takes the effect along. The
        // place is noted after that, so it is the last one before the effect goes back to the
        // pool.
        parent.SetPosition({-2, 3, 7});
        parent.SetRotation(FromEuler({20, 90, 0}));
        const Vec3 position = effect.Position();
        const Quat rotation = effect.Rotation();
        // Half a second has passed already, so 0.6 more brings the effect past its duration of one
        // second.
        RunSeconds(0.6f);

        ASSERT_FALSE(effect.IsActive()) << form;
        EXPECT_EQ(effect.Parent(), Scene::FindNode("Effects Parent")) << form;
        EXPECT_LT(Distance(effect.Position(), position), 1e-4f) << form;
        EXPECT_NEAR(std::abs(glm::dot(effect.Rotation(), rotation)), 1, 1e-5f) << form;
        EXPECT_EQ(effect.Scale(), ownScale) << form;
    }
}

TEST_F(EffectPoolTest, AnEffectWithoutATemplateIsAnErrorAndNoCrash) {
    FXManager::instance->fxPrefabs.clear();
    // Called again after the templates are cleared, so that the manager works from the empty list.
    // The play that follows must report one problem and go on.
    FXManager::instance->GenerateIenumerables();
    FXManager::PlayFX(FX::Dust, Vec3(0), 1);
    ExpectProblems(1);
}

}  // namespace
}  // namespace vantorq
