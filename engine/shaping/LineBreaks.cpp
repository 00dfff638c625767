#include "engine/shaping/LineBreaks.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// One iterator per thread: making one loads the rules and dictionaries, and an iterator is not
// safe to share between threads.
icu::BreakIterator* Iterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            Log::Error(std::string("The line break rules cannot be loaded: ") + u_errorName(status));
            made.reset();
        }
        return made;
    }();
    return iterator.get();
}

// Where the rules of the scripts around a boundary decide; elsewhere only spaces break.
bool RulesDecide(char32_t before, char32_t after) {
    return LineBreaks::IsCjk(before) || LineBreaks::IsCjk(after) || LineBreaks::IsComplexContext(before) ||
           LineBreaks::IsComplexContext(after);
}

} // namespace

bool LineBreaks::IsComplexContext(char32_t c) {
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK) == U_LB_COMPLEX_CONTEXT;
}

std::vector<bool> LineBreaks::Opportunities(std::u32string_view text) {
    std::vector<bool> breaks(text.size(), false);
    for (size_t i = 1; i < text.size(); ++i)
        breaks[i] = IsSpace(text[i - 1]) && !IsSpace(text[i]);
    icu::BreakIterator* it = Iterator();
    if (it == nullptr || text.size() < 2) return breaks;
    // The text in UTF-16, with the character each code unit belongs to.
    icu::UnicodeString units;
    std::vector<size_t> charOf;
    charOf.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        const int32_t before = units.length();
        units.append(static_cast<UChar32>(text[i]));
        for (int32_t k = before; k < units.length(); ++k)
            charOf.push_back(i);
    }
    charOf.push_back(text.size());
    it->setText(units);
    for (int32_t at = it->next(); at != icu::BreakIterator::DONE; at = it->next()) {
        const size_t i = charOf[static_cast<size_t>(at)];
        if (i == 0 || i >= text.size() || IsSpace(text[i])) continue;
        if (RulesDecide(text[i - 1], text[i])) breaks[i] = true;
    }
    return breaks;
}

} // namespace engine
