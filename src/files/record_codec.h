#pragma once
// The file readers and writers walk a record int by int; RecordCodec holds the pass that lets
// them. Only they include this header (and the tests that pin record layouts):
// scripts/check_fields.sh fails when any other file does.

#include "engine/int_record.h"

namespace elm {

class RecordCodec {
public:
    static constexpr IntPass kPass{};
};

}  // namespace elm
