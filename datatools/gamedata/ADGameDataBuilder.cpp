/*
 * Builds every game data file into one map from relative path to bytes, then writes that map out.
 * Make first copies the source folder, turning text files from UTF-8 into Windows-1252. It then
 * adds the palette and all generated pictures, fonts, tool shapes, sounds and level plans, all
 * drawn with that one palette. Build writes the map into a freshly emptied folder and, when given
 * an archive path, also packs it into that archive.
 */
#include "ADGameDataBuilder.h"

#include "ADArtwork.h"
#include "ADBookArtwork.h"
#include "ADCalculatorArt.h"
#include "ADGamePalette.h"
#include "ADGlyphSheet.h"
#include "ADLevelArtwork.h"
#include "ADLevelPlans.h"
#include "ADLevelSounds.h"
#include "ADLevelThemes.h"
#include "ADMapArtwork.h"
#include "ADQuizArtwork.h"
#include "ADScreenSounds.h"
#include "ADSpreadsheetArt.h"
#include "ADTestSound.h"
#include "ADToolShapes.h"
#include "ADTreasureArtwork.h"
#include "ADWorldArtwork.h"
#include "ADWorldSounds.h"
#include "ADZipPacker.h"
#include "Encoding.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

// Extensions are lowercased before lookup, so ".TXT" and ".Ini" count as text too.
const std::set<std::string> kTextExtensions = {".txt", ".ini", ".inf"};

bool ReadWhole(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    // Reads the whole stream. Reaching the end is expected, so only bad() counts as a failure.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteWhole(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Succeeds only if the stream is still good after both the open and the write.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

} // namespace

ADGameDataBuilder::ADGameDataBuilder(std::string source) : sourceDir(std::move(source)) {}

bool ADGameDataBuilder::ConvertText(const std::string& utf8, std::string& cp1252, std::string& error) {
    std::string text = utf8;
    // Drops the three-byte prefix if the text starts with it, so it never reaches the converted
    // text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.erase(0, 3);
    }
    cp1252 = Utf8ToCp1252(text);
    // If converting back gives the original text, every character was stored, and the file is
    // accepted.
    if (Cp1252ToUtf8(cp1252) == text) {
        return true;
    }
    // Name the first line that does not survive the round trip.
    size_t start = 0;
    int line = 1;
    // Uses <= so a last line with no newline is still checked. The loop ends once start passes the
    // size. If every line survives on its own, the error given is "not valid UTF-8".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string piece = text.substr(start, end - start);
        if (Cp1252ToUtf8(Utf8ToCp1252(piece)) != piece) {
            error = "line " + std::to_string(line) + " holds a character Windows-1252 cannot store";
            return false;
        }
        start = end + 1;
        ++line;
    }
    error = "not valid UTF-8";
    return false;
}

bool ADGameDataBuilder::CollectSources(ADGameFiles& files, std::string& error) const {
    std::error_code ec;
    // Passing an error code turns a missing or unreadable folder into a message instead of an
    // exception.
    if (!fs::is_directory(sourceDir, ec)) {
        error = "no source folder " + sourceDir;
        return false;
    }
    // Advancing with increment(ec) stops the loop on a listing error, which is then reported after
    // the loop.
    for (auto it = fs::recursive_directory_iterator(sourceDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) {
            continue;
        }
        const fs::path& path = it->path();
        // The key is the path relative to the source folder, with '/' separators on every
        // platform.
        const std::string name = fs::relative(path, sourceDir).generic_string();
        std::string bytes;
        if (!ReadWhole(path, bytes)) {
            error = "cannot read " + path.string();
            return false;
        }
        if (kTextExtensions.count(LowerAscii(path.extension().string())) != 0) {
            std::string converted;
            std::string why;
            if (!ConvertText(bytes, converted, why)) {
                error = path.string() + ": " + why;
                return false;
            }
            bytes = std::move(converted);
        }
        // Files that are not text are stored byte for byte.
        files[name] = std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    if (ec) {
        error = "cannot list " + sourceDir + ": " + ec.message();
        return false;
    }
    return true;
}

bool ADGameDataBuilder::Make(ADGameFiles& files, std::string& error) const {
    // Starts from an empty map so nothing from an earlier run stays in it.
    files.clear();
    if (!CollectSources(files, error)) {
        return false;
    }
    // One palette is shared by every picture below and is itself saved as Palettes/game.pal.
    const ADGamePalette palette;
    files["Palettes/game.pal"] = palette.RiffPal();
    // || stops at the first step that fails, leaving that step's message in error.
    if (!ADArtwork::DrawAll(palette, files, error) || !ADGlyphSheet::MakeGameFont(palette, files, error) ||
        !ADLevelArtwork::DrawAll(palette, files, error) || !ADLevelThemes::DrawAll(palette, files, error) ||
        !ADWorldArtwork::DrawAll(palette, files, error)) {
        return false;
    }
    if (!ADQuizArtwork::DrawAll(palette, files, error)) {
        return false;
    }
    // These steps report no error and are called only for the files they add.
    ADMapArtwork::DrawAll(palette, files);
    ADBookArtwork::DrawAll(palette, files);
    ADTreasureArtwork::DrawAll(palette, files);
    if (!ADCalculatorArt::DrawAll(palette, files, error) ||
        !ADSpreadsheetArt::DrawAll(palette, files, error)) {
        return false;
    }
    if (!ADToolShapes::WriteAll(files, error)) {
        return false;
    }
    files["Testsound.wav"] = ADTestSound::Wave();
    ADLevelSounds::MakeAll(files);
    ADWorldSounds::MakeAll(files);
    ADLevelPlans::WriteAll(files);
    ADScreenSounds::MakeAll(files);
    return true;
}

bool ADGameDataBuilder::Build(const std::string& dataDir, const std::string& archivePath,
                              std::string& error) const {
    ADGameFiles files;
    if (!Make(files, error)) {
        return false;
    }
    std::error_code ec;
    // The folder holds exactly this build's files: nothing left over from an earlier one.
    fs::remove_all(dataDir, ec);
    for (const auto& [name, bytes] : files) {
        const fs::path path = fs::path(dataDir) / fs::path(name);
        fs::create_directories(path.parent_path(), ec);
        // ec holds the result of create_directories, so a folder that could not be made fails
        // before any write.
        if (ec || !WriteWhole(path, bytes)) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    // An empty archive path means only the folder is written.
    return archivePath.empty() || ADZipPacker::Pack(files, archivePath, error);
}
