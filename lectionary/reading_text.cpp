/*
 * Expands a reading's verse ranges into the lines to show. The reading overload goes through
 * pericopes and ranges in their stored order and hands each range to the range overload, which
 * looks its verses up one by one.
 */
#include "lectionary/reading_text.h"

namespace lexaro::lectionary {

std::vector<navigation::VerseLine> versesOf(const text::Scripture& scripture, const text::BibleText& text,
                                            const VerseRange& range) {
    std::vector<navigation::VerseLine> verses;
    for (int chapter = range.firstChapter; chapter <= range.lastChapter; ++chapter) {
        // Only the end chapters are cut: 6:16 to 7:1 gives chapter 6 from verse 16 to its verse
        // count, then chapter 7 from 1 to 1.
        const int first = chapter == range.firstChapter ? range.firstVerse : 1;
        const int last = chapter == range.lastChapter ? range.lastVerse : scripture.verseCount(range.book, chapter);
        // A verse without a line is skipped, so the result can be shorter than the range.
        for (int verse = first; verse <= last; ++verse)
            if (auto line = navigation::verseLine(scripture, text, range.book, chapter, verse)) verses.push_back(*line);
    }
    return verses;
}

std::vector<navigation::VerseLine> versesOf(const text::Scripture& scripture, const text::BibleText& text,
                                            const Reading& reading) {
    std::vector<navigation::VerseLine> verses;
    for (const auto& pericope : reading.pericopes)
        for (const auto& range : pericope.ranges)
            for (auto& line : versesOf(scripture, text, range)) verses.push_back(std::move(line));
    return verses;
}

}  // namespace lexaro::lectionary
