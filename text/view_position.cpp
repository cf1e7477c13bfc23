/*
 * Converts between offsets in the stored text and positions in the view, and writes out the view's
 * text. The conversions rest on one count: a line break is one unit shorter in the view, so a
 * position differs from its offset by the number of breaks before it.
 */
#include "text/view_position.h"

#include <algorithm>

#include "text/cp1251.h"

namespace lexaro::text {

int viewPositionOf(const Scripture& scripture, Offset offset) {
    offset = std::clamp<Offset>(offset, 0, scripture.size());
    if (offset == scripture.size()) return offset - scripture.lineCount();  // after the last line break
    const int line = scripture.lineOf(offset);
    return std::min(offset, scripture.lineEnd(line)) - line;
}

Offset offsetOfViewPosition(const Scripture& scripture, int viewPosition) {
    const auto& lines = scripture.layout().lines;
    if (viewPosition <= 0 || lines.empty()) return 0;
    // Line L starts at view position start(L) - L, which rises with L.
    int low = 0;
    int high = static_cast<int>(lines.size()) - 1;
    while (low < high) {
        // Rounded up, because low = mid must make progress when high is low + 1.
        const int mid = (low + high + 1) / 2;
        if (lines[mid].start - mid <= viewPosition)
            low = mid;
        else
            high = mid - 1;
    }
    const Offset offset = viewPosition + low;
    if (offset > scripture.lineEnd(low)) return std::min<Offset>(scripture.size(), offset + 1);  // past the last line
    return offset;
}

std::size_t viewTextSize(const Scripture& scripture) {
    return static_cast<std::size_t>(scripture.size() - scripture.lineCount());
}

void writeViewText(const Scripture& scripture, char16_t* out) {
    const std::string_view text = scripture.text();
    const int lines = scripture.lineCount();
    for (int line = 0; line < lines; ++line) {
        const Offset start = scripture.line(line).start;
        const Offset end = scripture.lineEnd(line);
        for (Offset at = start; at < end; ++at) *out++ = cp1251::toUnicode(static_cast<unsigned char>(text[at]));
        // The break's kind depends on the line after it, so the last line gets a paragraph break.
        const bool verseFollows = line + 1 < lines && isVerse(scripture.line(line + 1).kind);
        *out++ = verseFollows ? kVerseBreak : kParagraphBreak;
    }
}

std::u16string viewTextOf(const Scripture& scripture) {
    std::u16string view(viewTextSize(scripture), u'\0');
    writeViewText(scripture, view.data());
    return view;
}

}  // namespace lexaro::text
