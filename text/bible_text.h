#pragma once
// A Bible text read verse by verse and addressed in the reader's own versification. The reader's
// own text is one; each SWORD module is another. A text answers for the reader's addresses and
// says which of its own verses it shows for each, so that every view keyed by the verse can put
// texts of different numbering side by side.

#include <optional>
#include <string>
#include <vector>

#include "text/address.h"

namespace lexaro::text {

// What a text says about itself; every string UTF-8.
struct TextInfo {
    std::string name;           // short and unique among the texts: "Синодальный", "CSlElizabeth"
    std::string language;       // a language code: "ru", "cu", "he", "grc", "en"
    std::string versification;  // the numbering it is written in: "Synodal", "Leningrad", "KJV"
    std::string description;    // one line
    std::string licence;        // the terms it is distributed under
    std::string about;          // the credit shown where the program names its texts; plain text
    std::string source;         // where the text comes from
    bool rightToLeft = false;   // written right to left (Hebrew)
};

// Where one of the reader's verses lands in a text's own numbering. The book is the reader's book
// number; the chapter and verses are the text's. A reader's verse may cover several of the text's
// (last after first).
struct OwnVerses {
    VerseAddress first;
    VerseAddress last;
    bool operator==(const OwnVerses&) const = default;
};

// One of the reader's verses as a text has it.
struct TextVerse {
    VerseAddress address;          // the reader's verse
    std::optional<OwnVerses> own;  // nothing: the text lacks the verse
    std::string text;              // UTF-8, markup stripped; empty when the text lacks the verse
};

class BibleText {
public:
    virtual ~BibleText() = default;

    virtual const TextInfo& info() const = 0;
    // The reader's book numbers of which the text has at least one verse, in order.
    virtual std::vector<int> books() const = 0;
    // One verse; own is empty when the text lacks it (never another book's or chapter's verse).
    virtual TextVerse verse(const VerseAddress& address) const = 0;
    // Every verse of one of the reader's chapters, present in the text or not, in order; empty
    // when the reader's text has no such chapter.
    virtual std::vector<TextVerse> chapter(int book, int chapter) const = 0;
    // The text's own book of one of the reader's verses when it is none of the reader's: an OSIS
    // id ("PrAzar", the Prayer of Azariah that some texts keep apart from Daniel 3), and the
    // verse's own addresses then name the reader's book it stands in. Empty otherwise.
    virtual std::string otherBook(const VerseAddress& address) const {
        (void)address;
        return {};
    }
};

}  // namespace lexaro::text
