/*
 * Keeps the services as a chain and turns the public calls into records. Each constructor makes
 * its object the current one, and the destructor brings back the one before, down to a built-in
 * service that does nothing. The logging calls differ only in kind, header and parameters, so an
 * implementation handles them all in Record.
 */
#include "frame/services/PublisherServices.h"

namespace vantorq {
namespace {

// Null before any constructor runs, so the first service made stores null as its predecessor.
PublisherServices* current = nullptr;

class NoServices final : public PublisherServices {
    void SetUp() override {}
    bool IsRewardedVideoReady() const override { return false; }
    void ShowRewardedVideo(std::string_view, std::function<void(bool)> onResult) override { onResult(false); }
    void Record(std::string_view, const EventParameters&, const EventParameters&) override {}
};

// Being the first one made, it is what every other falls back to.
NoServices noServices;

}  // namespace

// Ask anew for each use rather than keeping the reference, since a service made later takes over.
PublisherServices& PublisherServices::Current() {
    return *current;
}

PublisherServices::PublisherServices() : previous_(std::exchange(current, this)) {}

PublisherServices::~PublisherServices() {
    // Services must go in the reverse order of their making: with A made before B, destroying B
    // brings A back.
    current = previous_;
}

void PublisherServices::LogEvent(std::string_view name, const EventParameters& parameters) {
    // The name travels in the header, so an event may also have a parameter called "name".
    Record("event", {{"name", std::string(name)}}, parameters);
}

void PublisherServices::MissionStarted(int missionId, const EventParameters& parameters) {
    Record("missionStarted", {{"id", missionId}}, parameters);
}

// Only the start carries an id, so this record has to be matched with the start before it.
void PublisherServices::MissionCompleted(const EventParameters& parameters) {
    Record("missionCompleted", {}, parameters);
}

void PublisherServices::MissionFailed(const EventParameters& parameters) {
    Record("missionFailed", {}, parameters);
}

void PublisherServices::MiniLevelStarted(int miniMissionId, const EventParameters& parameters) {
    Record("miniLevelStarted", {{"id", miniMissionId}}, parameters);
}

void PublisherServices::MiniLevelCompleted() {
    Record("miniLevelCompleted", {}, {});
}

void PublisherServices::MiniLevelFailed() {
    Record("miniLevelFailed", {}, {});
}

void PublisherServices::ScheduleNotification(std::string_view title, std::string_view text, int delaySeconds,
                                             std::string_view largeIcon) {
    Record("notification",
           {{"title", std::string(title)},
            {"text", std::string(text)},
            {"delay", delaySeconds},
            {"icon", std::string(largeIcon)}},
           {});
}

}  // namespace vantorq
