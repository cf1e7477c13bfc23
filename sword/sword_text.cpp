/*
 * Reads a SWORD module's verses by the reader's numbering. verse() asks the mapping for the places
 * in the module's own numbering; read() moves the key to each verse of a place through position(),
 * renders it and joins the results on one line. chapter() repeats verse() over the reader's verse
 * counts, while books() needs only position() and keeps its answer. The one key and the module's
 * current position are shared and moved by these const methods, so calls on one object must not
 * overlap.
 */
#include "sword/sword_text.h"

#include <cctype>
#include <cstdlib>
#include <swkey.h>
#include <swmodule.h>
#include <versekey.h>

#include "sword/synodal_books.h"
#include "text/book_table.h"

namespace lexaro::bibles {
namespace {

std::string configEntry(const sword::SWModule& module, const char* key) {
    const char* value = module.getConfigEntry(key);
    return value ? value : "";
}

void appendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One line: the verse's own line breaks and runs of blanks become single blanks, and SWORD's
// paragraph sign, markup of the layout, goes.
std::string oneLine(std::string_view rendered) {
    std::string line;
    // A blank is only noted here and written before the next visible character, so none opens or
    // ends the line: "\n In  the " gives "In the". The paragraph sign counts as a blank too, which
    // keeps the words on its two sides apart.
    bool blank = false;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const char c = rendered[i];
        if (rendered.substr(i, 2) == "\xC2\xB6") {  // ¶
            ++i;
            blank = !line.empty();
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

// An OSIS text without its <title> elements.
std::string withoutTitles(std::string_view osis) {
    std::string kept;
    std::size_t at = 0;
    while (at < osis.size()) {
        const std::size_t open = osis.find("<title", at);
        if (open == std::string_view::npos) break;
        kept.append(osis.substr(at, open - at));
        const std::size_t close = osis.find("</title>", open);
        // A title that is never closed takes the rest of the text with it.
        if (close == std::string_view::npos) return kept;
        at = close + std::string_view("</title>").size();
    }
    if (at < osis.size()) kept.append(osis.substr(at));
    return kept;
}

}  // namespace

std::string plainAbout(std::string_view about) {
    std::string plain;
    for (std::size_t i = 0; i < about.size(); ++i) {
        if (about[i] != '\\') {
            plain += about[i];
            continue;
        }
        std::size_t end = i + 1;
        while (end < about.size() && std::isalpha(static_cast<unsigned char>(about[end]))) ++end;
        const std::string_view word = about.substr(i + 1, end - i - 1);
        if (word == "par") {
            plain += '\n';
        } else if (word == "u") {
            std::size_t digits = end;
            if (digits < about.size() && about[digits] == '-') ++digits;
            while (digits < about.size() && std::isdigit(static_cast<unsigned char>(about[digits]))) ++digits;
            long code = std::strtol(std::string(about.substr(end, digits - end)).c_str(), nullptr, 10);
            // RTF writes the number as a signed 16-bit value, so codes above 32767 come negative:
            // -4064 stands for 61472.
            if (code < 0) code += 65536;
            appendUtf8(plain, static_cast<unsigned long>(code));
            end = digits;
            if (end < about.size() && about[end] == '?') ++end;  // the stand-in for readers without Unicode
        } else if (word.empty() && end < about.size()) {
            plain += about[end++];  // an escaped character: "\\", "\{"
        }
        if (!word.empty() && end < about.size() && about[end] == ' ') ++end;  // a control word's delimiter
        i = end - 1;
    }
    return plain;
}

SwordText::SwordText(sword::SWModule& module, const VerseCounts& counts)
    : module_(module),
      counts_(counts),
      mapping_(configEntry(module, "Versification").empty() ? "KJV" : configEntry(module, "Versification"), counts),
      key_(dynamic_cast<sword::VerseKey*>(module.createKey())) {
    info_.name = module.getName();
    info_.language = module.getLanguage() ? module.getLanguage() : "";
    info_.versification = mapping_.versification();
    info_.description = module.getDescription() ? module.getDescription() : "";
    info_.licence = configEntry(module, "DistributionLicense");
    info_.about = plainAbout(configEntry(module, "About"));
    info_.source = configEntry(module, "TextSource");
    info_.rightToLeft = module.getDirection() == sword::DIRECTION_RTL;
    // Without a verse key, position() refuses every place, and the module's verses come back
    // empty.
    if (key_) {
        key_->setIntros(true);  // Sirach's preface is the book's introduction
        // Normalizing would carry a verse past the chapter's end into the next chapter; position()
        // needs the numbers to stay as they were set.
        key_->setAutoNormalize(false);
    }
}

SwordText::~SwordText() = default;

bool SwordText::position(const std::string& book, int chapter, int verse) const {
    if (!key_) return false;
    const auto* system =
        sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(key_->getVersificationSystem());
    const int number = system ? system->getBookNumberByOSISName(book.c_str()) : -1;
    if (number < 1) return false;
    // The system numbers books through both testaments, the key within one: with 39 books in the
    // Old Testament, number 40 becomes testament 2, book 1.
    const int oldTestament = system->getBMAX()[0];
    const int testament = number > oldTestament ? 2 : 1;
    // From the largest part to the smallest, because setting a book or chapter resets the parts
    // below it.
    key_->setTestament(static_cast<char>(testament));
    key_->setBook(static_cast<char>(testament == 2 ? number - oldTestament : number));
    key_->setChapter(chapter);
    key_->setVerse(verse);
    // Where the key landed, and whether the module holds anything there.
    return !key_->popError() && book == key_->getOSISBookName() && key_->getChapter() == chapter &&
           key_->getVerse() == verse && module_.hasEntry(key_.get());
}

// Verses the module lacks or leaves blank are skipped, so a range held only in part still gives
// the rest; empty means that nothing was there.
std::string SwordText::read(const OwnPlace& place) const {
    std::string text;
    for (int verse = place.first; verse <= place.last; ++verse) {
        if (!position(place.book, place.chapter, verse)) continue;
        module_.setKey(*key_);
        if (module_.popError()) continue;
        // A book's introduction (Sirach's preface) opens with the book's titles, which the
        // headings filter leaves there: they go before the rest is rendered.
        const std::string line =
            oneLine(verse == 0 ? module_.renderText(withoutTitles(module_.getRawEntry()).c_str()).c_str()
                               : module_.renderText().c_str());
        if (line.empty()) continue;
        if (!text.empty()) text += ' ';
        text += line;
    }
    return text;
}

text::TextVerse SwordText::verse(const text::VerseAddress& address) const {
    text::TextVerse found{address, std::nullopt, {}};
    std::optional<OwnPlace> first;
    std::optional<OwnPlace> last;
    // The second mapping is tried only when the first gave no text at all, so the two are not
    // mixed in one verse.
    for (const auto mapping : {VerseMapping::Mapping::Corrected, VerseMapping::Mapping::SwordOnly}) {
        for (const OwnPlace& place : mapping_.places(address, mapping)) {
            std::string part = read(place);
            if (part.empty()) continue;
            if (!found.text.empty()) found.text += ' ';
            found.text += part;
            // Only places that gave text count, so the module's own range, reported below, does
            // not begin or end at an empty place.
            if (!first) first = place;
            last = place;
        }
        if (first) break;
    }
    if (!first) return found;
    auto own = [&address](const OwnPlace& place, int verse) {
        // readerBook() gives 0 for a book outside the reader's table; the asked-for book then
        // stands in, and otherBook() supplies the module's name for it.
        const int book = readerBook(place.book);
        return text::VerseAddress{book ? book : address.book, place.chapter, verse};
    };
    found.own = text::OwnVerses{own(*first, first->first), own(*last, last->last)};
    return found;
}

std::string SwordText::otherBook(const text::VerseAddress& address) const {
    const std::vector<OwnPlace> places = mapping_.places(address);
    return places.empty() || readerBook(places.front().book) ? std::string() : places.front().book;
}

// Each verse the reader counts gets an entry, with empty text where the module has none, so entry
// n - 1 is verse n. A book or chapter out of range gives an empty list.
std::vector<text::TextVerse> SwordText::chapter(int book, int chapter) const {
    std::vector<text::TextVerse> verses;
    if (book < 1 || book > static_cast<int>(counts_.size())) return verses;
    const auto& chapters = counts_[static_cast<std::size_t>(book - 1)];
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) return verses;
    for (int verse = 1; verse <= chapters[static_cast<std::size_t>(chapter)]; ++verse)
        verses.push_back(this->verse({book, chapter, verse}));
    return verses;
}

std::vector<int> SwordText::books() const {
    if (books_) return *books_;
    std::vector<int> present;
    for (int book = 1; book <= static_cast<int>(counts_.size()); ++book) {
        const auto& chapters = counts_[static_cast<std::size_t>(book - 1)];
        // A book is there when a verse of its first chapter is: no text begins a book part way.
        bool there = false;
        // Up to three verses are tried, so a module that lacks only the first still shows the
        // book; the size check keeps chapters[1] within bounds.
        for (int verse = 1; verse <= 3 && !there && chapters.size() > 1 && verse <= chapters[1]; ++verse)
            for (const OwnPlace& place : mapping_.places({book, 1, verse}))
                for (int own = place.first; own <= place.last && !there; ++own)
                    there = position(place.book, place.chapter, own);
        if (there) present.push_back(book);
    }
    books_ = present;
    return present;
}

}  // namespace lexaro::bibles
