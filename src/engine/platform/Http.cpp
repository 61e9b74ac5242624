/*
 * Fetches one URL on a worker thread, which drives a curl multi handle until the transfer ends or
 * the owner gives up. The body gathers in a string local to the worker and moves to `body_` only
 * on success. `done_` is set after that, so whoever sees it true can read `body_` without a lock.
 */
#include "engine/platform/Http.h"

#include <memory>

#include <curl/curl.h>

namespace vantorq {
namespace {

constexpr long kTimeoutSeconds = 10;
constexpr int kPollMilliseconds = 1000;
constexpr size_t kLargestBody = 1 << 20;

size_t Append(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning a count other than the one received makes curl fail the transfer, so a body over
    // 1048576 bytes is dropped whole, not cut short.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

void Configure(CURL* transfer, const std::string& url, std::string& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a request waits for its name look-up.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

}  // namespace

HttpRequest::HttpRequest(std::string url) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = curl_multi_init();
    worker_ = std::thread([this, url = std::move(url)] {
        Run(url);
        done_ = true;
    });
}

HttpRequest::~HttpRequest() {
    abandoned_ = true;
    // Ends the worker's poll early, even one that starts just after this call. The multi handle
    // must outlive the worker, hence the join before the clean-up.
    curl_multi_wakeup(transfers_);
    worker_.join();
    curl_multi_cleanup(transfers_);
}

void HttpRequest::Run(const std::string& url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), &curl_easy_cleanup);
    std::string body;
    Configure(transfer.get(), url, body);
    curl_multi_add_handle(transfers_, transfer.get());

    int running = 0;
    while (!abandoned_ && curl_multi_perform(transfers_, &running) == CURLM_OK && running > 0) {
        curl_multi_poll(transfers_, nullptr, 0, kPollMilliseconds, nullptr);
    }

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(transfers_, &queued);
    if (outcome && outcome->data.result == CURLE_OK) body_ = std::move(body);
    curl_multi_remove_handle(transfers_, transfer.get());
}

}  // namespace vantorq
