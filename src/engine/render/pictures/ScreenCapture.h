#pragma once

#include <filesystem>
#include <vector>

namespace vantorq::ScreenCapture {

/// Saves the next frame that is drawn as a PNG.
void Request(std::filesystem::path path);
/// For the renderer: the requests made since the last call.
std::vector<std::filesystem::path> TakeRequests();

}  // namespace vantorq::ScreenCapture
