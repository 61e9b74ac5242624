#include "engine/core/Ref.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantorq {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> unused;
};

// Never freed: a static Ref may be read while other statics are being torn down.
Slots& TheSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

const uint32_t* Object::generations_ = nullptr;

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        generations_ = slots.generations.data();
    }
    slot_ = slots.unused.back();
    slots.unused.pop_back();
    generation_ = slots.generations[slot_];
}

void Object::Invalidate() {
    if (!IsAlive()) return;
    ++TheSlots().generations[slot_];
    TheSlots().unused.push_back(slot_);
}

void ThrowNullRef(std::source_location where) {
    // The function's signature ends in the Ref's target type.
    const std::string_view signature = where.function_name();
    const size_t type = signature.rfind('[');
    throw std::logic_error("null reference " + std::string(signature.substr(type == signature.npos ? 0 : type)));
}

}  // namespace vantorq
