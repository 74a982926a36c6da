#pragma once
// Number formatting into the game's reused text buffers, without temporary strings.

#include <charconv>
#include <string>

namespace elm {

inline void AppendInt(std::string& out, int value) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

// "1 yard", "7 yards".
inline void AppendYards(std::string& out, int yards) {
    AppendInt(out, yards);
    out += yards == 1 ? " yard" : " yards";
}

inline void AppendTwoDigits(std::string& out, int value) {
    if (value >= 0 && value < 10) out += '0';
    AppendInt(out, value);
}

}  // namespace elm
