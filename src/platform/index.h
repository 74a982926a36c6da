#pragma once
// The rules count schools, players and slots in ints, as the saved game stores them; the
// standard containers index by std::size_t.

#include <cstddef>

namespace elm {

// Int i as a container index: `league.schools[At(s)]`, `At(s) < v.size()`. A negative i
// becomes an index past the end of every container, so check i >= 0 before subscripting.
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace elm
