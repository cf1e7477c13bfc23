// The SWORD texts on the reader's addresses: each of the table's Synodal verses lands on the right
// verse of each text, and reads as SWORD's own diatheke prints that verse.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <versificationmgr.h>

#include <gtest/gtest.h>

#include "sword/sword_library.h"
#include "sword/synodal_books.h"
#include "text/book_table.h"
#include "text/scripture.h"

namespace {

using lexaro::bibles::LibraryPlaces;
using lexaro::bibles::SwordLibrary;
using lexaro::text::VerseAddress;

// SwordTexts builds its library from this path and diatheke() hands the same path to the command
// as SWORD_PATH, so that both sides of the comparison read the same modules.
constexpr const char* kShipped = LEXARO_SWORD_BUILD_LIBRARY;
// diatheke() asks for this text and the next without SWORD_PATH, so a text that moves between the
// shipped library and the system's must change there too.
constexpr const char* kKjv = "engKJV2006eb";
constexpr const char* kWeb = "engWEB2015eb";

// One row of the table: a reader's address, a text, and the place and opening words expected
// there. With an empty own, starts is not looked at; with an own and an empty starts, the opening
// goes unchecked but the whole verse is still compared with diatheke.
struct Case {
    VerseAddress address;  // the reader's
    const char* text;
    const char* own;     // "Ps 51:3", "Rom 16:25", "Ps 116:8-9"; empty: the text lacks the verse
    const char* starts;  // how the verse begins, where a glance at the table should tell
};

// Reader's book numbers: 9 1 Sam, 22 Ps, 27 Sir, 34 Dan, 36 Joel, 46 Mal, 54 John, 61 3 John, 63 Rom.
const Case kCases[] = {
    {{22, 50, 1}, "WLC", "Ps 51:1", "לַמְנַצֵּ֗חַ"},
    {{22, 50, 2}, "WLC", "Ps 51:2", ""},
    {{22, 50, 3}, "WLC", "Ps 51:3", "חָנֵּ֣נִי"},
    {{22, 50, 3}, kKjv, "Ps 51:1", "Have mercy upon me, O God"},
    {{22, 50, 3}, kWeb, "Ps 51:1", "Have mercy on me, God"},
    {{22, 50, 3}, "CSlElizabeth", "Ps 50:3", "Помилуй мя, Боже"},
    {{22, 50, 1}, kKjv, "", ""},
    {{22, 3, 1}, "WLC", "Ps 3:1", "מִזְמ֥וֹר לְדָוִ֑ד"},
    {{22, 3, 1}, kKjv, "", ""},
    {{22, 3, 2}, kKjv, "Ps 3:1", "LORD, how are they increased"},
    {{22, 3, 2}, "WLC", "Ps 3:2", ""},
    {{22, 9, 22}, "WLC", "Ps 10:1", ""},
    {{22, 9, 22}, kKjv, "Ps 10:1", "Why standest thou afar off"},
    {{22, 114, 8}, "CSlElizabeth", "Ps 114:8-9", ""},
    {{22, 114, 8}, "WLC", "Ps 116:8-9", ""},
    {{22, 151, 1}, "CSlElizabeth", "Ps 151:1", "Мал бех в братии моей"},
    {{22, 151, 1}, kKjv, "", ""},
    {{22, 151, 1}, "WLC", "", ""},
    {{46, 4, 1}, "WLC", "Mal 3:19", "כִּֽי־הִנֵּ֤ה הַיּוֹם֙"},
    {{46, 4, 1}, kKjv, "Mal 4:1", "For, behold, the day cometh"},
    {{46, 4, 6}, "WLC", "Mal 3:24", ""},
    {{36, 2, 28}, "WLC", "Joel 3:1", ""},
    {{63, 14, 24}, kKjv, "Rom 16:25", "Now to him that is of power"},
    {{63, 14, 24}, "StatResGNT", "Rom 16:25", "Τῷ δὲ δυναμένῳ"},
    {{63, 14, 24}, "CSlElizabeth", "Rom 14:24", "Могущему же вас утвердити"},
    {{63, 14, 26}, kKjv, "Rom 16:27", ""},
    {{63, 14, 23}, "StatResGNT", "Rom 14:23", ""},
    {{61, 1, 14}, kKjv, "3John 1:14", ""},
    {{61, 1, 15}, kKjv, "3John 1:14", "But I trust I shall shortly see thee"},
    {{61, 1, 15}, kWeb, "3John 1:14", ""},
    {{61, 1, 15}, "StatResGNT", "3John 1:15", "Εἰρήνη σοι"},
    {{61, 1, 15}, "CSlElizabeth", "3John 1:15", "Мир тебе"},
    {{34, 3, 24}, "CSlElizabeth", "Dan 3:24", "и хождаху посреде пламене"},
    {{34, 3, 24}, kWeb, "", ""},  // SWORD puts it in the Prayer of Azariah, which this WEB leaves empty
    {{34, 3, 24}, kKjv, "", ""},
    {{34, 3, 91}, kKjv, "Dan 3:24", "Then Nebuchadnezzar the king was astonied"},
    {{34, 3, 91}, "WLC", "Dan 3:24", ""},
    {{34, 13, 1}, "CSlElizabeth", "Dan 13:1", "И бе муж живый в Вавилоне"},
    {{34, 13, 1}, kWeb, "", ""},
    {{34, 13, 1}, "WLC", "", ""},
    {{34, 14, 1}, kWeb, "", ""},
    {{34, 14, 1}, kKjv, "", ""},
    {{27, 0, 1}, "CSlElizabeth", "Sir 0:0", "Понеже многая и великая"},
    {{27, 0, 1}, kWeb, "Sir 0:0", "The Wisdom of Jesus the Son of Sirach, also called"},
    {{27, 0, 1}, "WLC", "", ""},
    {{27, 1, 1}, kWeb, "Sir 1:1", "All wisdom comes from the Lord"},
    {{54, 3, 16}, "StatResGNT", "John 3:16", "Οὕτως γὰρ ἠγάπησεν"},
    {{54, 3, 16}, "WLC", "", ""},  // an Old Testament alone: never a verse of Genesis
    {{1, 1, 1}, "StatResGNT", "", ""},
    {{9, 20, 43}, "WLC", "1Sam 21:1", "וַיָּ֖קָם וַיֵּלַ֑ךְ"},  // the Synodal and the Hebrew split KJV 20:42
    {{9, 20, 43}, kKjv, "", ""},
    {{9, 21, 1}, "WLC", "1Sam 21:2", ""},
    {{9, 24, 1}, "WLC", "1Sam 24:1", ""},  // KJV 23:29
    {{9, 24, 1}, kKjv, "1Sam 23:29", "And David went up from thence"},
    {{22, 113, 9}, "WLC", "Ps 115:1", "לֹ֤א לָ֥נוּ"},
    {{22, 147, 1}, "WLC", "Ps 147:12", ""},
    {{4, 30, 1}, "WLC", "Num 30:1", ""},
};

// Blanks run together and SWORD's paragraph sign dropped, as the texts give a verse.
std::string oneLine(const std::string& text) {
    // A blank is remembered and written only before the next kept byte, so runs shrink to one and
    // blanks at either end vanish: "  a \n b " becomes "a b".
    std::string line;
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The sign takes two bytes in UTF-8, so the extra step passes over the second. It counts
        // as a blank: with the sign between them, "a" and "b" come out as "a b".
        if (text.compare(i, 2, "\xC2\xB6") == 0) {
            ++i;
            blank = !line.empty();
            continue;
        }
        // Bytes of Hebrew, Greek or Cyrillic letters may be negative as plain char, for which
        // isspace is undefined; hence the cast.
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += text[i];
    }
    return line;
}

// What diatheke prints for one verse, after its "Psalms 51:3: " (a heading printed before that
// is none of the verse), without the "(WLC)" line that closes it.
std::string diatheke(const std::string& module, const std::string& reference) {
    // Any module other than these two is looked for in the shipped library, so a new system text
    // in the table has to be named here.
    const bool shipped = module != kKjv && module != kWeb;
    // The single quotes keep the blank inside a reference such as "Ps 51:3" from splitting it in
    // two, so a reference must hold no quote of its own. Errors join the output, and so reach the
    // message returned when no verse is found.
    const std::string command = (shipped ? "SWORD_PATH='" + std::string(kShipped) + "' " : std::string("")) +
                                "diatheke -b " + module + " -f plain -o cva -k '" + reference + "' 2>&1";
    // The pipe is closed by pclose on every return, which also waits for the command; the deleter
    // is not run for a null pipe.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return "(diatheke does not run)";
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), got);
    // The last occurrence is the closing line, so the same letters earlier in the output do not
    // cut the verse short.
    const std::string closing = "(" + module + ")";
    const std::size_t close = output.rfind(closing);
    if (close != std::string::npos) output.erase(close);
    // Only the numbers are searched for, since diatheke writes the book's name its own way: "Ps
    // 51:3" gives "51:3: ", found in "Psalms 51:3: ".
    const std::string numbers = reference.substr(reference.find(' ') + 1) + ": ";
    const std::size_t start = output.find(numbers);
    // Without the numbers the whole output comes back inside a message, which cannot equal a verse
    // and so shows in the failed comparison what diatheke said.
    return start == std::string::npos ? "(diatheke printed: " + output + ")" : output.substr(start + numbers.size());
}

// One library serves all tests of the suite, which only read from it.
class SwordTexts : public testing::Test {
protected:
    // Runs once, before the first test. The variable must go before the library is built, and its
    // removal also holds for the diatheke commands started later, which inherit this environment.
    static void SetUpTestSuite() {
        ::unsetenv("SWORD_PATH");  // the shipped library and the system's, nobody's own
        counts_ = new lexaro::bibles::VerseCounts(lexaro::bibles::verseCountsOf(lexaro::text::Scripture::bible()));
        library_ = new SwordLibrary(LibraryPlaces{kShipped}, *counts_);
    }
    // The library goes first, so the counts it was built from outlive it.
    static void TearDownTestSuite() {
        delete library_;
        delete counts_;
    }
    static lexaro::bibles::VerseCounts* counts_;
    static SwordLibrary* library_;
};
// Pointers let the construction wait for SetUpTestSuite; static objects would be built before
// SWORD_PATH is removed.
lexaro::bibles::VerseCounts* SwordTexts::counts_ = nullptr;
SwordLibrary* SwordTexts::library_ = nullptr;

TEST_F(SwordTexts, FindTheShippedAndTheSystemsTexts) {
    std::string names;
    // Each name is followed by a blank, hence the one that ends the expected string. The
    // comparison is exact, so a text added, absent or in another order fails it.
    for (const auto* text : library_->texts()) names.append(text->info().name).append(" ");
    EXPECT_EQ(names, "CSlElizabeth GreVamvas RusMakarij StatResGNT WLC engKJV2006eb engWEB2015eb ");
    const auto* wlc = library_->text("WLC");
    ASSERT_NE(wlc, nullptr);
    EXPECT_EQ(wlc->info().versification, "Leningrad");
    EXPECT_TRUE(wlc->info().rightToLeft);
    EXPECT_EQ(wlc->info().licence, "Public Domain");
    const auto* greek = library_->text("StatResGNT");
    ASSERT_NE(greek, nullptr);
    EXPECT_EQ(greek->info().language, "grc");
    EXPECT_FALSE(greek->info().rightToLeft);
    // An unknown name gives null, which is why the lookups above are asserted before they are
    // used.
    EXPECT_EQ(library_->text("Nothing"), nullptr);
}

TEST_F(SwordTexts, MapTheTablesVersesAsDiathekePrintsThem) {
    for (const Case& c : kCases) {
        const auto* text = library_->text(c.text);
        ASSERT_NE(text, nullptr) << c.text;
        const auto found = text->verse(c.address);
        std::ostringstream place;
        place << c.text << " at " << c.address.book << ' ' << c.address.chapter << ':' << c.address.verse;
        const std::string where = place.str();
        EXPECT_EQ(found.address, c.address) << where;
        // A verse the text lacks must have neither a place of its own nor any words, and there is
        // nothing to ask diatheke.
        if (!*c.own) {
            EXPECT_FALSE(found.own) << where;
            EXPECT_EQ(found.text, "") << where;
            continue;
        }
        // The row is reported and left, so that the empty place is not dereferenced and the
        // remaining rows still run.
        if (!found.own) {
            ADD_FAILURE() << where << ": the text lacks it";
            continue;
        }
        // otherBook() names a book when the text keeps the verse under one outside the reader's
        // numbering; when it is empty, the own address's book number gives the OSIS name.
        const std::string other = text->otherBook(c.address);
        const std::string book = other.empty() ? std::string(lexaro::bibles::osisBook(found.own->first.book)) : other;
        std::ostringstream own;
        own << book << ' ' << found.own->first.chapter << ':' << found.own->first.verse;
        // A range is written only when the reader's verse covers several: Psalm 114:8 in WLC runs
        // from 116:8 to 116:9 and gives "Ps 116:8-9".
        if (found.own->last.verse != found.own->first.verse) own << '-' << found.own->last.verse;
        EXPECT_EQ(own.str(), c.own) << where;
        // rfind from position 0 can match only at the very beginning, so this asks whether the
        // text starts with the words; an empty string matches any text.
        EXPECT_EQ(found.text.rfind(c.starts, 0), 0u) << where << ": " << found.text;
        if (found.own->first.chapter == 0) continue;  // diatheke reads no book's introduction
        std::string printed;
        // diatheke() cuts out a single verse by its numbers, so a range takes one run for each
        // verse: 116:8 and 116:9 are fetched apart and joined by a blank.
        for (int verse = found.own->first.verse; verse <= found.own->last.verse; ++verse) {
            std::ostringstream reference;
            reference << book << ' ' << found.own->first.chapter << ':' << verse;
            const std::string part = oneLine(diatheke(c.text, reference.str()));
            // A verse printed empty adds nothing, not even a blank, which would break the
            // comparison below.
            if (part.empty()) continue;
            if (!printed.empty()) printed += ' ';
            printed += part;
        }
        EXPECT_EQ(found.text, printed) << where;
    }
}

// The reader's books are SWORD's Synodal ones, chapter for chapter and verse for verse, but for
// Psalm 114, whose last two verses this edition keeps in one, and the Prayer of Manasseh, which it
// does not have.
TEST_F(SwordTexts, TheReadersBooksAreSwordsSynodalOnes) {
    const auto* synodal = sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("Synodal");
    ASSERT_NE(synodal, nullptr);
    // Differing chapters are collected rather than asserted one by one, so a failure lists them
    // all.
    std::vector<std::string> differences;
    for (int book = 1; book <= lexaro::text::kBibleBookCount; ++book) {
        const std::string osis(lexaro::bibles::osisBook(book));
        // The name must lead back to the same number, so no two of the reader's books can share an
        // OSIS name.
        ASSERT_EQ(lexaro::bibles::readerBook(osis), book) << osis;
        // SWORD's lookup by name counts books from 1 while getBook() counts from 0, hence the
        // check for at least 1 and the subtraction below.
        const int number = synodal->getBookNumberByOSISName(osis.c_str());
        ASSERT_GE(number, 1) << osis;
        const auto* theirs = synodal->getBook(number - 1);
        // Books are stored from index 0 but chapters under their own number, slot 0 being chapter
        // 0. A book of 151 chapters therefore has 152 slots, and the loop below, starting at 1,
        // leaves slot 0 uncompared.
        const auto& ours = (*counts_)[static_cast<std::size_t>(book - 1)];
        ASSERT_EQ(theirs->getChapterMax() + 1, static_cast<int>(ours.size())) << osis;
        for (int chapter = 1; chapter <= theirs->getChapterMax(); ++chapter)
            if (theirs->getVerseMax(chapter) != ours[static_cast<std::size_t>(chapter)])
                differences.push_back(osis + " " + std::to_string(chapter));
    }
    EXPECT_EQ(differences, std::vector<std::string>{"Ps 114"});
    // The reader's books count from 1, so 0 can mean that there is no such book.
    EXPECT_EQ(lexaro::bibles::readerBook("PrMan"), 0);
    EXPECT_EQ(lexaro::bibles::osisBook(50), "2Esd");  // "3 Ездры"
    EXPECT_EQ(lexaro::bibles::osisBook(17), "1Esd");  // "2 Ездры"
}

TEST_F(SwordTexts, GiveEveryVerseOfTheReadersChapter) {
    const auto* wlc = library_->text("WLC");
    ASSERT_NE(wlc, nullptr);
    // The reader's Psalm 50 is this text's 51. Index 20 holds the reader's verse 21, whose own
    // address is 51:21.
    const auto psalm = wlc->chapter(22, 50);
    ASSERT_EQ(psalm.size(), 21u);
    EXPECT_EQ(psalm[20].own->first, (VerseAddress{22, 51, 21}));
    const auto john = wlc->chapter(54, 3);
    // A chapter the text lacks altogether still has the reader's 36 verses, each under its index:
    // 15 is John 3:16, without a place or words.
    ASSERT_EQ(john.size(), 36u);
    EXPECT_FALSE(john[15].own);
    EXPECT_EQ(john[15].text, "");
    // A chapter beyond the reader's 151 psalms is empty instead, unlike one that merely this text
    // lacks.
    EXPECT_TRUE(wlc->chapter(22, 152).empty());
    const auto books = wlc->books();
    EXPECT_EQ(books.front(), 1);
    EXPECT_EQ(std::count(books.begin(), books.end(), 54), 0);  // no John
    EXPECT_EQ(std::count(books.begin(), books.end(), 27), 0);  // no Sirach
    const auto greek = library_->text("StatResGNT")->books();
    // books() lists only what the text holds, by the reader's numbers: the 27 of the New
    // Testament, from 51 on.
    EXPECT_EQ(greek.front(), 51);
    EXPECT_EQ(greek.size(), 27u);
}

}  // namespace
