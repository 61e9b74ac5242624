#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/render/RenderPass.h"
#include "playtest/View.h"
#include "playtest/players/Autoplayer.h"

// The driver's records in the form in which it answers.
namespace vantorq {

struct RaceReport;

using Json = nlohmann::ordered_json;

Json ToJson(const View& view);
Json ToJson(View::Phase phase);
Json ToJson(const FrameStats& stats);
Json ToJson(const Journey& journey);
Json ToJson(const RaceReport& race);

}  // namespace vantorq
