#pragma once

#include <string>
#include <string_view>

namespace vantorq {

/// Bytes that are no valid UTF-8 are left out.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace vantorq
