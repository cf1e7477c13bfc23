/*
 * Tests word search from the typed query to the marked words, on a small fixture text and on the
 * whole Bible. A query passes through parseWordQuery and WordSearch::prepare; the prepared query
 * then serves both find, which gives verse ids and counts per book, and marks, which gives the
 * places of matched words in one verse. The helpers turn ids and marks into UTF-8 references and
 * words that the cases can spell out. Results are held against written lists, against the
 * references made for copying a verse, and against a plain scan of the text.
 */
#include "search/word_search.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "navigation/menu_preparation.h"
#include "tests/support/fixture_word_index.h"
#include "tests/support/word_search_scan_reference.h"
#include "text/cp1251.h"
#include "text/reference.h"
#include "text/synodal_text.h"

namespace lexaro::search {
namespace {

// Built on the first call and then shared by the tests on the whole Bible, so the search is set up
// once per run.
const WordSearch& bibleSearch() {
    static const WordSearch search(text::Scripture::bible(), WordIndex::bible());
    return search;
}

// Matching defaults to every form of a word. A test that leaves it out therefore shows what the
// query's own operators, such as quotes, do to narrow the search.
PreparedQuery prepared(const WordSearch& search, const char* utf8Query,
                       FormMatching matching = FormMatching::AllForms) {
    return search.prepare(parseWordQuery(cp1251::fromUtf8(utf8Query)), matching);
}

// Keeps the order of the result, so comparing with a written list also checks the order of the
// verses and that none comes twice.
std::vector<std::string> referencesOf(const WordSearch& search, const WordSearchResult& result) {
    std::vector<std::string> references;
    for (VerseId verse : result.verses) references.push_back(cp1251::toUtf8(search.verses().reference(verse)));
    return references;
}

// Gives one entry per marked word, spelled as the verse has it, so a phrase of two words gives two
// entries.
std::vector<std::string> markedWords(const WordSearch& search, const PreparedQuery& query, VerseId verse) {
    std::vector<std::string> words;
    const std::string_view text = search.verses().text(verse);
    // A mark's offset counts from the start of the verse's own text, not of the Bible, and both
    // offset and length are in cp1251 bytes, one per letter. The cut must therefore come before
    // the conversion to UTF-8.
    for (const auto& mark : search.marks(query, verse))
        words.push_back(
            cp1251::toUtf8(text.substr(static_cast<std::size_t>(mark.offset), static_cast<std::size_t>(mark.length))));
    return words;
}

// The small text: words by their lemmas, phrases, exclusions, prefixes, scopes and references.
TEST(WordSearch, FindsVersesOfTheFixture) {
    // Declared before the search that is built from its text and index, so it is destroyed after
    // it.
    const testing::FixtureWordIndex fixture;
    const WordSearch search(fixture.fixture.scripture, fixture.index);
    // An empty scope means the whole text. Forms and exclusions can be followed through the cases:
    // "быть" finds three verses, "-так" takes away Перв.1:2, and books 2 to 3 leave only Пс.3:1.
    // Matched exactly, "быть" finds nothing, because the text has other forms of the verb but not
    // that one.
    struct Case {
        const char* query;
        FormMatching matching;
        SearchScope scope;
        std::vector<std::string> references;
    } cases[] = {
        {"быть",
         FormMatching::AllForms,
         {},
         {"Перв.1:1", "Перв.1:2", "Пс.3:1"}},  // after the inner heading: the psalm it opens
        {"БЫЛО", FormMatching::ExactForm, {}, {"Перв.1:1", "Перв.1:2"}},
        {"быть", FormMatching::ExactForm, {}, {}},
        {"ещё", FormMatching::ExactForm, {}, {"Перв.2:2"}},
        {"\"и было\"", FormMatching::AllForms, {}, {"Перв.1:2"}},
        {"\"было и\"", FormMatching::AllForms, {}, {}},
        {"\"было\"", FormMatching::AllForms, {}, {"Перв.1:1", "Перв.1:2"}},  // quoted: this form, not "был"
        {"\"Было\" | меньший", FormMatching::AllForms, {}, {"Перв.1:1", "Перв.1:2", "Пс.3:1"}},
        {"было -так", FormMatching::AllForms, {}, {"Перв.1:1", "Пс.3:1"}},
        {"м*", FormMatching::AllForms, {}, {"Пс.1:1", "Пс.2:1", "Пс.3:1", "Пс.3:2", "Тр.:1", "Тр.1:1", "Тр.1:2"}},
        {"многое | песок", FormMatching::AllForms, {}, {"Тр.:1", "Тр.1:2"}},  // the preface has no chapter
        {"быть", FormMatching::AllForms, SearchScope::books(2, 3), {"Пс.3:1"}},
        {"мудростью", FormMatching::AllForms, {}, {"Тр.1:1"}},  // not in the table: by its stem
        {"-так", FormMatching::AllForms, {}, {}},
    };
    for (const auto& c : cases) {
        const auto found = search.find(prepared(search, c.query, c.matching), c.scope);
        EXPECT_EQ(referencesOf(search, found), c.references) << c.query;
    }
}

TEST(WordSearch, MarksTheMatchedWordsOfAVerse) {
    const WordSearch& search = bibleSearch();
    // Ids follow the order of the text from 0, so this is its first verse, the one quoted beside
    // it.
    const VerseId genesis1 = 0;  // В начале сотворил Бог небо и землю.
    EXPECT_EQ(markedWords(search, prepared(search, "\"в начале\" бог"), genesis1),
              (std::vector<std::string>{"В", "начале", "Бог"}));
    // Counted in letters and blanks: "В начале " takes 0 to 8, so "сотворил" starts at 9 and has 8
    // letters, and "землю" starts at 29 and has 5. The alternatives are both marked, not just the
    // first that matches.
    EXPECT_EQ(search.marks(prepared(search, "сотворить | земля"), genesis1), (std::vector<WordMark>{{9, 8}, {29, 5}}));
    // The verse holds the excluded "небо", so find would leave it out, yet a mark is still
    // expected: marks does not apply exclusions.
    EXPECT_TRUE(search.marks(prepared(search, "бог -небо"), genesis1).size() == 1);
    // Both words stand in the verse, but a phrase is marked only when they follow each other in
    // the order written.
    EXPECT_TRUE(search.marks(prepared(search, "\"начале в\""), genesis1).empty());
}

TEST(WordSearch, CountsVersesPerBook) {
    const WordSearch& search = bibleSearch();
    const auto found = search.find(prepared(search, "аллилуия"), SearchScope());
    int total = 0;
    // The sum must equal the number of verses found, so a verse counted in two books or in none
    // shows up here.
    for (int count : found.versesPerBook) total += count;
    EXPECT_EQ(total, static_cast<int>(found.verses.size()));
    EXPECT_GT(found.versesPerBook[text::kPsalmsBook], 0);
    // The list is indexed by the book's number itself, with no shift to 0, so 77 is Revelation.
    EXPECT_EQ(found.versesPerBook[77], 4);  // Откр. 19:1, 3, 4, 6
    EXPECT_EQ(found.bookCount(), static_cast<int>(std::count_if(found.versesPerBook.begin(), found.versesPerBook.end(),
                                                                [](int n) { return n > 0; })));
    for (VerseId verse : found.verses) EXPECT_GT(found.versesPerBook[search.verses().book(verse)], 0);
}

// The reference of each verse is the one copying the verse gives.
TEST(WordSearch, ReferencesAreThoseOfTheVersesCopy) {
    const auto& bible = text::Scripture::bible();
    const text::SynodalText synodal(bible);
    const IndexedVerses& verses = bibleSearch().verses();
    // Goes through every indexed verse, so headings, prefaces and other irregular places near a
    // verse are covered without being named.
    for (int verse = 0; verse < verses.count(); ++verse) {
        const text::Offset start = verses.textStart(static_cast<VerseId>(verse));
        text::ReferenceState place;
        // The state has to show the verse's reference before prepareMenu is given it, since the
        // copied reference is made for that place.
        place.show(text::referenceAt(bible, start), bible.books());
        const auto copy = navigation::prepareMenu(bible, synodal, start, place);
        // ASSERT stops at the first difference; a mistake common to all references would otherwise
        // be printed for thousands of verses.
        ASSERT_EQ(verses.reference(static_cast<VerseId>(verse)), copy.verseReference) << verse;
        ASSERT_EQ(verses.text(static_cast<VerseId>(verse)), copy.verseBody) << verse;
    }
    EXPECT_EQ(cp1251::toUtf8(verses.reference(0)), "Быт.1:1");
}

// What a word must find and must not, in the Bible's own text.
TEST(WordSearch, WordFormsOfTheBible) {
    const WordSearch& search = bibleSearch();
    struct Case {
        const char* query;
        FormMatching matching;
        std::vector<const char*> finds;        // every verse with the word, the word marked
        std::vector<const char*> doesNotFind;  // never marked, no verse found for it alone
    } cases[] = {
        {"любовь", FormMatching::AllForms, {"любви", "любовью", "любовь"}, {}},
        {"Христос", FormMatching::AllForms, {"Христа", "Христе", "Христу"}, {}},
        {"идти", FormMatching::AllForms, {"шел"}, {}},
        {"Моисей", FormMatching::AllForms, {"Моисея", "Моисею"}, {}},
        {"Павел", FormMatching::AllForms, {"Павла"}, {}},
        {"святой", FormMatching::AllForms, {"святаго", "святого"}, {}},
        {"ее", FormMatching::AllForms, {"её"}, {}},
        {"мир", FormMatching::AllForms, {"мира", "миром"}, {"миро"}},
        {"любовь", FormMatching::ExactForm, {"любовь"}, {"любви", "любовью"}},
    };
    // The verses holding each word spelled so ("её" is not "ее" here), case aside.
    auto lowerCase = [](std::string word) {
        // In cp1251 the capitals "А" to "Я" are 0xC0 to 0xDF and their small letters lie 32
        // higher, so "А" (0xC0) becomes "а" (0xE0). The casts are needed because char may be
        // signed, and these bytes would then compare as negative numbers.
        for (char& c : word) {
            if (static_cast<unsigned char>(c) >= 0xC0 && static_cast<unsigned char>(c) <= 0xDF)
                c = static_cast<char>(c + 32);
            // "Ё" and "ё" lie outside that range and 16 apart, so they need a step of their own.
            // They are not turned into "е", which keeps "её" and "ее" as separate spellings.
            if (c == '\xA8') c = '\xB8';
        }
        return word;
    };
    std::map<std::string, std::set<VerseId>> spellings;  // of the words the cases name
    // Naming a key creates its empty set, and the pass below fills only keys that exist, so the
    // map never grows to the Bible's whole vocabulary. The query itself is added because the
    // exact-form check looks it up too.
    for (const auto& c : cases)
        for (const auto& words : {c.finds, c.doesNotFind, {c.query}})
            for (const char* word : words) spellings[lowerCase(cp1251::fromUtf8(word))];
    for (int verse = 0; verse < search.verses().count(); ++verse) {
        for (const auto& word : testing::scanWords(search.verses().text(static_cast<VerseId>(verse)))) {
            const auto spelling = spellings.find(lowerCase(word));
            if (spelling != spellings.end()) spelling->second.insert(static_cast<VerseId>(verse));
        }
    }
    // Looks up with at, so a spelling that was not entered above throws instead of passing for a
    // word the text lacks.
    auto versesWith = [&](const std::string& spelling) { return spellings.at(spelling); };
    for (const auto& c : cases) {
        const auto query = prepared(search, c.query, c.matching);
        const auto found = search.find(query, SearchScope());
        const std::set<VerseId> foundSet(found.verses.begin(), found.verses.end());
        std::set<std::string> marked;
        // Marked words are folded for comparison, so "Любовь" at the start of a verse and "любовь"
        // within one count as the same word.
        for (VerseId verse : found.verses)
            for (const auto& word : markedWords(search, query, verse))
                marked.insert(cp1251::toUtf8(testing::scanFolded(cp1251::fromUtf8(word))));
        for (const char* word : c.finds) {
            const auto with = versesWith(lowerCase(cp1251::fromUtf8(word)));
            // Without this a misspelled word in a case would pass unnoticed, because the loop over
            // its verses would have nothing to check.
            ASSERT_FALSE(with.empty()) << word;
            for (VerseId verse : with)
                ASSERT_TRUE(foundSet.count(verse)) << c.query << " misses " << word << " in verse " << verse;
        }
        // Checks the marks and not the verses: a verse with "миро" may rightly be found if "мир"
        // stands in it as well.
        for (const char* word : c.doesNotFind)
            EXPECT_FALSE(marked.count(cp1251::toUtf8(testing::scanFolded(cp1251::fromUtf8(word)))))
                << c.query << " finds " << word;
        if (c.matching == FormMatching::ExactForm) {
            // The marked words are folded but the query is not, so an exact-form case has to be
            // written in small letters and without "ё".
            EXPECT_EQ(marked, std::set<std::string>{c.query}) << c.query;
            EXPECT_EQ(foundSet, versesWith(lowerCase(cp1251::fromUtf8(c.query))));
        }
    }
}

// Quoted words are the forms written, case and "ё" aside; the same words unquoted are every form.
TEST(WordSearch, QuotedWordsMeanTheFormsWritten) {
    const WordSearch& search = bibleSearch();
    struct Case {
        const char* query;
        // An upper bound, not the exact count. It fails when a phrase begins to match far more
        // than the written forms.
        std::size_t atMost;            // verses found
        bool onlyThese;                // the marked words are these and no others; else among others
        std::set<std::string> marked;  // folded
    } cases[] = {
        {"\"Отче наш\"", 3, true, {"отче", "наш"}},  // not «отцы наши»
        {"\"отче НАШ\"", 3, true, {"отче", "наш"}},
        {"\"Сын Человеческий\"", 200, true, {"сын", "человеческий"}},
        {"\"Её\" \"Сына\"", 1000, true, {"ее", "сына"}},
        {"отче наш", 1000, false, {"отче", "наш", "отцы", "наши", "отец", "нашего"}},
    };
    for (const auto& c : cases) {
        // Prepared for all forms, so it is the quotes alone that hold each word to its written
        // form.
        const auto query = prepared(search, c.query);
        const auto found = search.find(query, SearchScope());
        // No verses at all would satisfy the upper bound below, so an empty result has to fail by
        // itself.
        EXPECT_FALSE(found.verses.empty()) << c.query;
        EXPECT_LE(found.verses.size(), c.atMost) << c.query;
        std::set<std::string> marked;
        for (VerseId verse : found.verses)
            for (const auto& word : markedWords(search, query, verse))
                marked.insert(cp1251::toUtf8(testing::scanFolded(cp1251::fromUtf8(word))));
        if (c.onlyThese) {
            EXPECT_EQ(marked, c.marked) << c.query;
        }
        // For the unquoted case this is the real check: "отцы" and "нашего" must be among the
        // marked words, while further forms are allowed.
        for (const auto& word : c.marked) EXPECT_TRUE(marked.count(word)) << c.query << " misses " << word;
    }
}

// The index and the straightforward verse scan find the same verses: every operator, with and
// without word forms, in every kind of scope.
TEST(WordSearch, AgreesWithTheStraightforwardScan) {
    const WordSearch& search = bibleSearch();
    const auto& bible = text::Scripture::bible();
    // The scan takes its word forms from the data folder and is not given the index, so the two
    // sides reach their results by different ways.
    const auto& forms = testing::ScanWordForms::fromDataFolder();
    using enum FormMatching;
    struct Case {
        const char* query;
        FormMatching matching;
        SearchScope scope;
        // Says whether the query should find anything. Two empty results agree with each other, so
        // without this a case could pass while testing nothing.
        bool findsSome = true;
    } cases[] = {
        {"любовь", AllForms, {}},
        {"любовь", ExactForm, SearchScope(NamedScope::NewTestament)},
        {"Иисус Христос", AllForms, SearchScope(NamedScope::NewTestament)},
        {"вера надежда любовь", AllForms, SearchScope::books(55, 77)},
        {"\"Сын Человеческий\"", AllForms, SearchScope(NamedScope::Gospels)},
        {"\"сын человеческий\"", ExactForm, SearchScope::books(33, 33)},
        {"\"Отче наш\" | \"отцы наши\"", AllForms, {}},
        {"\"свят*\" \"духа\" -господь", AllForms, SearchScope(NamedScope::NewTestament)},
        {"\"любовь\" вера", AllForms, {}},
        {"\"во веки веков\" аминь", AllForms, SearchScope(NamedScope::NewTestament)},
        {"бог -господь", AllForms, SearchScope(NamedScope::Pentateuch)},
        {"бог -\"и сказал\"", AllForms, SearchScope(NamedScope::OldTestament)},
        {"\"господь бог\" -израил*", AllForms, SearchScope(NamedScope::OldTestamentCanonical)},
        {"благослов*", AllForms, {}},
        {"свят* дух*", AllForms, SearchScope(NamedScope::ActsAndEpistles)},
        {"\"царство небес*\"", ExactForm, SearchScope(NamedScope::Gospels)},
        {"мир | покой", AllForms, SearchScope(NamedScope::Prophetic)},
        {"\"Царство Небесное\" | \"Царство Божие\"", AllForms, SearchScope(NamedScope::Gospels)},
        {"господь | бог -израиль", AllForms, SearchScope::books(1, 1)},
        {"Моисей", AllForms, SearchScope(NamedScope::Historical)},
        {"Павел", AllForms, SearchScope(NamedScope::ActsAndEpistles)},
        {"ее", AllForms, SearchScope(NamedScope::Wisdom)},
        {"мир", ExactForm, SearchScope::books(40, 45)},
        {"аллилуия", AllForms, SearchScope(NamedScope::Revelation)},
        {"иерусалим сион", AllForms, SearchScope::books(28, 28)},
        {"идти -шел", AllForms, SearchScope(NamedScope::Gospels), false},  // "шел" means every form of "идти" too
        {"спасительный | благодатный | терпеливость", AllForms, {}},       // words the text lacks: by their stems
        {"абракадабра", AllForms, {}, false},
        {"-мир", AllForms, {}, false},
    };
    for (const auto& c : cases) {
        // The same parsed query goes to both sides, so what is compared is the searching, not the
        // reading of the query.
        const WordQuery query = parseWordQuery(cp1251::fromUtf8(c.query));
        const auto found = search.find(search.prepare(query, c.matching), c.scope);
        // The scan reports line numbers, so the verse ids are turned into lines first. The lists
        // are compared as they stand, which makes the order of the verses part of the check.
        std::vector<int> lines;
        for (VerseId verse : found.verses) lines.push_back(search.verses().line(verse));
        const auto scanned = testing::scanWordSearch(bible, forms, query, c.matching, c.scope);
        EXPECT_EQ(lines, scanned) << c.query;
        EXPECT_EQ(!lines.empty(), c.findsSome) << c.query;
    }
}

}  // namespace
}  // namespace lexaro::search
