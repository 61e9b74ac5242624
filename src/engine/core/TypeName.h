#pragma once

#include <string>
#include <typeinfo>

namespace vantorq {

/// A type's name as the source spells it, for the log.
std::string TypeName(const std::type_info& type);

}  // namespace vantorq
