#pragma once
// Cutting a text to a fixed slot of bytes. Names and descriptions are kept as bytes in
// fixed-size fields; a cut that fell inside a multi-byte UTF-8 character would leave half a
// character behind, which every later reader shows as garbage.

#include <cstddef>
#include <string_view>

namespace elm {

// The longest start of `text` of at most `max_bytes` bytes that does not end inside a
// UTF-8 sequence (a text that fits is returned whole).
constexpr std::string_view CutToCharacters(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return text;
    std::size_t n = max_bytes;
    // Step back over continuation bytes to the start of the character the cut falls in.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

}  // namespace elm
