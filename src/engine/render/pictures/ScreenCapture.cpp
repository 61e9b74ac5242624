/*
 * Collects file paths in the order of the requests until TakeRequests hands them all over and
 * leaves the list empty.
 */
#include "engine/render/pictures/ScreenCapture.h"

#include <utility>

namespace vantorq::ScreenCapture {
namespace {

std::vector<std::filesystem::path> requests;

}  // namespace

void Request(std::filesystem::path path) {
    requests.push_back(std::move(path));
}

std::vector<std::filesystem::path> TakeRequests() {
    return std::exchange(requests, {});
}

}  // namespace vantorq::ScreenCapture
