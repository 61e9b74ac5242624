/*
 * Appends each message and a line break to the label's existing text.
 */
#include "devtools/overlays/GarageLog.h"

#include "engine/ui/Label.h"

namespace vantorq {

void GarageLog::AddMessage(const std::string& message) {
    if (instance) instance->log->SetText(instance->log->Text() + message + "\n");
}

}  // namespace vantorq
