#include "files/index_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "files/atomic_file.h"
#include "files/checked_output.h"
#include "files/data_file.h"

namespace elm {
namespace fs = std::filesystem;

namespace {

constexpr int kLastRegularWeek = 15;  // the conference championship week
constexpr int kHeadBytes = 20;        // the tag and the count
constexpr const char* kPlayoffLabels[] = {"1st Rnd", "2nd Rnd", "Quarter", "Semfinl"};
constexpr const char* kBowlLabels[] = {"MinrBwl", "MajrBwl", "4StrBwl", "NwYrBwl"};

int32_t Word(const std::string& bytes, std::size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                                      (static_cast<unsigned char>(bytes[at + 1]) << 8)));
}

bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<int> Number(const std::string& text) {
    if (!AllDigits(text) || text.size() > 6) return std::nullopt;
    return std::stoi(text);
}

// What an entry's description says of its game: "Week 03, 2004 -- ABCD 07, at WXYZ 21".
struct DescribedGame {
    int year = 0;
    int week = 0;
    int visitor_points = 0;
    int home_points = -1;  // -1 when the description was cut before it
    bool neutral = false;
};

std::optional<DescribedGame> ReadDescription(const std::string& d) {
    DescribedGame game;
    const std::size_t comma = d.find(", ");
    if (comma == std::string::npos) return std::nullopt;
    const std::string label = d.substr(0, comma);
    for (int week = 1; week <= kWeeksPerSeason && game.week == 0; ++week)
        if (IndexRoundLabel(week, false) == label || IndexRoundLabel(week, true) == label) game.week = week;
    const std::size_t dash = d.find(" -- ", comma + 2);
    if (game.week == 0 || dash == std::string::npos) return std::nullopt;
    const auto year = Number(d.substr(comma + 2, dash - comma - 2));
    if (!year) return std::nullopt;
    game.year = *year;
    const std::string rest = d.substr(dash + 4);
    const std::size_t at = rest.find(", at "), vs = rest.find(", vs ");
    const std::size_t sep = std::min(at, vs);
    if (sep == std::string::npos) return std::nullopt;
    game.neutral = sep == vs;
    const std::string visitor = rest.substr(0, sep);
    const auto visitor_points = Number(visitor.substr(visitor.rfind(' ') + 1));
    if (visitor.find(' ') == std::string::npos || !visitor_points) return std::nullopt;
    game.visitor_points = *visitor_points;
    // A description of 36 characters may have been cut inside the home team's points.
    if (d.size() < static_cast<std::size_t>(kIndexEntryBytes - 8)) {
        const std::string home = rest.substr(sep + 5);
        const auto home_points = Number(home.substr(home.rfind(' ') + 1));
        if (home.find(' ') == std::string::npos || !home_points) return std::nullopt;
        game.home_points = *home_points;
    }
    return game;
}

// A played game of the league's current week, once, as its index entry would describe it.
struct PlayedGame {
    int visitor_points;
    int home_points;
    bool neutral;
    bool matched = false;
    bool Matches(const DescribedGame& d) const {
        if (matched || neutral != d.neutral) return false;
        auto fits = [&d](int v, int h) {
            return d.visitor_points == v && (d.home_points < 0 || d.home_points == h);
        };
        // Either side of a neutral-site game may be the one listed first.
        return fits(visitor_points, home_points) || (neutral && fits(home_points, visitor_points));
    }
};

std::vector<PlayedGame> PlayedGamesOfWeek(const League& league, int week) {
    std::vector<PlayedGame> games;
    if (week < 1 || week > kWeeksPerSeason) return games;
    const int n = league.num_schools();
    for (int s = 0; s < n; ++s) {
        const auto at = static_cast<std::size_t>(ScheduleIndex(s, week));
        if (at >= league.schedule.size()) break;
        const ScheduleEntry& e = league.schedule[at];
        const int other = e[ScheduleEntry::Opponent] - 1;
        const int site = e[ScheduleEntry::Site];
        if (!e.played() || other < 0 || other >= n) continue;
        const bool neutral = IsNeutralSite(site);
        // Each game once: from its visitor, or from the lower school at a neutral site.
        if (site == kGameAtHome || (neutral && other < s)) continue;
        games.push_back({e[ScheduleEntry::PointsFor], e[ScheduleEntry::PointsAgainst], neutral});
    }
    return games;
}

}  // namespace

std::string IndexRoundLabel(int week, bool playoffs) {
    if (week <= kLastRegularWeek) {
        return std::string(week < 10 ? "Week 0" : "Week ") + std::to_string(week);
    }
    if (week >= kWeeksPerSeason) return "Champns";
    const int round = week - kLastRegularWeek - 1;
    return playoffs ? kPlayoffLabels[round] : kBowlLabels[round];
}

bool IndexFileRead::needs_repair() const {
    return kind == Kind::Read &&
           (count != static_cast<int32_t>(entries.size()) ||
            size != kHeadBytes + static_cast<std::uintmax_t>(kIndexEntryBytes) * entries.size());
}

IndexFileRead ReadIndexFile(const fs::path& path, const char* tag) {
    IndexFileRead result;
    struct stat st {};
    // A link is not followed: the index is the file at its own name.
    if (lstat(path.c_str(), &st) != 0) {
        result.kind = errno == ENOENT ? IndexFileRead::Kind::Missing : IndexFileRead::Kind::Damaged;
        return result;
    }
    result.kind = IndexFileRead::Kind::Damaged;
    if (!S_ISREG(st.st_mode)) return result;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return result;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return result;
    }
    std::string bytes;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    if (n < 0) return result;
    result.size = bytes.size();
    // A file too short to hold its tag has none to be wrong: it is a damaged list.
    if (bytes.size() < 16) return result;
    if (bytes.compare(0, 16, tag, 16) != 0) {
        result.kind = IndexFileRead::Kind::WrongTag;
        return result;
    }
    if (bytes.size() < static_cast<std::size_t>(kHeadBytes)) return result;
    result.kind = IndexFileRead::Kind::Read;
    result.count = Word(bytes, 16) + Word(bytes, 18) * 32768;
    for (std::size_t at = kHeadBytes; at + kIndexEntryBytes <= bytes.size(); at += kIndexEntryBytes) {
        IndexEntry entry;
        entry.number = bytes.substr(at, 8);
        // A blank row (never written) ends the entries.
        if (entry.number.find_first_not_of('\0') == std::string::npos) break;
        const std::string text = bytes.substr(at + 8, kIndexEntryBytes - 8);
        entry.description = text.substr(0, text.find('\0'));
        result.entries.push_back(std::move(entry));
    }
    return result;
}

std::size_t EntriesTheLeagueHolds(const std::vector<IndexEntry>& entries, const League& league) {
    const int year = league.header[CLeagueHeader::Year];
    const int week = league.header[CLeagueHeader::Week];
    std::vector<PlayedGame> this_week = PlayedGamesOfWeek(league, week);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto game = ReadDescription(entries[i].description);
        if (!game) continue;
        if (game->year < year || (game->year == year && game->week < week)) continue;
        bool held = false;
        if (game->year == year && game->week == week) {
            for (PlayedGame& played : this_week) {
                if (!played.Matches(*game)) continue;
                played.matched = held = true;
                break;
            }
        }
        if (!held) return i;
    }
    return entries.size();
}

bool CutIndexFile(const fs::path& path, int32_t count) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const int32_t low = count % 32768, high = count / 32768;
    const unsigned char head[4] = {
        static_cast<unsigned char>(low & 0xff), static_cast<unsigned char>(low >> 8),
        static_cast<unsigned char>(high & 0xff), static_cast<unsigned char>((high >> 8) & 0xff)};
    // The count first: stopped before the cut, the file still lists only whole entries.
    ok = ok && pwrite(fd, head, sizeof head, 16) == static_cast<ssize_t>(sizeof head);
    ok = ok && ftruncate(fd, kHeadBytes + static_cast<off_t>(kIndexEntryBytes) * count) == 0;
    ok = ok && fsync(fd) == 0;
    close(fd);
    return ok;
}

std::optional<int32_t> ReadIndexCount(const fs::path& path, const char* tag) {
    const IndexFileRead read = ReadIndexFile(path, tag);
    if (read.kind == IndexFileRead::Kind::Missing) return 0;
    if (read.kind != IndexFileRead::Kind::Read) return std::nullopt;
    return static_cast<int32_t>(read.entries.size());
}

namespace {

// Opens an index file to write it: only a regular file, and a new one when `create` (emptied
// when it was there). A link is never followed and a pipe or a socket never waited on, so
// nothing put at the index's name takes the entries elsewhere or holds up the week.
std::FILE* OpenIndexForWriting(const fs::path& path, bool create) {
    const int fd =
        open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (create ? O_CREAT : 0), 0666);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (create && ftruncate(fd, 0) != 0)) {
        close(fd);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = fdopen(fd, "r+b");
    if (f == nullptr) close(fd);
    return f;
}

// Where the next entry of an open index file goes: after its whole entries. A file whose count
// matches its size is taken at its word; any other is read through. Nullopt when the file is
// not an index with this tag.
std::optional<int32_t> NextIndexEntry(std::FILE* f, const fs::path& path, const char* tag) {
    struct stat st {};
    if (fstat(fileno(f), &st) != 0) return std::nullopt;
    std::array<uint8_t, 20> head{};
    if (std::fread(head.data(), 1, head.size(), f) == head.size() &&
        std::equal(tag, tag + 16, head.begin())) {
        const int32_t stated = GetPackedLong(head.data() + 16);
        // The last entry whole too: blank rows counted at the end would come before the new one.
        std::array<char, 8> last{};
        if (stated == 0 && st.st_size == 20) return 0;
        if (stated > 0 && st.st_size == 20 + static_cast<off_t>(kIndexEntryBytes) * stated &&
            std::fseek(f, 20L + static_cast<long>(kIndexEntryBytes) * (stated - 1), SEEK_SET) == 0 &&
            std::fread(last.data(), 1, last.size(), f) == last.size() &&
            std::any_of(last.begin(), last.end(), [](char c) { return c != '\0'; }))
            return stated;
    }
    const IndexFileRead read = ReadIndexFile(path, tag);
    if (read.kind != IndexFileRead::Kind::Read) return std::nullopt;
    return static_cast<int32_t>(read.entries.size());
}

}  // namespace

IndexAppend AppendIndexEntry(const fs::path& path, const char* tag, int32_t count, int32_t file_number,
                             std::string_view description, CheckedOutput& output) {
    auto put_word = [&output](int32_t value, std::FILE* f) {
        int low = 0, high = 0;
        Split16(value, low, high);
        return output.PutCharChecked(low, f) && output.PutCharChecked(high, f);
    };
    if (count <= 0) {
        std::FILE* f = OpenIndexForWriting(path, true);
        if (f == nullptr) return IndexAppend::CannotCreate;
        bool ok = true;
        for (int i = 0; i < 16 && ok; ++i) ok = output.PutCharChecked(static_cast<unsigned char>(tag[i]), f);
        ok = ok && put_word(0, f) && put_word(0, f) && output.FlushChecked(f);
        std::fclose(f);
        if (!ok) return IndexAppend::WriteFailed;
    }
    std::FILE* f = OpenIndexForWriting(path, false);
    if (f == nullptr) return IndexAppend::CannotOpen;
    const std::optional<int32_t> next = NextIndexEntry(f, path, tag);
    if (!next) {
        std::fclose(f);
        return IndexAppend::CannotOpen;
    }
    count = *next;
    char number[16];
    std::snprintf(number, sizeof number, "%08d", static_cast<int>(file_number % 100000000));
    std::array<char, 36> text{};
    std::copy_n(description.begin(), std::min(description.size(), text.size()), text.begin());
    bool ok = std::fseek(f, 20L + static_cast<long>(kIndexEntryBytes) * count, SEEK_SET) == 0;
    for (int i = 0; i < 8 && ok; ++i) ok = output.PutCharChecked(static_cast<unsigned char>(number[i]), f);
    for (std::size_t i = 0; i < text.size() && ok; ++i)
        ok = output.PutCharChecked(static_cast<unsigned char>(text[i]), f);
    ok = ok && output.FlushChecked(f);
    // Only a complete entry is counted.
    int32_t low = 0, high = 0;
    SplitPackedLong(count + 1, low, high);
    ok = ok && std::fseek(f, 16L, SEEK_SET) == 0 && put_word(low, f) && put_word(high, f) &&
         output.FlushChecked(f);
    // Whatever lay past the entries goes: the file is its head and its whole entries.
    ok = ok && ftruncate(fileno(f), 20 + static_cast<off_t>(kIndexEntryBytes) * (count + 1)) == 0;
    std::fclose(f);
    return ok ? IndexAppend::Appended : IndexAppend::WriteFailed;
}

std::optional<std::vector<IndexEntry>> ReadIndexEntries(const fs::path& path, const char* tag) {
    IndexFileRead read = ReadIndexFile(path, tag);
    // A count past the whole entries is a damaged list, not a shorter one (a load mends it).
    if (read.kind != IndexFileRead::Kind::Read || read.count < 0 || read.lost_entries()) return std::nullopt;
    read.entries.resize(static_cast<std::size_t>(read.count));
    return std::move(read.entries);
}

namespace {

// Each kind of text file with the index files that list it.
struct TextFileKind {
    const char* index_extension;
    const char* tag;
    const char* extension;
    std::set<std::string> ListedGameFiles::*listed;
};
constexpr std::array<TextFileKind, 2> kTextFileKinds = {{
    {".flo", kGameLogIndexTag, kGameLogExtension, &ListedGameFiles::game_logs},
    {".fbo", kBoxScoreIndexTag, kBoxScoreExtension, &ListedGameFiles::box_scores},
}};

// Whether `name` is eight digits and then `extension`, and nothing else.
bool NamedByNumber(const std::string& name, std::string_view extension) {
    return name.size() == 8 + extension.size() && name.compare(8, std::string::npos, extension) == 0 &&
           AllDigits(name.substr(0, 8));
}

// Removes the text file numbered `number` unless it is listed: only a regular file by that name.
bool RemoveUnlisted(const fs::path& universe, const TextFileKind& kind, const std::string& number,
                    const ListedGameFiles& listed) {
    if (number.size() != 8 || !AllDigits(number) || (listed.*kind.listed).count(number) != 0) return false;
    const fs::path path = universe / (number + kind.extension);
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(path.c_str()) == 0;
}

}  // namespace

std::optional<ListedGameFiles> ReadListedGameFiles(const fs::path& universe) {
    std::error_code ec;
    if (!fs::is_directory(universe, ec)) return std::nullopt;
    return ReadListedGameFiles(universe, FolderNames(universe));
}

std::optional<ListedGameFiles> ReadListedGameFiles(const fs::path& universe,
                                                   const std::vector<std::string>& names) {
    ListedGameFiles listed;
    for (const std::string& name : names) {
        for (const TextFileKind& kind : kTextFileKinds) {
            if (!NamedByNumber(name, kind.index_extension)) continue;
            const IndexFileRead read = ReadIndexFile(universe / name, kind.tag);
            if (read.kind == IndexFileRead::Kind::Missing) continue;  // removed since it was seen
            if (read.kind != IndexFileRead::Kind::Read || read.lost_entries()) return std::nullopt;
            for (const IndexEntry& entry : read.entries) (listed.*kind.listed).insert(entry.number);
        }
    }
    return listed;
}

int RemoveUnlistedGameFiles(const fs::path& universe) {
    std::error_code ec;
    if (!fs::is_directory(universe, ec)) return 0;
    return RemoveUnlistedGameFiles(universe, FolderNames(universe));
}

int RemoveUnlistedGameFiles(const fs::path& universe, const std::vector<std::string>& names) {
    const auto listed = ReadListedGameFiles(universe, names);
    if (!listed) return 0;
    int removed = 0;
    for (const std::string& name : names)
        for (const TextFileKind& kind : kTextFileKinds)
            if (NamedByNumber(name, kind.extension) &&
                RemoveUnlisted(universe, kind, name.substr(0, 8), *listed))
                ++removed;
    return removed;
}

int RemoveUnlistedGameFiles(const fs::path& universe, const char* tag,
                            const std::vector<IndexEntry>& entries) {
    const auto kind = std::find_if(kTextFileKinds.begin(), kTextFileKinds.end(),
                                   [tag](const TextFileKind& k) { return std::strcmp(k.tag, tag) == 0; });
    if (entries.empty() || kind == kTextFileKinds.end()) return 0;
    const auto listed = ReadListedGameFiles(universe);
    if (!listed) return 0;
    int removed = 0;
    for (const IndexEntry& entry : entries)
        if (RemoveUnlisted(universe, *kind, entry.number, *listed)) ++removed;
    return removed;
}

}  // namespace elm
