/*
 * Turns tagged text into positioned, coloured pixels. Parse strips the tags and yields one Char
 * per remaining code point; lines, runs and character boxes all refer to that array by index.
 * LayOut wraps the characters through Wrap and derives one line height for the whole text, while
 * Shaper splits a range into uniform runs and measures them with SDL_ttf. Measure stops there;
 * Render also picks a font size, splits the lines into runs again, orders them visually and
 * composites them. Both steps must use the same pixel size, or the line widths would not match the
 * drawn runs.
 */
#include "engine/shaping/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "engine/shaping/CodePoints.h"
#include "engine/shaping/FontCache.h"
#include "engine/shaping/LineBreaks.h"

namespace engine {
namespace {

// One code point of the text after the tags are gone, with the formatting in force where it stood.
struct Char {
    char32_t cp;
    Color color;
    int32_t style;     // TTF_STYLE_*
    int32_t link = -1; // index of its link id, -1 outside links
};

// The id of a link tag's body ("link=\"id\"" or "link=id"); false for any other tag.
bool LinkId(const std::string& tag, std::string& id) {
    if (tag.rfind("link=", 0) != 0) return false;
    id = tag.substr(5);
    // Quotes are dropped only as a matching pair, so "a' keeps both marks. The size check keeps a
    // lone quote from counting as both its own opening and closing mark.
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
        id = id.substr(1, id.size() - 2);
    return true;
}

// Neutral characters have no direction of their own; Shaper::Runs gives them one from their
// surroundings.
enum class Dir { Neutral, Ltr, Rtl };

std::u32string DecodeUtf8(std::string_view s) {
    return CodePoints::FromUtf8(s);
}
void AppendUtf8(std::string& out, char32_t cp) {
    CodePoints::Append(out, cp);
}

bool IsRtl(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}
bool IsCjk(char32_t c) {
    return LineBreaks::IsCjk(c);
}
bool IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}
bool IsSpace(char32_t c) {
    return LineBreaks::IsSpace(c);
}
// Beyond ASCII this is a coarse test: code points from 0xC0 up count as letters, except for the
// blocks 0x2000-0x2BFF and 0x3000-0x303F. Digits below 0x80 are not letters, so DirectionOf has to
// test them separately.
bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return c >= 0xC0 && !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F);
}
Dir DirectionOf(char32_t c) {
    // Numbers read left to right inside right-to-left text too.
    if (c >= '0' && c <= '9') return Dir::Ltr;
    // The two Arabic digit ranges lie inside the right-to-left block, so they are picked out here
    // and read left to right like ASCII digits.
    if (IsRtl(c)) return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9) ? Dir::Ltr : Dir::Rtl;
    return IsLetter(c) ? Dir::Ltr : Dir::Neutral;
}

// The order of the tests matters. Hebrew lies inside IsRtl, and Hiragana, Katakana and Hangul
// syllables lie inside IsCjk, so the narrow ranges must come before the wide ones or they would be
// tagged "Arab" or "Hani".
const char* ScriptOf(char32_t c) {
    if (c >= 0x0590 && c <= 0x05FF) return "Hebr";
    if (IsRtl(c)) return "Arab";
    if (IsThai(c)) return "Thai";
    if (c >= 0x0900 && c <= 0x097F) return "Deva";
    if (c >= 0x0370 && c <= 0x03FF) return "Grek";
    if (c >= 0x0400 && c <= 0x04FF) return "Cyrl";
    if (c >= 0x3040 && c <= 0x309F) return "Hira";
    if (c >= 0x30A0 && c <= 0x30FF) return "Kana";
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF)) return "Hang";
    if (IsCjk(c)) return "Hani";
    return "Latn";
}

// Accepts 6 or 8 hex digits after an optional '#'; without the last pair alpha is 255. "#ff8000"
// gives the bytes 255, 128, 0, 255. On failure `out` is left untouched, because it is written only
// after every digit has been read.
bool ParseHexColor(std::string_view hex, Color& out) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int n = 0;
        for (size_t k = 0; k < 2; ++k) {
            const char ch = hex[i * 2 + k];
            const int d = ch >= '0' && ch <= '9'   ? ch - '0'
                          : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                          : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                   : -1;
            if (d < 0) return false;
            n = n * 16 + d;
        }
        v[i] = static_cast<uint8_t>(n);
    }
    out = Color::FromBytes(v[0], v[1], v[2], v[3]);
    return true;
}

// Text into characters with their colour, style and link; tags <color=#..>, <b>, <i>,
// <link="id"> and their ends. Links do not nest: a new one ends the one before. The link ids go to
// `links` when given.
std::vector<Char> Parse(std::string_view text, const TextSettings& s, int32_t baseStyle,
                        std::vector<std::string>* links = nullptr) {
    std::vector<Char> out;
    // A stack of open colours. The settings' colour stays at the bottom, so colors.back() is valid
    // even after surplus closing tags.
    std::vector<Color> colors{s.color};
    // Counters rather than flags, so nested bold or italic tags end only with the outermost one.
    // They stop at zero, so a stray closing tag does not cancel a later opening one.
    int32_t bold = 0, italic = 0;
    int32_t link = -1;
    int32_t linkCount = 0;
    std::string id;
    const std::u32string cps = DecodeUtf8(text);
    for (size_t i = 0; i < cps.size(); ++i) {
        if (s.richText && cps[i] == '<') {
            // A '<' with no '>' anywhere after it is ordinary text.
            const size_t close = cps.find('>', i);
            if (close != std::u32string::npos) {
                std::string tag;
                for (size_t k = i + 1; k < close; ++k)
                    AppendUtf8(tag, cps[k]);
                bool known = true;
                Color c;
                if (tag.rfind("color=", 0) == 0 && ParseHexColor(tag.substr(6), c)) {
                    // The tag's alpha is scaled by the alpha of the settings, so fading the whole
                    // text also fades its coloured parts: a tag alpha of 1 with a settings alpha
                    // of 0.5 gives 0.5.
                    colors.push_back(c * Color(1, 1, 1, s.color.a));
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    bold = std::max(0, bold - 1);
                } else if (tag == "i") {
                    ++italic;
                } else if (tag == "/i") {
                    italic = std::max(0, italic - 1);
                } else if (LinkId(tag, id)) {
                    // The number is taken even when no list is passed, and it equals the position
                    // at which the id is pushed. Char::link can therefore index TextImage::linkIds
                    // directly. Two links with the same id still get separate numbers.
                    link = linkCount++;
                    if (links != nullptr) links->push_back(id);
                } else if (tag == "/link") {
                    link = -1;
                } else {
                    // For an unknown tag only the '<' is emitted below, and scanning goes on with
                    // the next character. The tag's text thus shows up as written, and a known tag
                    // inside it is still found.
                    known = false;
                }
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        int32_t style = baseStyle;
        if (bold > 0) style |= TTF_STYLE_BOLD;
        if (italic > 0) style |= TTF_STYLE_ITALIC;
        out.push_back({cps[i], colors.back(), style, link});
    }
    return out;
}

// A stretch of characters that can be shaped and drawn in one SDL_ttf call. The indices are
// positions in the whole character array, not offsets from the line's start, and `end` is
// exclusive.
struct Run {
    size_t begin = 0, end = 0; // chars of the line
    int32_t face = 0;
    Dir dir = Dir::Ltr;
    int32_t width = 0;
};

// Measures and prepares text for one font at one pixel size. It keeps references to the font and
// the cache, so both must outlive it.
class Shaper {
public:
    Shaper(const Font& font, int32_t pixelSize)
        : font_(font), size_(pixelSize), cache_(FontCache::Current()) {}

    // Picks the first face in the fallback chain that has the character. Non-letters stay with the
    // previous face if it has them, so a comma or space after a word drawn from face 1 does not
    // jump back to face 0 and split the run. When no face has the character, the previous one, or
    // face 0, is returned, so the result can still be used as an index.
    int32_t FaceFor(char32_t c, int32_t previous) {
        const auto& faces = font_.faces();
        if (previous >= 0 && (!IsLetter(c) || IsSpace(c)) && cache_.Provides(faces[previous], c))
            return previous;
        for (size_t i = 0; i < faces.size(); ++i)
            if (cache_.Provides(faces[i], c)) return static_cast<int32_t>(i);
        return previous >= 0 ? previous : 0;
    }

    // Style, direction and script stay set on the TTF_Font until they are changed, so this must be
    // called right before a run is measured or drawn. The run must not be empty: its first
    // character supplies the style. Returns null when the cache has no font for the face.
    TTF_Font* Prepare(const Run& run, const std::vector<Char>& chars) {
        TTF_Font* f = cache_.Get(font_.faces()[run.face], size_);
        if (f == nullptr) return nullptr;
        TTF_SetFontStyle(f, chars[run.begin].style);
        TTF_SetFontDirection(f, run.dir == Dir::Rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        // The first character with a direction decides the script; a run of spaces or punctuation
        // alone keeps "Latn".
        const char* script = "Latn";
        for (size_t i = run.begin; i < run.end; ++i) {
            if (DirectionOf(chars[i].cp) != Dir::Neutral) {
                script = ScriptOf(chars[i].cp);
                break;
            }
        }
        TTF_SetFontScriptName(f, script);
        return f;
    }

    static std::string Utf8(const std::vector<Char>& chars, size_t begin, size_t end) {
        std::string s;
        for (size_t i = begin; i < end; ++i)
            AppendUtf8(s, chars[i].cp);
        return s;
    }

    // Splits chars[begin, end) into runs of one face, colour, style and direction, and measures them.
    // Neutral characters (spaces, punctuation) take the direction of the strong characters around
    // them when both sides agree, else the paragraph's.
    std::vector<Run> Runs(const std::vector<Char>& chars, size_t begin, size_t end) {
        // The first character with a direction sets the paragraph's; a range without one is left
        // to right. Render repeats this rule per line when it orders the runs, so the two must
        // stay in step.
        Dir paragraph = Dir::Ltr;
        for (size_t i = begin; i < end; ++i) {
            const Dir d = DirectionOf(chars[i].cp);
            if (d != Dir::Neutral) {
                paragraph = d;
                break;
            }
        }
        std::vector<Dir> dirs(end - begin, Dir::Neutral);
        Dir before = paragraph;
        for (size_t i = begin; i < end; ++i) {
            Dir d = DirectionOf(chars[i].cp);
            if (d == Dir::Neutral) {
                // At the end of the range the paragraph direction stands in for the missing
                // neighbour, as `before` does at the start. In "אב 12 גד" both spaces lie between
                // a right-to-left letter and a left-to-right digit, so they take the paragraph's
                // right-to-left direction and the number becomes a run of its own.
                Dir after = paragraph;
                for (size_t k = i + 1; k < end; ++k) {
                    const Dir n = DirectionOf(chars[k].cp);
                    if (n != Dir::Neutral) {
                        after = n;
                        break;
                    }
                }
                d = before == after ? before : paragraph;
            } else {
                before = d;
            }
            dirs[i - begin] = d;
        }
        std::vector<Run> runs;
        int32_t face = -1;
        Dir dir = Dir::Neutral;
        for (size_t i = begin; i < end; ++i) {
            const Char& c = chars[i];
            const int32_t f = FaceFor(c.cp, face);
            const Dir d = dirs[i - begin];
            // The empty check must come first, because the later conditions read runs.back(). Link
            // changes are deliberately absent: a link does not affect shaping.
            const bool split = runs.empty() || f != face || d != dir ||
                               !(c.color == chars[runs.back().begin].color) ||
                               c.style != chars[runs.back().begin].style;
            if (split)
                runs.push_back({i, i + 1, f, d, 0});
            else
                runs.back().end = i + 1;
            face = f;
            dir = d;
        }
        for (Run& r : runs) {
            TTF_Font* f = Prepare(r, chars);
            int w = 0, h = 0;
            // A run whose font is unavailable keeps width 0, and Render skips drawing it.
            if (f != nullptr) TTF_SizeUTF8(f, Utf8(chars, r.begin, r.end).c_str(), &w, &h);
            r.width = w;
        }
        return runs;
    }

    // Shapes the range afresh each time. Kerning, ligatures and joined letters mean that the width
    // of a range is not the sum of the widths of its parts.
    int32_t Width(const std::vector<Char>& chars, size_t begin, size_t end) {
        int32_t w = 0;
        for (const Run& r : Runs(chars, begin, end))
            w += r.width;
        return w;
    }

    TTF_Font* Face(int32_t index) { return cache_.Get(font_.faces()[index], size_); }
    const Font& font() const { return font_; }

private:
    const Font& font_;
    int32_t size_;
    FontCache& cache_;
};

// A range of characters without its newline and, when wrapping, without its trailing spaces.
struct Line {
    size_t begin = 0, end = 0;
    int32_t width = 0;
};

// Greedy wrapping at the break opportunities of LineBreaks (after spaces; by Unicode's rules and
// dictionaries around CJK, Thai, Lao, Khmer and Burmese), and anywhere inside a word that alone is
// wider than the limit.
std::vector<Line> Wrap(Shaper& shaper, const std::vector<Char>& chars, int32_t limit) {
    std::vector<Line> lines;
    std::vector<bool> breaks;
    // The break flags are needed, and filled, only when there is a limit; the unlimited path below
    // does not read them.
    if (limit > 0) {
        std::u32string text;
        text.reserve(chars.size());
        for (const Char& c : chars)
            text += c.cp;
        breaks = LineBreaks::Opportunities(text);
    }
    size_t start = 0;
    // Spaces at the end of a line do not count towards its width, so a word that just fits is not
    // pushed down by the space after it. A range of spaces alone shrinks to empty, never below its
    // start.
    auto trimmedEnd = [&](size_t b, size_t e) {
        while (e > b && IsSpace(chars[e - 1].cp))
            --e;
        return e;
    };
    // The comparison includes chars.size() so that empty text still yields one empty line.
    while (start <= chars.size()) {
        size_t para = start;
        while (para < chars.size() && chars[para].cp != '\n')
            ++para;
        if (limit <= 0) {
            lines.push_back({start, para, shaper.Width(chars, start, para)});
        } else {
            size_t lineStart = start;
            // The second condition lets an empty paragraph through once, so the blank line in
            // "a\n\nb" keeps its height.
            while (lineStart < para || (lineStart == para && (lines.empty() || lines.back().end != para))) {
                size_t best = lineStart;
                size_t pos = lineStart;
                while (pos < para) {
                    // The next break opportunity after pos.
                    size_t next = pos + 1;
                    while (next < para && !breaks[next])
                        ++next;
                    // Each trial measures the whole line from its start. If "Tap Home" is 80 wide
                    // and "Tap Home to" 105, a limit of 100 stops here with `best` at 9, the 't'
                    // of "to"; the line becomes [0, 8) without its trailing space.
                    if (shaper.Width(chars, lineStart, trimmedEnd(lineStart, next)) > limit) break;
                    best = next;
                    pos = next;
                }
                if (best == lineStart && lineStart < para) {
                    // One word wider than the line: cut it between characters.
                    best = lineStart + 1;
                    while (best < para && shaper.Width(chars, lineStart, best + 1) <= limit)
                        ++best;
                }
                const size_t e = trimmedEnd(lineStart, best);
                lines.push_back({lineStart, e, shaper.Width(chars, lineStart, e)});
                lineStart = best;
                // Needed when a paragraph ends in spaces: the trimmed line's end then differs from
                // `para`, and the loop condition would add an extra empty line.
                if (lineStart >= para) break;
            }
        }
        if (para >= chars.size()) break;
        start = para + 1;
        // A final newline opens one more, empty line: "a\n" gives [0, 1) and [2, 2).
        if (start == chars.size()) {
            lines.push_back({start, start, 0});
            break;
        }
    }
    return lines;
}

// The result of one layout at one size, in pixels. Line height and ascent are shared by all the
// lines.
struct Laid {
    std::vector<Line> lines;
    int32_t lineHeight = 0;
    int32_t ascent = 0;
    int32_t width = 0;
    int32_t height = 0;
};

Laid LayOut(Shaper& shaper, const std::vector<Char>& chars, int32_t limit, float spacing) {
    Laid l;
    l.lines = Wrap(shaper, chars, limit);
    TTF_Font* primary = shaper.Face(0);
    // 16 and 12 are the line skip and ascent used when the first face cannot be opened.
    int32_t skip = primary != nullptr ? TTF_FontLineSkip(primary) : 16;
    l.ascent = primary != nullptr ? TTF_FontAscent(primary) : 12;
    for (const Line& line : l.lines) {
        l.width = std::max(l.width, line.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            if (IsCjk(chars[i].cp) || IsThai(chars[i].cp) || IsRtl(chars[i].cp)) {
                // Taller scripts: make room for their marks.
                if (TTF_Font* f = shaper.Face(shaper.FaceFor(chars[i].cp, -1))) {
                    // The larger value applies to the whole text, so one line in a taller script
                    // spaces all the lines further apart. Each line is searched only up to its
                    // first character of such a script.
                    skip = std::max(skip, TTF_FontLineSkip(f));
                    l.ascent = std::max(l.ascent, TTF_FontAscent(f));
                }
                break;
            }
        }
    }
    // The spacing factor scales the line skip but not the ascent: a skip of 20 at 1.2 gives 24,
    // and three lines are 72 high. The minimum of 1 keeps the height positive, which Render relies
    // on when it divides by it.
    l.lineHeight = std::max(1, static_cast<int32_t>(std::lround(skip * spacing)));
    l.height = l.lineHeight * static_cast<int32_t>(l.lines.size());
    return l;
}

// The result is a set of flags that Parse combines with those of the bold and italic tags, so a
// tag adds to the base style and its end does not remove it.
int32_t BaseStyle(FontStyle s) {
    switch (s) {
    case FontStyle::Bold:
        return TTF_STYLE_BOLD;
    case FontStyle::Italic:
        return TTF_STYLE_ITALIC;
    case FontStyle::BoldAndItalic:
        return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    default:
        return TTF_STYLE_NORMAL;
    }
}

// Relies on TextAnchor counting left, centre, right within a row, upper row first. Value 5 gives
// column 2 and row 1: right, middle.
int32_t Column(TextAnchor a) {
    return static_cast<int32_t>(a) % 3;
}
int32_t Row(TextAnchor a) {
    return static_cast<int32_t>(a) / 3;
}

void Composite(std::vector<uint8_t>& dst, int32_t dw, int32_t dh, SDL_Surface* src, int32_t x, int32_t y) {
    // SDL's ABGR8888 lies in memory as R, G, B, A on little-endian machines, the order of
    // TextImage::rgba. The converted copy is freed here; `src` remains the caller's to free.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ABGR8888, 0);
    if (s == nullptr) return;
    SDL_LockSurface(s);
    for (int32_t sy = 0; sy < s->h; ++sy) {
        const int32_t ty = y + sy;
        // Pixels outside the target are dropped, so callers may pass positions that are negative
        // or reach past the edge.
        if (ty < 0 || ty >= dh) continue;
        // Rows are found through the pitch, which can be larger than the width times four.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(sy) * s->pitch;
        for (int32_t sx = 0; sx < s->w; ++sx) {
            const int32_t tx = x + sx;
            if (tx < 0 || tx >= dw) continue;
            const uint8_t* p = row + static_cast<size_t>(sx) * 4;
            uint8_t* q = &dst[(static_cast<size_t>(ty) * dw + tx) * 4];
            // Glyph boxes of neighbouring runs overlap at their edges: keep the stronger coverage.
            if (p[3] > q[3]) std::copy(p, p + 4, q);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

} // namespace

// Boxes are half-open, so a point on the shared edge of two neighbours belongs to the right or
// lower one. The pointer refers into linkIds and is valid only as long as that vector is
// unchanged. A link with an empty id gives a pointer to an empty string, not null.
const std::string* TextImage::LinkAt(float x, float y) const {
    for (const TextLinkBox& b : linkBoxes) {
        if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height &&
            b.link < static_cast<int32_t>(linkIds.size()))
            return &linkIds[static_cast<size_t>(b.link)];
    }
    return nullptr;
}

std::string TextLayout::StripTags(std::string_view text) {
    TextSettings s;
    std::string out;
    for (const Char& c : Parse(text, s, 0))
        AppendUtf8(out, c.cp);
    return out;
}

glm::vec2 TextLayout::Measure(const Font& font, std::string_view text, const TextSettings& settings,
                              float widthLimit) {
    const float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1.0f;
    const int32_t size = std::max(1, static_cast<int32_t>(std::lround(settings.fontSize * ppu)));
    Shaper shaper(font, size);
    const std::vector<Char> chars = Parse(text, settings, BaseStyle(settings.fontStyle));
    // Rounded down so that the pixel limit does not exceed the one asked for: 10.3 units at 2
    // pixels per unit become 20.
    const int32_t limit = widthLimit > 0 ? static_cast<int32_t>(std::floor(widthLimit * ppu)) : 0;
    const Laid l = LayOut(shaper, chars, limit, settings.lineSpacing);
    return {l.width / ppu, l.height / ppu};
}

TextImage TextLayout::Render(const Font& font, std::string_view text, const TextSettings& settings,
                             const glm::vec2& rectSize) {
    TextImage img;
    // LayOut asks for face 0, so a font without faces has to leave before any layout; the image
    // then has size 0 and no pixels.
    if (font.faces().empty()) return img;
    const float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1.0f;
    const int32_t rectW = std::max(0, static_cast<int32_t>(std::lround(rectSize.x * ppu)));
    const int32_t rectH = std::max(0, static_cast<int32_t>(std::lround(rectSize.y * ppu)));
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const std::vector<Char> chars = Parse(text, settings, BaseStyle(settings.fontStyle), &img.linkIds);

    // Lays the text out at one size and reports whether it fits the rect. The limit is at least 1
    // because Wrap takes 0 as "no limit", which would turn wrapping off for an empty rect.
    auto attempt = [&](int32_t fontSize, Laid& out) {
        const int32_t px = std::max(1, static_cast<int32_t>(std::lround(fontSize * ppu)));
        Shaper shaper(font, px);
        out = LayOut(shaper, chars, wrap ? std::max(1, rectW) : 0, settings.lineSpacing);
        return out.height <= rectH && out.width <= rectW;
    };
    int32_t fontSize = settings.fontSize;
    Laid laid;
    if (settings.bestFit) {
        // The largest size in [min, max] that fits, by bisection.
        int32_t lo = std::max(1, settings.minSize), hi = std::max(lo, settings.maxSize);
        // The smallest size is the answer when none fits. With 10 to 40, the search tries 25
        // first; if that fits it goes on with 26 to 40, else with 10 to 24.
        fontSize = lo;
        while (lo <= hi) {
            const int32_t mid = (lo + hi) / 2;
            Laid trial;
            if (attempt(mid, trial)) {
                fontSize = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    // The trial layouts are gone by now, so the chosen size is laid out once more. Whether it fits
    // is ignored: overflow is dealt with below.
    attempt(fontSize, laid);
    const int32_t px = std::max(1, static_cast<int32_t>(std::lround(fontSize * ppu)));
    Shaper shaper(font, px);
    img.fontSize = fontSize;
    // Taken from all the lines, before truncation drops some of them.
    img.preferredSize = {laid.width / ppu, laid.height / ppu};

    size_t lineCount = laid.lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && laid.lineHeight > 0) {
        // Only whole lines are kept: a rect of 50 pixels with a line height of 24 shows two. A
        // rect lower than one line shows none.
        lineCount = std::min(lineCount, static_cast<size_t>(std::max(0, rectH / laid.lineHeight)));
    }
    img.lineCount = static_cast<int32_t>(lineCount);
    const int32_t contentH = laid.lineHeight * static_cast<int32_t>(lineCount);
    // Wrapped text keeps the rect's width, while unwrapped text may widen the image. The cap of
    // 4096 bounds the pixel buffer; Composite cuts off what lies beyond.
    img.width = std::clamp(std::max(rectW, wrap ? 0 : laid.width), 1, 4096);
    img.height = std::clamp(std::max(rectH, contentH), 1, 4096);
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 0);
    // The image spans the rect, or grows past it on the side the alignment leaves open.
    const int32_t col = Column(settings.alignment), row = Row(settings.alignment);
    const int32_t extraW = img.width - rectW, extraH = img.height - rectH;
    // With a rect 100 wide and an image of 140, the offset is 0 for left, -20 for centre and -40
    // for right alignment. Vertically the offset is from the lower edge, so text aligned to the
    // top grows downwards and has the negative offset.
    img.offset.x = col == 0 ? 0.0f : col == 1 ? -extraW * 0.5f : static_cast<float>(-extraW);
    img.offset.y = row == 0 ? static_cast<float>(-extraH) : row == 1 ? -extraH * 0.5f : 0.0f;

    const int32_t top = row == 0 ? 0 : row == 1 ? (img.height - contentH) / 2 : img.height - contentH;
    img.lineHeight = laid.lineHeight;
    img.firstLineTop = top;
    // Characters that no drawn run covers, such as newlines, trimmed spaces and truncated lines,
    // keep this default box with width 0 and line -1.
    if (settings.trackCharacters) img.charBoxes.assign(chars.size(), TextCharBox{});
    for (size_t li = 0; li < lineCount; ++li) {
        const Line& line = laid.lines[li];
        std::vector<Run> runs = shaper.Runs(chars, line.begin, line.end);
        Dir para = Dir::Ltr;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Dir d = DirectionOf(chars[i].cp);
            if (d != Dir::Neutral) {
                para = d;
                break;
            }
        }
        if (para == Dir::Rtl) {
            // Right-to-left paragraph: runs go right to left, but a stretch of left-to-right runs
            // (Latin words, numbers) keeps its own order.
            std::reverse(runs.begin(), runs.end());
            // With logical runs R1 L1 L2 R2, the full reversal gives R2 L2 L1 R1, and turning the
            // left-to-right stretch back gives R2 L1 L2 R1. Neighbouring runs of one direction
            // exist because face, colour or style also split them.
            for (auto it = runs.begin(); it != runs.end();) {
                if (it->dir != Dir::Ltr) {
                    ++it;
                    continue;
                }
                auto stop = std::find_if(it, runs.end(), [](const Run& r) { return r.dir != Dir::Ltr; });
                std::reverse(it, stop);
                it = stop;
            }
        }
        int32_t x = col == 0 ? 0 : col == 1 ? (img.width - line.width) / 2 : img.width - line.width;
        if (para == Dir::Rtl && col == 0 && settings.alignment != TextAnchor::UpperLeft &&
            settings.alignment != TextAnchor::MiddleLeft && settings.alignment != TextAnchor::LowerLeft) {
            x = img.width - line.width;
        }
        const int32_t baseline = top + static_cast<int32_t>(li) * laid.lineHeight + laid.ascent +
                                 (laid.lineHeight - (laid.lineHeight > 0 ? laid.lineHeight : 0)) / 2;
        for (const Run& r : runs) {
            // Prepared again because measuring other runs may have left a different style,
            // direction or script on the same font.
            TTF_Font* f = shaper.Prepare(r, chars);
            if (f == nullptr) continue;
            const std::string utf8 = Shaper::Utf8(chars, r.begin, r.end);
            const Color& c = chars[r.begin].color;
            const SDL_Color sc{static_cast<Uint8>(std::clamp(c.r, 0.0f, 1.0f) * 255),
                               static_cast<Uint8>(std::clamp(c.g, 0.0f, 1.0f) * 255),
                               static_cast<Uint8>(std::clamp(c.b, 0.0f, 1.0f) * 255),
                               static_cast<Uint8>(std::clamp(c.a, 0.0f, 1.0f) * 255)};
            // Runs of spaces are not rendered and do not count as using a face, but they still
            // move x and can carry link boxes.
            bool blank = true;
            for (size_t i = r.begin; i < r.end; ++i)
                blank = blank && IsSpace(chars[i].cp);
            const bool linked = std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(r.begin),
                                            chars.begin() + static_cast<std::ptrdiff_t>(r.end),
                                            [](const Char& ch) { return ch.link >= 0; });
            if (settings.trackCharacters || linked) {
                // Each character's share of the run, from the widths of the run's prefixes; a
                // right-to-left run is drawn from its right end. Links do not split runs, so the
                // text is shaped as it would be without them.
                const int32_t lineTop = top + static_cast<int32_t>(li) * laid.lineHeight;
                int32_t before = 0;
                int32_t open = -1; // the link box being extended, -1 when none
                for (size_t i = r.begin; i < r.end; ++i) {
                    int w = 0, h = 0;
                    TTF_SizeUTF8(f, Shaper::Utf8(chars, r.begin, i + 1).c_str(), &w, &h);
                    // Prefix widths 8, 15 and 21 give left-to-right boxes at 0, 8 and 15 with
                    // widths 8, 7 and 6. In a right-to-left run of width 21 the same characters
                    // start at 13, 6 and 0.
                    const int32_t left = r.dir == Dir::Rtl ? x + r.width - w : x + before;
                    const TextCharBox box{left, lineTop, w - before, laid.lineHeight, static_cast<int32_t>(li),
                                          r.dir == Dir::Rtl};
                    if (settings.trackCharacters) img.charBoxes[i] = box;
                    const int32_t link = chars[i].link;
                    // A character that adds no width, such as a combining mark, gets no box but
                    // leaves the link's box open; a character outside links closes it.
                    if (link < 0 || box.width <= 0) {
                        if (link < 0) open = -1;
                    } else if (open >= 0 && img.linkBoxes[static_cast<size_t>(open)].link == link) {
                        TextLinkBox& b = img.linkBoxes[static_cast<size_t>(open)];
                        // The box grows to the union of both, since in a right-to-left run the
                        // next character lies to the left.
                        const int32_t right = std::max(b.x + b.width, box.x + box.width);
                        b.x = std::min(b.x, box.x);
                        b.width = right - b.x;
                    } else {
                        img.linkBoxes.push_back({link, box.x, box.y, box.width, box.height});
                        open = static_cast<int32_t>(img.linkBoxes.size()) - 1;
                    }
                    before = w;
                }
            }
            if (!blank) {
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), sc)) {
                    // All runs of a line share its baseline, and each is placed by its own face's
                    // ascent: with a baseline at 20, a face with an ascent of 16 is drawn from y =
                    // 4.
                    Composite(img.rgba, img.width, img.height, s, x, baseline - TTF_FontAscent(f));
                    SDL_FreeSurface(s);
                }
                const std::string& path = shaper.font().faces()[r.face].path;
                if (std::find(img.facesUsed.begin(), img.facesUsed.end(), path) == img.facesUsed.end())
                    img.facesUsed.push_back(path);
            }
            // Reached for blank runs and failed renders too, so the runs after them keep their
            // places.
            x += r.width;
        }
    }
    return img;
}

} // namespace engine
