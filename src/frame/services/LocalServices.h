#pragma once

#include <filesystem>

#include "frame/services/PublisherServices.h"

namespace vantorq {

/// The publisher's services without a publisher: the video is the game's own spot, and every record is a line of JSON
/// in a file. Nothing leaves the device.
class LocalServices final : public PublisherServices {
public:
    /// A file that has grown to this many bytes replaces the one older file that is kept, and a new one begins.
    static constexpr uintmax_t kLargestFile = 256 << 10;

    LocalServices(std::filesystem::path recordFile, bool hasVideos)
        : recordFile_(std::move(recordFile)), hasVideos_(hasVideos) {}

    void SetUp() override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool watched)> onResult) override;

private:
    void Record(std::string_view kind, const EventParameters& header, const EventParameters& parameters) override;

    std::filesystem::path recordFile_;
    bool hasVideos_;
    bool isSetUp_ = false;
};

}  // namespace vantorq
