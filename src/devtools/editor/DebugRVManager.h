#pragma once

#include "devtools/editor/RecordPage.h"

namespace vantorq {

/// The page of the video offers' values.
class DebugRVManager : public RecordPage<DebugRV_Parameters> {
public:
    DebugRVManager() : RecordPage(&DebugParameters::rvParameters) {}
};

}  // namespace vantorq
