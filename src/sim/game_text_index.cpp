/*
 * Loads a saved game's box-score or game-log index, reads the text file an entry names with its
 * line ends made plain, and computes the viewer's tab stops. One private per-kind table supplies
 * the index tag, the two error messages and the file extension, so the box-score and game-log
 * paths share all the loading code.
 */
#include "sim/game_text_index.h"

#include "platform/file_read.h"

namespace elm {

namespace {

// Per-kind constants: the tag ReadIndexEntries checks, the messages for a missing or damaged
// index, and the text file extension.
struct KindTexts {
    const char* tag;
    const char* missing;
    const char* corrupted;
    const char* extension;
};

const KindTexts& TextsOf(GameTextKind kind) {
    static constexpr KindTexts kBox{kBoxScoreIndexTag,
                                    "Unable to load box score manager data file. Saved game is missing.",
                                    kBoxScoreIndexCorrupted, ".fbx"};
    static constexpr KindTexts kLog{kGameLogIndexTag,
                                    "Unable to load game log manager data file. Saved game is missing.",
                                    kGameLogIndexCorrupted, ".flg"};
    // Any kind other than BoxScore gets the game-log texts.
    return kind == GameTextKind::BoxScore ? kBox : kLog;
}

}  // namespace

GameTextIndex LoadGameTextIndex(GameTextKind kind, const std::filesystem::path& index_path) {
    const KindTexts& texts = TextsOf(kind);
    GameTextIndex result;
    result.caption = kGameLoadErrorCaption;
    std::error_code ec;
    // The error_code overload does not throw, so a directory, an unreadable path or a failed check
    // all take the missing message.
    if (!std::filesystem::is_regular_file(index_path, ec)) {
        result.message = texts.missing;
        return result;
    }
    // An empty optional from the index reader means a damaged file; the caption is set on every
    // path.
    auto entries = ReadIndexEntries(index_path, texts.tag);
    if (!entries) {
        result.message = texts.corrupted;
        return result;
    }
    result.ok = true;
    result.entries = std::move(*entries);
    return result;
}

std::filesystem::path GameTextPath(GameTextKind kind, const std::filesystem::path& folder,
                                   const std::string& number) {
    return folder / (number + TextsOf(kind).extension);
}

std::optional<std::string> ReadGameText(const std::filesystem::path& path) {
    const FileContents contents = ReadWholeFile(path);
    if (!contents.ok()) return std::nullopt;
    const std::string text(contents.bytes.begin(), contents.bytes.end());
    // The texts carry CR LF (and older files CR CR LF); a lone CR is a line end too.
    std::string plain;
    plain.reserve(text.size());
    // Each run of CRs followed by LF becomes that LF; a run not followed by LF becomes one '\n'.
    // For "a\r\r\nb", i stops at the second CR and the LF is copied, giving "a\nb".
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r') {
            plain += c;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < text.size() && text[j + 1] == '\r') ++j;
        if (j + 1 < text.size() && text[j + 1] == '\n') {
            i = j;  // the LF that follows ends the line
        } else {
            plain += '\n';
            i = j;
        }
    }
    return plain;
}

std::optional<std::vector<std::string>> ReadGameTextLines(const std::filesystem::path& path) {
    auto text = ReadGameText(path);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A trailing '\n' adds no empty last line, and empty text gives an empty vector.
    while (start < text->size()) {
        const std::size_t end = text->find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text->substr(start));
            break;
        }
        lines.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<int> GameTextTabStops(int box_width_dialog_units, int base_unit) {
    const int quarter = base_unit / 4;
    // With 1080 and 8: 1080/15 = 72, 8/4 = 2, so a = 36 and the stops run 108..504; a base unit
    // under 4 gives all zeros.
    const int a = quarter > 0 ? (box_width_dialog_units / 15) / quarter : 0;
    std::vector<int> stops;
    for (int k = 3; k <= 14; ++k) stops.push_back(k * a);
    return stops;
}

std::vector<double> GameTextTabPixels(int font_base) {
    std::vector<double> pixels;
    for (const int stop : GameTextTabStops(kGameTextTabSpanUnits, kStandardDialogBaseUnit))
        pixels.push_back(stop * font_base / 4.0);
    return pixels;
}

}  // namespace elm
