// A short, whole-character prefix of a text from outside, for a log line or a report: an answer or
// a message can be of any size, and a line holding all of it floods the log and every report.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class LogExcerpt {
public:
    // At most `maxBytes` of the text, cut where no character is split, with " ... (N bytes)" after
    // a cut so the line still says how long the text was.
    static std::string Of(std::string_view text, size_t maxBytes = 256);
};

} // namespace game
