/*
 * Writes prefixed lines to standard error and counts those above information level.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace vantorq::Log {
namespace {

int problemCount = 0;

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
    // A string_view need not end in a null, so its length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

int ProblemCount() {
    return problemCount;
}

}  // namespace vantorq::Log
