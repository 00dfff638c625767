/*
 * Reads, writes, moves, copies and deletes files on disk, and reads text assets through the
 * engine's Resources. The disk readers share ReadAll and the writers share WriteAll, which
 * replaces a file whole. WriteText puts a UTF-8 byte order mark before the text, and ReadText and
 * ReadTextAllLine take it off again. MoveFile hands over to ReplaceFile when the target already
 * exists, with a backup under the persistent data path. A missing source is logged and gives an
 * empty, null or false result where the function returns one.
 */
#include "game/framework/util/FileUtil.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/system/AtomicFile.h"
#include "engine/text/TextEncoding.h"
#include "game/framework/log/LogUtil.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// The UTF-8 byte order mark. Files are read in binary, which keeps it, so text readers must remove
// it or it would stand before the first character.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Lets a path with Windows separators work on systems where a backslash is an ordinary character
// in a name.
std::string Slashed(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

void NotExist(std::string_view path) {
    LogUtil::LogError("The path of file isn't exist: " + std::string(path) + ".", LogModule::UtilModule);
}

// Null means that the file could not be opened; an empty file gives an empty string. Binary mode
// keeps line ends as stored, which ReadFile needs for exact bytes.
std::optional<std::string> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whole or not at all: a crash during the write leaves the old content.
bool WriteAll(const fs::path& path, std::string_view prefix, std::string_view content) {
    // Prefix and content are joined first because WriteWhole takes all the bytes in one call; two
    // writes could leave the prefix alone in the file.
    std::string bytes;
    bytes.reserve(prefix.size() + content.size());
    bytes.append(prefix).append(content);
    return engine::AtomicFile::WriteWhole(path.string(), bytes);
}

// The encoding's name is matched without regard to case. An unknown name, or UTF-16 with an odd
// number of bytes, gives null.
std::optional<std::string> DecodeAs(const engine::Bytes& bytes, std::string_view encoding) {
    std::string name(encoding);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "utf-8" || name == "utf8") return engine::TextEncoding::DecodeUtf8(bytes);
    if ((name == "utf-16" || name == "unicode") && bytes.size() % 2 == 0) {
        // The low byte comes first: 41 00 becomes 0x0041, the letter A. The even size tested above
        // keeps index 2 * i + 1 inside the array.
        std::u16string units(bytes.size() / 2, u'\0');
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(bytes[2 * i] | (static_cast<char16_t>(bytes[2 * i + 1]) << 8));
        return engine::TextEncoding::Utf16ToUtf8(units);
    }
    return std::nullopt;
}

// Copies the files of one level before going down into its folders; other kinds of entry are
// passed over. Without overrideFiles, a file already in the target makes copy_file throw, which
// ends the whole copy and leaves in place what was copied so far.
bool CopyTree(const fs::path& source, const fs::path& target, bool overrideFiles) {
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), target / entry.path().filename(),
                          overrideFiles ? fs::copy_options::overwrite_existing : fs::copy_options::none);
        }
    }
    bool all = true;
    for (const auto& entry : fs::directory_iterator(source)) {
        // The call stands left of &&, so a false from one folder would not keep the next from
        // being copied.
        if (entry.is_directory())
            all = CopyTree(entry.path(), target / entry.path().filename(), overrideFiles) && all;
    }
    return all;
}

} // namespace

// Null tells a missing asset from an empty one, which ReadTextFromResources can't do with its
// plain string.
std::optional<std::string> FileUtil::LoadText(std::string_view path) {
    const auto* asset = engine::Resources::Load<engine::TextAsset>(path);
    if (asset == nullptr) {
        LogUtil::LogError("The path of file isn't exist: Resources/" + std::string(path) + ".",
                          LogModule::UtilModule);
        return std::nullopt;
    }
    return asset->text();
}

// Decodes the asset's raw bytes by the named encoding. A missing asset and a failed decoding both
// give an empty string and differ only in the log line.
std::string FileUtil::ReadTextFromResources(std::string_view path, std::string_view encoding) {
    const auto* asset = engine::Resources::Load<engine::TextAsset>(path);
    if (asset == nullptr) {
        LogUtil::LogError("[fio]:ReadTextFromResources: " + std::string(path) + " not exist.",
                          LogModule::UtilModule);
        return {};
    }
    auto text = DecodeAs(asset->bytes(), encoding);
    if (!text) {
        LogUtil::LogError("[fio]:ReadTextFromResources: " + std::string(path) + " not exist. encoding error.",
                          LogModule::UtilModule);
        return {};
    }
    return *text;
}

std::string FileUtil::ReadText(std::string_view path) {
    auto text = ReadAll(fs::path(path));
    if (!text) {
        NotExist(path);
        return {};
    }
    if (text->starts_with(kBom)) text->erase(0, kBom.size());
    return *text;
}

std::optional<std::vector<std::string>> FileUtil::ReadTextAllLine(std::string_view path) {
    auto text = ReadAll(fs::path(path));
    if (!text) {
        NotExist(path);
        return std::nullopt;
    }
    if (text->starts_with(kBom)) text->erase(0, kBom.size());
    std::vector<std::string> lines;
    size_t start = 0;
    // Ends a line at \n, \r or the pair \r\n. "a\r\n\nb" gives "a", an empty line and "b": the
    // pair is skipped as one end, and the next \n closes an empty line. A line end at the very end
    // adds no further line, because start has then reached the size.
    while (start < text->size()) {
        const size_t end = text->find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text->substr(start));
            break;
        }
        lines.push_back(text->substr(start, end - start));
        start = end + ((*text)[end] == '\r' && end + 1 < text->size() && (*text)[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::vector<uint8_t> FileUtil::ReadFile(std::string_view path) {
    const fs::path file(path);
    std::error_code ec;
    // A missing parent folder is created although the read still fails, so a later write to this
    // path can find its folder. A bare file name has no parent and skips this step.
    if (file.has_parent_path() && !fs::exists(file.parent_path(), ec)) {
        fs::create_directories(file.parent_path(), ec);
        NotExist(path);
        return {};
    }
    const auto bytes = ReadAll(file);
    if (!bytes) {
        NotExist(path);
        return {};
    }
    return {bytes->begin(), bytes->end()};
}

// The mark is written even for an empty text, so that file holds three bytes. ReadFile returns the
// mark with the content.
bool FileUtil::WriteText(std::string_view path, std::string_view text) {
    return WriteAll(fs::path(path), kBom, text);
}

bool FileUtil::WriteTextAllLine(std::string_view path, const std::vector<std::string>& lines) {
    std::string text;
    // The last line gets its \n too, which keeps empty lines at the end: "a" and "" are written as
    // "a\n\n", and ReadTextAllLine reads two lines back.
    for (const auto& line : lines)
        text += line + "\n";
    return WriteAll(fs::path(path), {}, text);
}

bool FileUtil::WriteFile(std::string_view path, const std::vector<uint8_t>& bytes) {
    return WriteAll(fs::path(path), {},
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool FileUtil::MoveFile(std::string_view source, std::string_view target) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(source), ec)) {
        LogUtil::LogError("The file you want to move is not exist. path: " + std::string(source) + ".",
                          LogModule::UtilModule);
        return false;
    }
    // With no target in the way a rename is enough. It doesn't copy, so a move to another file
    // system gives false.
    if (!fs::exists(fs::path(target), ec)) {
        fs::rename(fs::path(source), fs::path(target), ec);
        return !ec;
    }
    // The backup takes the target's file name without its folder, so a later replacement of a file
    // with the same name overwrites it.
    const fs::path temp = fs::path(engine::Application::persistentDataPath()) / "Temp";
    fs::create_directories(temp, ec);
    return ReplaceFile(source, target, (temp / fs::path(target).filename()).string());
}

bool FileUtil::ReplaceFile(std::string_view source, std::string_view target, std::string_view backup) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(source), ec)) {
        LogUtil::LogError("The file you want to exchange is not exist. path: " + std::string(source) + ".",
                          LogModule::UtilModule);
        return false;
    }
    // Makes an empty target when there is none, so that the backup step has a file to copy.
    if (!fs::exists(fs::path(target), ec) && !WriteAll(fs::path(target), {}, {})) return false;
    // The backup must succeed before the rename, which replaces the target's content. On failure
    // the source and the target are both still in place.
    fs::copy_file(fs::path(target), fs::path(backup), fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    fs::rename(fs::path(source), fs::path(target), ec);
    return !ec;
}

bool FileUtil::CopyDirectory(std::string_view source, std::string_view target, bool overrideFiles) {
    std::string from(source), to(target);
    if (!from.empty() && from.back() != '/') from += '/';
    if (!to.empty() && to.back() != '/') to += '/';
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        LogUtil::LogError("The directory you want to move is not exist. path: " + from + ".",
                          LogModule::UtilModule);
        return false;
    }
    // CopyTree uses the throwing forms of the filesystem calls, so this one handler covers every
    // level of the recursion.
    try {
        return CopyTree(from, to, overrideFiles);
    } catch (const std::exception& e) {
        LogUtil::LogError("Move directory failed, source path: " + from + "; target path: " + to +
                              "; error: " + e.what() + ".",
                          LogModule::UtilModule);
        return false;
    }
}

void FileUtil::DeleteDirectory(std::string_view directory) {
    std::error_code ec;
    if (!fs::is_directory(fs::path(directory), ec)) {
        LogUtil::LogWarning("The directory you want to delete is not exist. path: " + std::string(directory) +
                                ".",
                            LogModule::FileUtil);
        return;
    }
    fs::remove_all(fs::path(directory), ec);
}

void FileUtil::DeleteAllFileInDirectory(std::string_view directory) {
    const std::string dir = Slashed(directory);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        LogUtil::LogWarning("The directory you want to delete is not exist. path: " + dir + ".",
                            LogModule::FileUtil);
        return;
    }
    // Subfolders go as well as files, each with all it holds, while the directory itself stays.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        fs::remove_all(entry.path(), ec);
}

void FileUtil::DeleteFile(std::string_view path) {
    const std::string file = Slashed(path);
    std::error_code ec;
    // Folders are turned away here; fs::remove would delete an empty one.
    if (!fs::is_regular_file(file, ec)) {
        LogUtil::LogWarning("The file you want to delete is not exist. path: " + file + ".",
                            LogModule::FileUtil);
        return;
    }
    fs::remove(file, ec);
}

} // namespace game
