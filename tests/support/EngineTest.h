#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneBuilder.h"

namespace vantorq {

/// An engine with an empty scene. A test fails if it logs a warning or an error that it did not expect.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    explicit EngineTest(std::vector<SceneDefinition> scenes = {}) : engine(1, std::move(scenes)) {}
    void TearDown() override { EXPECT_EQ(Log::ProblemCount(), expectedProblems_) << "see the log above"; }

    /// A new active root.
    static Node& Spawn(std::string name = "Test", Vec3 position = {}) {
        Node& node = Node::Create(std::move(name));
        node.SetPosition(position);
        node.SetActive(true);
        return node;
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
    }
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }
    void ExpectProblems(int count) { expectedProblems_ += count; }

    Engine engine;

private:
    int expectedProblems_ = Log::ProblemCount();
};

}  // namespace vantorq
