/*
 * Reads, writes and draws from name libraries: Load parses a tagged file of id and text pairs into
 * a map, String cuts a text to a buffer's size, and WriteNameLibrary writes the same layout. The
 * count strings of the first- and last-name libraries give the group sizes within which the random
 * name draws pick ids.
 */
#include "files/name_library.h"

#include <cstdlib>

#include "engine/draws.h"
#include "files/atomic_file.h"
#include "files/data_file.h"
#include "platform/fatal_error.h"

namespace elm {

namespace {

// The game's sentence, and the library's path for the player to know which file to put back.
[[noreturn]] void LibraryFailure(const std::filesystem::path& path) {
    throw FatalError(fatal::kLibraryMessage, fatal::kLibraryCaption, path.string());
}

// The C library's decimal conversion: optional blanks and sign, then digits; 0 when none.
int DecimalValue(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

NameLibrary NameLibrary::Load(const std::filesystem::path& path) {
    auto reader = DataFileReader::Open(path);
    if (!reader) LibraryFailure(path);
    NameLibrary lib;
    try {
        if (!reader->MatchTag(kNameLibraryTag)) LibraryFailure(path);
        const int32_t count = reader->Long();
        // Every entry takes at least 6 bytes; a count the file cannot hold is damage.
        if (count < 0 || static_cast<std::size_t>(count) * 6 > reader->size() - reader->position())
            LibraryFailure(path);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t id = reader->Long();
            // An id given twice keeps its later text.
            lib.strings_[id] = reader->String(1 << 15);
        }
    } catch (const DataFileError&) {
        LibraryFailure(path);
    }
    return lib;
}

std::string NameLibrary::String(int id, int buffer) const {
    const auto it = strings_.find(id);
    // A buffer of 1 or less leaves no room for a character; a buffer of 80 returns at most 79.
    if (it == strings_.end() || buffer <= 1) return {};
    return it->second.substr(0, static_cast<std::size_t>(buffer - 1));
}

std::string LoadLibraryString(const std::filesystem::path& path, int id, int buffer) {
    return NameLibrary::Load(path).String(id, buffer);
}

bool WriteNameLibrary(CheckedOutput& output, const std::filesystem::path& path,
                      const std::map<int, std::string>& strings) {
    AtomicFile file(path);
    if (!file.is_open()) return false;
    DataFileWriter w(output, file.file());
    w.Tag(kNameLibraryTag);
    w.Long(static_cast<int32_t>(strings.size()));
    // The map iterates in rising id order, which is the order the format lists its strings in.
    for (const auto& [id, text] : strings) {
        w.Long(id);
        w.String(text);
    }
    w.Flush();
    return file.Commit(w.ok());
}

NameCounts ReadNameCounts(const NameLibrary& first_names, const NameLibrary& last_names) {
    NameCounts counts;
    for (int g = 0; g < 4; ++g) counts.first[g] = DecimalValue(first_names.String(kFirstNameCountIds[g]));
    for (int g = 0; g < 2; ++g) counts.last[g] = DecimalValue(last_names.String(kLastNameCountIds[g]));
    return counts;
}

int RandomLastNameId(Draws& draws, const NameCounts& counts) {
    // A draw above 593 goes to the second last-name group, ids 1001 to 1000+L2; the rest go to the
    // first, ids 1 to L1.
    if (draws.RandInt(0, 999) > 593) return draws.RandInt(1001, 1000 + counts.last[1]);
    return draws.RandInt(1, counts.last[0]);
}

int RandomFirstNameId(Draws& draws, const NameCounts& counts, int kind, int year) {
    // Of the 2000 draw values, kind 17 below 40 or a kicker after 2006 below 5 takes the fourth
    // group; otherwise 0 to 1996 take the first, 1997 and 1998 the third, and 1999 the second.
    const int b = draws.RandInt(0, 1999);
    if ((kind == 17 && b < 40) || (kind == 10 && year > 2006 && b < 5))
        return draws.RandInt(3001, 3000 + counts.first[3]);
    if (b < 1997) return draws.RandInt(1, counts.first[0]);
    if (b < 1999) return draws.RandInt(2001, 2000 + counts.first[2]);
    return draws.RandInt(1001, 1000 + counts.first[1]);
}

int RandomNameIdInGroup(Draws& draws, const NameCounts& counts, int flag) {
    // Kind 1 meets neither fourth-group case, so flag 1 draws only from the first three groups.
    if (flag == 1) return RandomFirstNameId(draws, counts, 1, 2000);
    return draws.RandInt(3001, 3000 + counts.first[3]);
}

}  // namespace elm
