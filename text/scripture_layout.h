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
    std::uint16_t number = 0;  // marker or verse number, 0 for the other kinds
};

inline bool isMarker(LineKind kind) { return kind == LineKind::ChapterMarker || kind == LineKind::PsalmMarker; }
inline bool isVerse(LineKind kind) { return kind == LineKind::Verse || kind == LineKind::VerseSecondForm; }

struct ScriptureLayout {
    Offset textSize = 0;
    std::vector<LineRecord> lines;                        // every CR LF line, in order
    std::vector<Offset> bookStarts;                       // each book's heading line, then the end entry
    std::vector<std::vector<std::uint16_t>> verseCounts;  // [book - 1][chapter - 1]
};

}  // namespace lexaro::text
