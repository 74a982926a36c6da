#pragma once
// What a school of the staff-hiring order expects of its assistants.

namespace elm {

// The standard of the school at `place` (0 first) among `schools`: 65 for the first, falling
// by 40 over the order. Each post's bar is a multiple of it.
constexpr int StaffHiringStandard(int place, int schools) {
    return schools > 0 ? 65 - (40 * place) / schools : 65;
}

}  // namespace elm
