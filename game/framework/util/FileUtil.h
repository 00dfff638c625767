// Reading, writing, moving, copying and deleting files and folders, and reading text assets of
// the built-in resources. Reads never fail across the module: they log and give an empty result.
// Writes, moves and replaces report a file-system failure as false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FileUtil {
public:
    // The text asset at a path of the built-in resources; empty when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
    // The asset's bytes decoded with the encoding ("utf-8", or "utf-16" for little-endian UTF-16).
    static std::string ReadTextFromResources(std::string_view path, std::string_view encoding = "utf-8");
    // The whole file as text, a leading byte-order mark dropped.
    static std::string ReadText(std::string_view path);
    static std::optional<std::vector<std::string>> ReadTextAllLine(std::string_view path);
    // Creates the file's folder when it is missing.
    static std::vector<uint8_t> ReadFile(std::string_view path);

    // UTF-8 with a byte-order mark.
    static bool WriteText(std::string_view path, std::string_view text);
    // Each line and a line end, UTF-8 without byte-order mark.
    static bool WriteTextAllLine(std::string_view path, const std::vector<std::string>& lines);
    static bool WriteFile(std::string_view path, const std::vector<uint8_t>& bytes);
    // Onto an existing target, the target's former content goes to the persistent data folder's
    // Temp folder under the target's file name.
    static bool MoveFile(std::string_view source, std::string_view target);
    static bool ReplaceFile(std::string_view source, std::string_view target, std::string_view backup);
    // True when everything was copied; an existing file is replaced only with overrideFiles.
    static bool CopyDirectory(std::string_view source, std::string_view target, bool overrideFiles);
    static void DeleteDirectory(std::string_view directory);
    static void DeleteAllFileInDirectory(std::string_view directory);
    static void DeleteFile(std::string_view path);
};

} // namespace game
