/*
 * Answers video requests with VideoSpot and appends each record to a local file as one line of
 * JSON. The public calls of the base class arrive through Record, which the launch and each video
 * shown use too. An empty path turns recording off.
 */
#include "frame/services/LocalServices.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "frame/services/VideoSpot.h"
#include "frame/store/DateText.h"

namespace vantorq {
namespace {

using Json = nlohmann::ordered_json;

// Each value keeps its own type, so an int becomes a JSON number and a bool a JSON boolean. If a
// name comes twice, the later value stays.
void AddMembers(Json& object, const EventParameters& members) {
    for (const auto& member : members)
        std::visit([&](const auto& value) { object[member.first] = value; }, member.second);
}

}  // namespace

void LocalServices::SetUp() {
    if (!std::exchange(isSetUp_, true)) Record("launch", {}, {});
}

bool LocalServices::IsRewardedVideoReady() const {
    return hasVideos_ && VideoSpot::instance;
}

void LocalServices::ShowRewardedVideo(std::string_view placement, std::function<void(bool)> onResult) {
    // The caller is owed one result even when no video can be shown.
    if (!IsRewardedVideoReady()) return onResult(false);
    Record("video", {{"placement", std::string(placement)}}, {});
    VideoSpot::instance->Show(std::move(onResult));
}

// The records are a courtesy: a file that cannot be written is no reason to trouble the player.
void LocalServices::Record(std::string_view kind, const EventParameters& header, const EventParameters& parameters) {
    if (recordFile_.empty()) return;
    Json record{{"time", DateText::Format(std::chrono::floor<std::chrono::seconds>(WallClock::Now()))}, {"kind", kind}};
    AddMembers(record, header);
    // Indexing creates the key, so without this check a record with no parameters would carry a
    // null.
    if (!parameters.empty()) AddMembers(record["parameters"], parameters);

    std::error_code failure;
    // For a missing file the size comes back as the largest possible number along with an error,
    // so the size test alone would pass.
    if (std::filesystem::file_size(recordFile_, failure) >= kLargestFile && !failure) {
        std::filesystem::rename(recordFile_, std::filesystem::path(recordFile_) += ".old", failure);
    }
    // Text that is not valid UTF-8 has its bad bytes replaced; by default `dump` would throw.
    std::ofstream(recordFile_, std::ios::app) << record.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace vantorq
