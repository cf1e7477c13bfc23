#pragma once
// A run of verses of one book, from first to last inclusive; the last may lie in a later chapter.

namespace lexaro::text {

struct VerseRange {
    int book = 0;
    int firstChapter = 0;
    int firstVerse = 0;
    int lastChapter = 0;
    int lastVerse = 0;
    bool operator==(const VerseRange&) const = default;
};

}  // namespace lexaro::text
