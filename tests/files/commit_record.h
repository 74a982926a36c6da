#pragma once
// Hand-made commit records, for the tests of saves stopped after their record was in place.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "files/atomic_file.h"

namespace elm::test {

// A line of a commit record: the temporary file's name, the size and the hash of `bytes`.
inline std::string CommitRecordLine(const std::string& name, const std::vector<uint8_t>& bytes) {
    char digest[64];
    std::snprintf(digest, sizeof digest, " %zu %016llx", bytes.size(),
                  static_cast<unsigned long long>(ContentHash(bytes.data(), bytes.size())));
    return name + digest;
}

}  // namespace elm::test
