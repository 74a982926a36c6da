#pragma once
// Large blocks go back to the system when they are freed. Left to itself the C library raises
// its threshold for giving a large block pages of its own each time such a block is freed, and
// from then on serves large blocks (a saved game's write buffer among them) from the heap, whose
// pages it keeps: a run of season after season would hold on to every year's largest buffers.

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace elm {

// Called once at the start of a program, before its first large block.
inline void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // the library's own starting value, now fixed
#endif
}

}  // namespace elm
