#pragma once
// What a printed or PDF page shows of a passage: the verses it covers, chapter by chapter, each
// chapter under its heading ("Евангелие от Иоанна, глава 3"). Built from a text's verses only,
// so no heading, marker or structure character of the text reaches the page.

#include <string>
#include <vector>

#include "navigation/citation.h"
#include "text/bible_text.h"
#include "text/scripture.h"

namespace lexaro::print {

struct PrintedVerse {
    int number = 0;    // 0: a paragraph of the section's own (a reader's note), printed without a number
    std::string body;  // cp1251, on one line
    int chapter = 0;   // when set, the verse is numbered "chapter:number" (a section across chapters)
};

struct PrintedChapter {
    int book = 0;
    int chapter = 0;
    std::string heading;  // cp1251: the book's title and the chapter
    std::vector<PrintedVerse> verses;
};

// A document of several passages, such as the readings of a day: a title and notes at the top of
// its first page, then its sections, each under its heading.
struct PrintedDocument {
    std::string title;               // cp1251: the running head of every page and the document's name
    std::vector<std::string> notes;  // cp1251: lines under the title
    std::vector<PrintedChapter> sections;
};

// "Евангелие от Иоанна, глава 3"; a psalm is "Псалтырь, псалом 22" (cp1251).
std::string chapterHeading(const text::BookTable& books, int book, int chapter);

// The verses of the ranges in their order, as the text has them, under the books' headings; a
// range's verses in one chapter, and the next range's verses in that same chapter, share a
// section. Verses the text lacks are left out.
std::vector<PrintedChapter> printedChapters(const text::BibleText& text, const text::BookTable& books,
                                            const std::vector<navigation::VerseRange>& ranges);

// The whole chapter a caret at offset stands in; nothing on a heading or preface with no chapter.
std::vector<navigation::VerseRange> chapterAround(const text::Scripture& scripture, text::Offset offset);

// The verses that search hits of the given length fall in, each once, in text order.
std::vector<navigation::VerseRange> versesOfHits(const text::Scripture& scripture,
                                                 const std::vector<text::Offset>& hits, int length);

}  // namespace lexaro::print
