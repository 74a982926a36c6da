/*
 * Raises the std::out_of_range that League's checked row lookups throw for an index outside a
 * table.
 */
#include "engine/league.h"

#include <stdexcept>

namespace elm::league_rows {

void ThrowOutOfRange(const char* table, int index, std::size_t size) {
    // Shows the signed index as passed in, not the wrapped value that Row compared.
    throw std::out_of_range("League::" + std::string(table) + ": index " + std::to_string(index) +
                            " is outside its " + std::to_string(size) + " rows");
}

}  // namespace elm::league_rows
