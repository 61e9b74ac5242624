#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace vantorq {

/// One GET over HTTP or HTTPS, run off the main thread. Poll it each frame; destroying it abandons the request at once.
class HttpRequest {
public:
    explicit HttpRequest(std::string url);
    ~HttpRequest();

    bool IsDone() const { return done_; }
    /// The body of a successful answer; nothing before the end and after any failure.
    std::optional<std::string> Body() const { return done_ ? body_ : std::nullopt; }

private:
    void Run(const std::string& url);

    void* transfers_;
    std::optional<std::string> body_;
    std::atomic<bool> done_ = false;
    std::atomic<bool> abandoned_ = false;
    std::thread worker_;
};

}  // namespace vantorq
