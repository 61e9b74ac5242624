#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vantorq {

/// Named values that go with an analytics record, in order.
using EventParameters = std::vector<std::pair<std::string, std::variant<int, bool, std::string>>>;

/// What a publisher provides: rewarded videos, analytics and notifications. No call blocks.
/// The one made last serves the game for as long as it lives.
class PublisherServices {
public:
    /// With none made, one that has no videos and keeps no records.
    static PublisherServices& Current();

    PublisherServices();
    PublisherServices(const PublisherServices&) = delete;
    PublisherServices& operator=(const PublisherServices&) = delete;
    virtual ~PublisherServices();

    /// Once, before anything else.
    virtual void SetUp() = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    /// Calls `onResult` exactly once.
    virtual void ShowRewardedVideo(std::string_view placement, std::function<void(bool watched)> onResult) = 0;

    void LogEvent(std::string_view name, const EventParameters& parameters);
    void MissionStarted(int missionId, const EventParameters& parameters);
    void MissionCompleted(const EventParameters& parameters);
    void MissionFailed(const EventParameters& parameters);
    void MiniLevelStarted(int miniMissionId, const EventParameters& parameters);
    void MiniLevelCompleted();
    void MiniLevelFailed();
    void ScheduleNotification(std::string_view title, std::string_view text, int delaySeconds,
                              std::string_view largeIcon = {});

protected:
    /// One of the calls above: its kind, what identifies it, and its parameters.
    virtual void Record(std::string_view kind, const EventParameters& header, const EventParameters& parameters) = 0;

private:
    PublisherServices* previous_;
};

}  // namespace vantorq
