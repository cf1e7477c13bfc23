/*
 * Finds where one of the reader's verses lies in another versification, using SWORD's translation
 * and rules derived from verse counts. The constructor looks the versifications up and derives the
 * rules once; queries then read them without changing them. By default a query first tries a run
 * aligned straight with the Synodal chapters, then lets SWORD translate the verse and, for a book
 * with rules, moves the result from the common numbering to the target's. A verse without a
 * counterpart is dropped, so the answer can be empty.
 */
#include "sword/verse_mapping.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>

#include "sword/synodal_books.h"
#include "text/book_table.h"

namespace lexaro::bibles {
namespace {

using System = sword::VersificationMgr::System;

constexpr int kLongestRun = 4;  // chapters on either side of a run whose boundaries differ

// The KJV stands in for a name the manager does not know. The pointers are later compared for
// identity, which is how a target that is the Synodal itself is recognised.
const System* systemNamed(const std::string& name) {
    auto* manager = sword::VersificationMgr::getSystemVersificationMgr();
    const System* system = manager->getVersificationSystem(name.c_str());
    return system ? system : manager->getVersificationSystem("KJV");
}

// The lookup numbers books from 1 and getBook counts from 0, hence the step down. A book the
// system lacks gives null, which callers must test for.
const sword::VersificationMgr::Book* bookOf(const System* system, const std::string& osis) {
    const int number = system->getBookNumberByOSISName(osis.c_str());
    return number >= 1 ? system->getBook(number - 1) : nullptr;
}

std::vector<int> verseCounts(const sword::VersificationMgr::Book& book) {
    std::vector<int> counts;
    for (int chapter = 1; chapter <= book.getChapterMax(); ++chapter) counts.push_back(book.getVerseMax(chapter));
    return counts;
}

struct Translated {
    std::string book;
    int chapter = 0;
    int verse = 0;
    int last = 0;
};

// translateVerse writes its answer over its arguments and may point name at another book's id, so
// the result copies it into a string of its own. Taking the larger of verse and last keeps a range
// from ending before it begins.
Translated translate(const System* from, const System* to, const std::string& book, int chapter, int verse) {
    const char* name = book.c_str();
    int last = verse;
    from->translateVerse(to, &name, &chapter, &verse, &last);
    return {name, chapter, verse, std::max(verse, last)};
}

}  // namespace

VerseMapping::VerseMapping(const std::string& versification, const VerseCounts& counts)
    : name_(versification), counts_(counts) {
    synodal_ = systemNamed("Synodal");
    target_ = systemNamed(versification);
    common_ = systemNamed("KJVA");
    // A Synodal target needs no rules, since places hands its numbers back as they are, and
    // neither does the KJVA, against which the rules are measured. The three systems must be set
    // before this call.
    if (target_ != synodal_ && target_ != common_) deriveRules();
}

// Stores rules for the books whose chapter sizes differ from the common versification's although
// SWORD passes their numbers through. Equal books, books SWORD does map and books the common
// versification lacks get no entry, and without one places keeps to SWORD's answer.
void VerseMapping::deriveRules() {
    for (int index = 0; index < target_->getBookCount(); ++index) {
        const auto* targetBook = target_->getBook(index);
        const std::string osis = targetBook->getOSISName();
        const auto* commonBook = bookOf(common_, osis);
        if (!commonBook) continue;
        const std::vector<int> target = verseCounts(*targetBook);
        const std::vector<int> common = verseCounts(*commonBook);
        if (target == common) continue;
        // SWORD maps the book: its numbers are already the target's.
        bool unmapped = true;
        // The last verse of each chapter is the probe. If one lands on another number, SWORD has a
        // mapping for this book, and correcting its result again would shift the verses twice.
        for (std::size_t chapter = 1; chapter <= target.size() && unmapped; ++chapter) {
            const int last = target[chapter - 1];
            const Translated there = translate(target_, common_, osis, static_cast<int>(chapter), last);
            unmapped = there.book == osis && there.chapter == static_cast<int>(chapter) && there.verse == last;
        }
        if (!unmapped) continue;

        // The chapters whose title the Synodal numbers as verses: SWORD maps those verses to the
        // common chapter's heading (verse 0). Titles stand first, so a chapter's first verses tell.
        std::set<int> titled;
        if (const auto* synodalBook = bookOf(synodal_, osis))
            for (int chapter = 1; chapter <= synodalBook->getChapterMax(); ++chapter)
                for (int verse = 1; verse <= std::min(3, synodalBook->getVerseMax(chapter)); ++verse) {
                    const Translated there = translate(synodal_, common_, osis, chapter, verse);
                    if (there.book == osis && there.verse == 0) titled.insert(there.chapter);
                }

        BookRules rules;
        rules.targetCounts = target;
        // One entry for each common chapter. Those left over once the target's chapters run out
        // keep chapter 0, which corrected reads as no place.
        rules.chapters.resize(common.size());
        // Where both have as many chapters, a run spans as many on either side (the psalms'
        // titles must not pair chapters off); else the chapters' boundaries moved (Joel, Malachi).
        const bool even = target.size() == common.size();
        std::size_t i = 0;
        std::size_t j = 0;
        auto sum = [](const std::vector<int>& counts, std::size_t from, std::size_t extra) {
            return std::accumulate(counts.begin() + static_cast<long>(from),
                                   counts.begin() + static_cast<long>(from + extra + 1), 0);
        };
        while (i < common.size() && j < target.size()) {
            if (common[i] == target[j]) {
                rules.chapters[i++] = {ChapterRule::Kind::Same, static_cast<int>(++j), 0, 0};
                continue;
            }
            int best = -1;
            std::size_t runCommon = 0;
            std::size_t runTarget = 0;
            for (std::size_t di = 0; di < kLongestRun && i + di < common.size(); ++di)
                for (std::size_t dj = 0; dj < kLongestRun && j + dj < target.size(); ++dj) {
                    if ((even && di != dj) || (di == 0 && dj == 0)) continue;
                    if (sum(common, i, di) != sum(target, j, dj)) continue;
                    // The run with the fewest chapters wins, and on a tie the first one found. A
                    // longer run has more room to match by chance and would swallow chapters that
                    // align by themselves.
                    if (best < 0 || static_cast<int>(di + dj) < best) {
                        best = static_cast<int>(di + dj);
                        runCommon = di;
                        runTarget = dj;
                    }
                }
            if (best >= 0) {
                int before = 0;
                // In Malachi, 18 and 6 verses here stand against 24 in the target's chapter 3.
                // Both chapters name chapter 3, with before 0 and 18, so 4:1 becomes 3:19.
                for (std::size_t k = 0; k <= runCommon; ++k) {
                    rules.chapters[i + k] = {ChapterRule::Kind::Run, static_cast<int>(j + 1), before, 0};
                    before += common[i + k];
                }
                i += runCommon + 1;
                j += runTarget + 1;
            } else if (target[j] > common[i] && titled.count(static_cast<int>(i + 1))) {
                // With 21 verses in the target against 19 here the title takes 2, and the common
                // verse 1 becomes the target's verse 3.
                rules.chapters[i] = {ChapterRule::Kind::Title, static_cast<int>(j + 1), 0, target[j] - common[i]};
                ++i;
                ++j;
            } else {  // verses at the end that the other does not have
                rules.chapters[i++] = {ChapterRule::Kind::Same, static_cast<int>(++j), 0, 0};
            }
        }
        rules.direct = directRuns(osis, target);
        rules_.emplace(osis, std::move(rules));
    }
}

// Aligns Synodal chapters with the target's without going through the common numbering; SWORD's
// translation serves to confirm that both runs hold the same passage, which equal sums alone would
// not show. An entry with chapter 0 marks a chapter without a run.
std::vector<VerseMapping::DirectRule> VerseMapping::directRuns(const std::string& osis,
                                                               const std::vector<int>& target) const {
    std::vector<DirectRule> direct;
    const auto* synodalBook = bookOf(synodal_, osis);
    if (!synodalBook) return direct;
    const std::vector<int> synodal = verseCounts(*synodalBook);
    direct.resize(synodal.size());
    // The common chapters SWORD puts each Synodal chapter's verses in; none when some go to
    // another book (Daniel 3's song, in the Prayer of Azariah).
    struct Span {
        int first = 0;
        int last = 0;
        bool whole = true;
    };
    std::vector<Span> spans(synodal.size());
    for (std::size_t chapter = 1; chapter <= synodal.size(); ++chapter) {
        Span& span = spans[chapter - 1];
        for (int verse = 1; verse <= synodal[chapter - 1]; ++verse) {
            const Translated there = translate(synodal_, common_, osis, static_cast<int>(chapter), verse);
            if (there.book != osis || there.chapter < 1) {
                span.whole = false;
                break;
            }
            span.first = span.first ? std::min(span.first, there.chapter) : there.chapter;
            span.last = std::max(span.last, there.chapter);
        }
    }
    auto sum = [](const std::vector<int>& counts, std::size_t from, std::size_t extra) {
        return std::accumulate(counts.begin() + static_cast<long>(from),
                               counts.begin() + static_cast<long>(from + extra + 1), 0);
    };
    // The run that starts at Synodal chapter i and the target's chapter j; slack: how far SWORD's
    // chapters may stray from the target's, which divide a chapter off elsewhere (Synodal and Hebrew
    // 1 Sam 24:1 are KJV 23:29).
    auto run = [&](std::size_t i, std::size_t j, int slack) {
        // Tries 0 to 6 further chapters, both sides together, so the shortest run is found first.
        // The value returned is the number of Synodal chapters after the first: 0 is a run of one
        // chapter, not a failure.
        for (std::size_t length = 0; length <= 2 * (kLongestRun - 1); ++length)
            for (std::size_t di = 0; di <= length; ++di) {
                const std::size_t dj = length - di;
                if (di >= kLongestRun || dj >= kLongestRun || i + di >= synodal.size() || j + dj >= target.size())
                    continue;
                if (sum(synodal, i, di) != sum(target, j, dj)) continue;
                // The run's verses all lie in the run's chapters as SWORD maps them: the same
                // passage, only divided otherwise.
                bool same = true;
                // spans holds chapter numbers while j is an index, hence the + 1. With a slack of
                // 1, a Synodal chapter 24 that SWORD spreads over 23 and 24 still fits the
                // target's 24.
                for (std::size_t k = i; k <= i + di && same; ++k)
                    same = spans[k].whole && spans[k].first >= static_cast<int>(j + 1) - slack &&
                           spans[k].last <= static_cast<int>(j + dj + 1) + slack;
                if (same) return std::optional<std::size_t>(di);
            }
        return std::optional<std::size_t>();
    };
    for (std::size_t i = 0; i < synodal.size();) {
        const Span& span = spans[i];
        // A chapter with no recorded span has first 0; raising it to 1 keeps the unsigned index
        // from wrapping.
        std::size_t j = static_cast<std::size_t>(std::max(span.first, 1) - 1);
        std::optional<std::size_t> length;
        if (span.whole && span.first >= 1) length = run(i, j, 0);
        if (!length && span.whole && i < target.size()) {
            j = i;  // the target's chapter of the same number
            length = run(i, j, 1);
        }
        if (!length) {
            ++i;
            continue;
        }
        int before = 0;
        for (std::size_t k = i; k <= i + *length; ++k) {
            direct[k] = {static_cast<int>(j + 1), before};
            before += synodal[k];
        }
        i += *length + 1;
    }
    return direct;
}

// Places a Synodal verse by counting through its run. 1 Sam 20:43 has ordinal 43; the target's
// chapter 20 holds 42, so 1 is left and the answer is 21:1. With no rules or no run the result is
// empty, and places turns to SWORD's translation.
std::optional<OwnPlace> VerseMapping::directPlace(const std::string& osis, int chapter, int verse) const {
    const auto found = rules_.find(osis);
    if (found == rules_.end() || chapter < 1 || chapter > static_cast<int>(found->second.direct.size()))
        return std::nullopt;
    const DirectRule& rule = found->second.direct[static_cast<std::size_t>(chapter - 1)];
    const std::vector<int>& counts = found->second.targetCounts;
    if (rule.chapter < 1) return std::nullopt;
    int ordinal = rule.before + verse;
    std::size_t targetChapter = static_cast<std::size_t>(rule.chapter);
    while (targetChapter <= counts.size() && ordinal > counts[targetChapter - 1])
        ordinal -= counts[targetChapter++ - 1];
    if (targetChapter > counts.size()) return std::nullopt;
    return OwnPlace{osis, static_cast<int>(targetChapter), ordinal, ordinal};
}

// Moves a position from the common numbering to the target's. titleIndex is the verse's number in
// its Synodal chapter and synodalTitles the number of that chapter's opening verses SWORD puts in
// the heading; the Title case alone uses them. The book must have rules, since at throws
// otherwise.
std::optional<OwnPlace> VerseMapping::corrected(const std::string& book, int chapter, int verse, int titleIndex,
                                                int synodalTitles) const {
    const BookRules& rules = rules_.at(book);
    if (chapter < 1 || chapter > static_cast<int>(rules.chapters.size())) return std::nullopt;
    const ChapterRule& rule = rules.chapters[static_cast<std::size_t>(chapter - 1)];
    if (rule.chapter < 1) return std::nullopt;
    auto count = [&](int targetChapter) {
        return targetChapter <= static_cast<int>(rules.targetCounts.size())
                   ? rules.targetCounts[static_cast<std::size_t>(targetChapter - 1)]
                   : 0;
    };
    switch (rule.kind) {
        case ChapterRule::Kind::Same:
            // Verse 0 is a heading and has no number here, and a verse beyond the target's count
            // has no counterpart.
            if (verse < 1 || verse > count(rule.chapter)) return std::nullopt;
            return OwnPlace{book, rule.chapter, verse, verse};
        case ChapterRule::Kind::Title:
            if (verse >= 1) return OwnPlace{book, rule.chapter, verse + rule.titled, verse + rule.titled};
            // The title, which the common versification does not number: verse for verse when
            // both count it alike, else all of it.
            if (synodalTitles == rule.titled && titleIndex >= 1)
                return OwnPlace{book, rule.chapter, titleIndex, titleIndex};
            return OwnPlace{book, rule.chapter, 1, rule.titled};
        case ChapterRule::Kind::Run: {
            if (verse < 1) return std::nullopt;
            int ordinal = rule.before + verse;
            int targetChapter = rule.chapter;
            while (count(targetChapter) > 0 && ordinal > count(targetChapter)) ordinal -= count(targetChapter++);
            if (count(targetChapter) == 0) return std::nullopt;
            return OwnPlace{book, targetChapter, ordinal, ordinal};
        }
    }
    return std::nullopt;
}

std::vector<OwnPlace> VerseMapping::places(const text::VerseAddress& address, Mapping mapping) const {
    const std::string osis(osisBook(address.book));
    if (osis.empty() || address.verse < 1) return {};
    if (address.chapter == 0) {
        // Sirach's preface: SWORD keeps it as the book's introduction.
        if (address.book != text::kSirachBook || !bookOf(target_, osis)) return {};
        return {OwnPlace{osis, 0, 0, 0}};
    }
    const auto* synodalBook = bookOf(synodal_, osis);
    if (!synodalBook || address.chapter > synodalBook->getChapterMax()) return {};
    const int synodalCount = synodalBook->getVerseMax(address.chapter);
    if (address.verse > synodalCount) return {};
    // Where this edition joins a chapter's last verses into one (Ps 114:8 holds SWORD's 114:8–9).
    int lastVerse = address.verse;
    const auto& bookCounts = counts_[static_cast<std::size_t>(address.book - 1)];
    const int ours = address.chapter < static_cast<int>(bookCounts.size())
                         ? bookCounts[static_cast<std::size_t>(address.chapter)]
                         : 0;
    // With 8 verses here and 9 in SWORD's chapter, verse 8 stands for 8 and 9, and the loop below
    // places both.
    if (address.verse == ours && synodalCount > ours) lastVerse = synodalCount;

    std::vector<OwnPlace> places;
    // Joins a place to the previous one when it lies in the same chapter and touches or overlaps
    // it: verse 8 and then 9 give one place, 8 to 9. A place in another chapter begins a new
    // entry, in reading order.
    auto add = [&places](const OwnPlace& place) {
        if (!places.empty() && places.back().book == place.book && places.back().chapter == place.chapter &&
            place.first <= places.back().last + 1) {
            places.back().first = std::min(places.back().first, place.first);
            places.back().last = std::max(places.back().last, place.last);
        } else {
            places.push_back(place);
        }
    };
    // The verses of the chapter's title, as the Synodal numbers them and SWORD maps them to none.
    int synodalTitles = 0;
    if (!rules_.empty())
        while (synodalTitles < synodalCount &&
               translate(synodal_, common_, osis, address.chapter, synodalTitles + 1).verse == 0)
            ++synodalTitles;

    for (int verse = address.verse; verse <= lastVerse; ++verse) {
        if (target_ == synodal_) {
            add({osis, address.chapter, verse, verse});
            continue;
        }
        // A direct run goes first because SWORD's translation passes through the common numbering,
        // where the verses of a title lose their numbers.
        if (mapping == Mapping::Corrected)
            if (const auto direct = directPlace(osis, address.chapter, verse)) {
                add(*direct);
                continue;
            }
        Translated own = translate(synodal_, target_, osis, address.chapter, verse);
        if (own.verse == 0) {
            // Verse 0 is the chapter's heading: a title the target does not number. But SWORD also
            // gives it where its way back from the common versification fails (NRSVA 3 John 14,
            // which the common one has whole): the common verse stands there, if the target has it.
            const Translated common = translate(synodal_, common_, osis, address.chapter, verse);
            // If the common verse is 0 as well, this is a real title: own keeps its 0 and is
            // placed by the title rule or left out.
            if (common.verse > 0) own = common;
        }
        // For a book with rules SWORD's step from common to target changes nothing, so own still
        // carries common numbers, as corrected expects. A verse the rules cannot place is left
        // out; the code below would take its number as the target's and could name another verse.
        if (mapping == Mapping::Corrected && rules_.count(own.book)) {
            if (auto place = corrected(own.book, own.chapter, own.verse, verse, synodalTitles)) add(*place);
            if (own.last > own.verse)
                if (auto place = corrected(own.book, own.chapter, own.last, verse, synodalTitles)) add(*place);
            continue;
        }
        // SWORD's numbers are tested against the target's own chapters, since a translation may
        // name a verse that is not there. A range running past the end is cut at the chapter's
        // last verse.
        const auto* book = bookOf(target_, own.book);
        if (!book || own.chapter < 1 || own.chapter > book->getChapterMax() || own.verse < 1) continue;
        const int count = book->getVerseMax(own.chapter);
        if (own.verse > count) continue;
        add({own.book, own.chapter, own.verse, std::min(own.last, count)});
    }
    return places;
}

}  // namespace lexaro::bibles
