#pragma once
// The structure of a scripture text: its lines, where its books start and how many
// verses each chapter has. Produced by the grammar checker, at build time for the
// embedded Bible and at run time for any other text.

#include <cstdint>
#include <vector>

namespace lexaro::text {

// A position in the text exactly as stored: every byte counts one, CR LF counts two.
using Offset = std::int32_t;

enum class LineKind : std::uint8_t {
    Heading,          // TAB TAB heading: a book's, or the inner heading of the Psalms
    ChapterMarker,    // "Гл.N"
    PsalmMarker,      // "Пс.N"
    Verse,            // TAB N TAB text
    VerseSecondForm,  // TAB N blank TAB text
    Empty,            // the line in front of a later book's heading
    Preface,          // "Предисловие:" below the heading of Sirach
};

struct LineRecord {
    Offset start = 0;  // offset of the line's first byte
    LineKind kind = LineKind::Empty;
    // Marker or verse number; for the inner heading of the Psalms the number of the psalm it
    // opens (151), which has no marker of its own; 0 for the other kinds.
    std::uint16_t number = 0;
};

inline bool isMarker(LineKind kind) { return kind == LineKind::ChapterMarker || kind == LineKind::PsalmMarker; }
inline bool isVerse(LineKind kind) { return kind == LineKind::Verse || kind == LineKind::VerseSecondForm; }
// The line a chapter begins with: its marker, or the inner heading that opens the last psalm.
inline bool opensChapter(const LineRecord& line) {
    return isMarker(line.kind) || (line.kind == LineKind::Heading && line.number > 0);
}

struct ScriptureLayout {
    Offset textSize = 0;
    std::vector<LineRecord> lines;                        // every CR LF line, in order
    std::vector<Offset> bookStarts;                       // each book's heading line, then the end entry
    std::vector<std::vector<std::uint16_t>> verseCounts;  // [book - 1][chapter - 1], every chapter opener's
};

}  // namespace lexaro::text
