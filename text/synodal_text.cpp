/*
 * Serves the scripture's verses by address as UTF-8. A chapter is built verse by verse: verseCount
 * sets how many, and each one is located through verseTextOf and converted from cp1251. Chapter 0
 * stands for a book's preface throughout.
 */
#include "text/synodal_text.h"

#include "text/cp1251.h"

namespace lexaro::text {

std::optional<std::string_view> verseTextOf(const Scripture& scripture, const VerseAddress& address) {
    const auto offsets = scripture.offsetsOf(address);
    if (!offsets) return std::nullopt;
    // The view points into the scripture's own text, still in cp1251; lineEnd leaves out the CR
    // LF.
    return scripture.text().substr(offsets->caret, scripture.lineEnd(offsets->line) - offsets->caret);
}

SynodalText::SynodalText(const Scripture& scripture)
    : scripture_(scripture),
      info_{.name = "Синодальный",
            .language = "ru",
            .versification = "Synodal",
            .description = "Синодальный перевод Библии на русский язык, с неканоническими книгами",
            .licence = "Общественное достояние",
            .about =
                "Синодальный перевод Священного Писания Ветхого и Нового Завета, изданный по "
                "благословению Святейшего Синода (полностью в 1876 году); текст программы.",
            .source = "Текст, встроенный в программу"} {}

std::vector<int> SynodalText::books() const {
    std::vector<int> books;
    // A book in the table is listed only if the text has verses in its chapter 1 or its preface.
    for (int book = 1; book <= scripture_.books().count(); ++book)
        if (verseCount(book, 1) > 0 || verseCount(book, 0) > 0) books.push_back(book);
    return books;
}

TextVerse SynodalText::verse(const VerseAddress& address) const {
    // A verse that is not found keeps the requested address but gets no own range.
    TextVerse verse{address, std::nullopt, {}};
    if (const auto text = verseTextOf(scripture_, address)) {
        verse.own = OwnVerses{address, address};
        verse.text = cp1251::toUtf8(*text);
    }
    return verse;
}

std::vector<TextVerse> SynodalText::chapter(int book, int chapter) const {
    std::vector<TextVerse> verses;
    const int count = verseCount(book, chapter);
    verses.reserve(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number) verses.push_back(verse({book, chapter, number}));
    return verses;
}

int SynodalText::verseCount(int book, int chapter) const {
    if (chapter != 0) return scripture_.verseCount(book, chapter);
    const int preface = scripture_.chapterLine(book, 0);
    if (preface < 0) return 0;
    int count = 0;
    for (int line = preface + 1; line < scripture_.lineCount() && scripture_.addressOfLine(line); ++line) ++count;
    return count;
}

}  // namespace lexaro::text
