/*
 * Builds the header phrase in cp1251 from two counted nouns joined by " в ".
 */
#include "search/found_verses_caption.h"

#include "text/cp1251.h"
#include "text/russian_plural.h"

namespace lexaro::search {

std::string foundVersesCaption(long long verses, long long books) {
    static constexpr auto kVerse = cp1251::literal("стих");
    static constexpr auto kVerses2 = cp1251::literal("стиха");
    static constexpr auto kVerses5 = cp1251::literal("стихов");
    static constexpr auto kIn = cp1251::literal(" в ");
    static constexpr auto kBook = cp1251::literal("книге");
    static constexpr auto kBooks = cp1251::literal("книгах");
    // After "в" the book noun has just two forms, so the plural is passed twice: 1 gives "книге",
    // while 2 and 5 both give "книгах".
    return text::countedNoun(verses, kVerse.view(), kVerses2.view(), kVerses5.view()) + std::string(kIn.view()) +
           text::countedNoun(books, kBook.view(), kBooks.view(), kBooks.view());
}

}  // namespace lexaro::search
