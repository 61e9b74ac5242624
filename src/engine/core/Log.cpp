#include "engine/core/Log.h"

#include <cstdio>

namespace vantorq::Log {
namespace {

int problemCount = 0;
std::function<void(Level, std::string_view)> currentListener;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Write(Level level, std::string_view line) {
    if (level != Level::Info) ++problemCount;
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    if (currentListener) currentListener(level, line);
}

int ProblemCount() {
    return problemCount;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    currentListener = std::move(listener);
}

}  // namespace vantorq::Log
