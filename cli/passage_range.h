#pragma once
// A passage written in a terminal ("Ин. 3", "Ин.3:16-18", "Ин.3:36-4:2", "Мф 5:3-12; 6:9") resolved against the
// text: the verses it names, or why it names none, for each command to tell in its own words.

#include <string>
#include <variant>
#include <vector>

#include "cli/commands.h"
#include "goto/goto_tables.h"
#include "navigation/citation.h"
#include "text/scripture.h"
#include "text/typed_reference.h"

namespace lexaro::cli {

struct PassageProblem {
    enum class Kind {
        TooLong,           // longer than any reference can be
        NotText,           // not well-formed UTF-8 (never shown back)
        NotAReference,     // written: the words given
        UnknownBook,       // written: the book as given
        AmbiguousBook,     // written: the start of several books' names as given
        NoChapterGiven,    // book: its abbreviation (a book alone names no passage here)
        NoChapter,         // book: its abbreviation; written: the chapter as given
        EndsBeforeBegins,  // chapter: where the range ends
        NoSuchVerses,      // chapter: the chapter; verses: how many it has
    };
    Kind kind = Kind::NotAReference;
    std::string written;  // UTF-8
    std::string book;     // UTF-8
    int chapter = 0;
    int verses = 0;

    // 2 for what is malformed, 1 for what the text does not have.
    int exitCode() const;
};

inline constexpr std::size_t kLongestReference = text::kLongestTypedReference;

// The words joined by blanks, as one reference; a whole chapter when no verse is written, the
// whole book when it has one chapter and none is written. A list gives its ranges in order.
std::variant<std::vector<navigation::VerseRange>, PassageProblem> resolvePassage(const Arguments& words,
                                                                                 const text::Scripture& scripture,
                                                                                 const go::GotoTables& tables);

// "lexaro-cli: …" and a line break, as read and pdf tell it.
std::string russianMessage(const PassageProblem& problem);

}  // namespace lexaro::cli
