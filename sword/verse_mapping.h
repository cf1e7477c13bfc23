#pragma once
// Turns one of the reader's verses into the verses of another versification, through the SWORD
// library's own mapping (VersificationMgr::System::translateVerse, what VerseKey::positionFrom
// uses), corrected where that mapping is wrong.
//
// SWORD maps every versification through a common one (KJVA) and has no mapping table for some
// (Leningrad): it reads their numbers as the KJV's, although the Hebrew numbering counts a psalm's
// title as verses and divides some chapters elsewhere (Synodal Ps 50:3 is Leningrad Ps 51:3, not
// 51:1; Synodal Mal 4:1 is Leningrad Mal 3:19). The correction is derived from the versifications'
// own verse counts, book by book, where SWORD's mapping of a book is the identity but its chapters
// differ from the common versification's. First, a run of Synodal chapters that holds as many verses
// as the target's chapters SWORD puts them in is the same passage divided otherwise, aligned verse
// for verse (the Synodal counts a psalm's title as the Hebrew does; 1 Sam 20:43 is Hebrew 21:1).
// Else the common versification's chapters are aligned with the target's the same way, and a
// chapter with more verses than the common one that no run accounts for, where the Synodal counts
// a title, holds that title first.

#include <map>
#include <optional>
#include <string>
#include <vector>
#include <versificationmgr.h>

#include "sword/text_library.h"
#include "text/address.h"

namespace lexaro::bibles {

// Verses first to last of one chapter of a versification's book.
struct OwnPlace {
    std::string book;  // OSIS id
    int chapter = 0;
    int first = 0;
    int last = 0;
    bool operator==(const OwnPlace&) const = default;
};

class VerseMapping {
public:
    // versification: a SWORD versification name ("Leningrad"); an unknown one reads as the KJV,
    // as SWORD reads it. counts: the reader's verses.
    VerseMapping(const std::string& versification, const VerseCounts& counts);

    const std::string& versification() const { return name_; }
    // Where the reader's verse lies in the versification; nothing when it has no such verse. The
    // verses of Sirach's preface lie in the book's introduction (chapter 0, verse 0), where SWORD
    // keeps the preface. A reader's verse may cover verses of two chapters: the places are in order.
    // SwordOnly: SWORD's mapping alone, for a module that keeps its text where SWORD puts it
    // rather than where its versification says (the WEB has 3 John 15 in verse 14).
    enum class Mapping { Corrected, SwordOnly };
    std::vector<OwnPlace> places(const text::VerseAddress& address, Mapping mapping = Mapping::Corrected) const;

private:
    // How one chapter of the common versification lies in the target's, for a book SWORD leaves
    // unmapped.
    struct ChapterRule {
        enum class Kind { Same, Run, Title } kind = Kind::Same;
        int chapter = 0;  // the target's chapter (Same, Title) or the run's first (Run)
        int before = 0;   // Run: the run's verses before this chapter in the common versification
        int titled = 0;   // Title: the verses the title takes
    };
    // A run of Synodal chapters that holds as many verses as a run of the target's, SWORD putting
    // all of them in the target's chapters: the same passage divided otherwise, verse for verse.
    struct DirectRule {
        int chapter = 0;  // the target's first chapter of the run; 0: none
        int before = 0;   // the run's Synodal verses before this chapter
    };
    struct BookRules {
        std::vector<ChapterRule> chapters;  // [chapter - 1] of the common versification
        std::vector<int> targetCounts;      // [chapter - 1] of the target
        std::vector<DirectRule> direct;     // [chapter - 1] of the Synodal
    };
    void deriveRules();
    std::vector<DirectRule> directRuns(const std::string& osis, const std::vector<int>& target) const;
    std::optional<OwnPlace> directPlace(const std::string& osis, int chapter, int verse) const;
    std::optional<OwnPlace> corrected(const std::string& book, int chapter, int verse, int titleIndex,
                                      int synodalTitles) const;

    std::string name_;
    const VerseCounts& counts_;
    using System = sword::VersificationMgr::System;
    const System* synodal_ = nullptr;
    const System* target_ = nullptr;
    const System* common_ = nullptr;          // the one SWORD maps every other through
    std::map<std::string, BookRules> rules_;  // the books SWORD leaves unmapped though they differ
};

}  // namespace lexaro::bibles
