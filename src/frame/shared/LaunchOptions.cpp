/*
 * Keeps one set of launch options for all callers, built on first use.
 */
#include "frame/shared/LaunchOptions.h"

namespace vantorq {

LaunchOptions& LaunchOptions::Current() {
    static LaunchOptions options;
    return options;
}

}  // namespace vantorq
