// Text helpers every module may use: byte counts as short size texts, texts split into typed lists,
// camel case and underline case, random texts, line breaks and tabs removed, palindromes, joining.
// Texts count and compare UTF-16 code units, as the game does everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace game {

class StringUtil {
public:
    static constexpr std::array<const char*, 9> SizeSuffixes = {"Bytes", "KB", "MB", "GB", "TB",
                                                                "PB",    "EB", "ZB", "YB"};
    static constexpr std::string_view CHAR_POOL_S = "1029384756abcdefghijklmnopqrstuvwxyzQWERTYUIOPASDFGHJKLZXCVBNM";

    // "<value>  <unit>": the value divided by 1024 while it is above 102400.
    static std::string ConvertToSizeStr(int64_t InSize);
    // Every piece that parses, in order; each one that does not is an error line.
    static std::vector<int32_t> SplitStringToIntList(std::string_view InStr, char InSplit);
    static std::vector<float> SplitStringToFloatList(std::string_view InStr, char InSplit);
    static std::vector<bool> SplitStringToBoolList(std::string_view InStr, char InSplit);
    // Every piece, empty ones included.
    static std::vector<std::string> SplitStringToStringList(std::string_view InStr, char InSplit);
    // Pieces of exactly two integers; any other piece is an error line.
    static std::vector<glm::ivec2> SplitStringToVec2Int(std::string_view InStr, char InSplit, char InValueSplit);
    // HelloWorld -> hello_world; a run of capitals is lowered without separators inside it.
    static std::string ConvertCamelStringToUnderLineString(std::string_view InCamelString, char InSplit);
    // hello_world -> helloWorld.
    static std::string ConvertUnderLineStringToCamelString(std::string_view InStr, char InSplit);
    // Characters drawn from CHAR_POOL_S with the shared generator; 0 or less gives "".
    static std::string GetRandString(int32_t length);
    // Without tabs, line feeds and carriage returns; spaces stay.
    static std::string RemoveSpace(std::string_view InStr);
    static bool IsPalindromeString(std::string_view InStr);
    template <class T> static std::string JoinToString(const std::vector<T>& InDatas, std::string_view InSplit) {
        std::ostringstream out;
        for (size_t i = 0; i < InDatas.size(); ++i) {
            if (i > 0) out << InSplit;
            out << InDatas[i];
        }
        return out.str();
    }
};

} // namespace game
