// texts, read --text and compare: the SWORD texts beside the reader's own.

#include <ostream>
#include <variant>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/passage_range.h"
#include "goto/goto_tables.h"
#include "navigation/text_citation.h"
#include "navigation/verse_line.h"
#include "program/program_data.h"
#include "sword/sword_loader.h"
#include "text/cp1251.h"

namespace lexaro::cli {
namespace {

// "Пс.50:3" for one verse of the reader's, with its book's abbreviation; Sirach's preface as chapter 0.
std::string readerReference(const text::Scripture& bible, const text::VerseAddress& address) {
    // Joined by bookReference in the program's CP1251 and converted once as a whole, since the
    // commands print UTF-8.
    const std::string numbers = std::to_string(address.chapter) + ":" + std::to_string(address.verse);
    return cp1251::toUtf8(text::bookReference(bible.books().book(address.book).abbreviation, numbers));
}

// The text's own verses with the reader's abbreviations and the text's numbers: "Пс.51:3",
// "Рим.16:25-27", "Мал.3:19"; a book the reader does not have by its OSIS id ("PrAzar 1:1").
std::string ownReference(const text::Scripture& bible, const text::BibleText& text, const text::TextVerse& verse) {
    return navigation::ownReference(bible.books().book(verse.address.book).abbreviation, verse,
                                    text.otherBook(verse.address));
}

// The Synodal text leads the list and is there even with a null library, so the unknown-name
// message of readTextCommand has at least one name to offer.
std::string textNames(const ProgramData& data, const bibles::TextLibrary* library) {
    std::string names = data.synodalText().info().name;
    if (library)
        for (const text::BibleText* text : library->texts()) names += ", " + text->info().name;
    return names;
}

}  // namespace

// Writes one tab-separated line a text: name, language, versification, description. The Synodal
// line is written before the library is asked for, so when the library cannot be had the output
// still holds that line, while the reason goes to err and the exit code is kNotFound.
int textsCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "Использование: lexaro-cli texts\n";
        return kUsage;
    }
    auto line = [&out](const text::TextInfo& info) {
        out << info.name << '\t' << info.language << '\t' << info.versification << '\t' << info.description << '\n';
    };
    line(data.synodalText().info());
    bibles::SwordTexts& texts = data.swordTexts();
    const bibles::TextLibrary* library = texts.library();
    if (!library) {
        err << "lexaro-cli: " << texts.error() << '\n';
        return kNotFound;
    }
    for (const text::BibleText* text : library->texts()) line(text->info());
    return 0;
}

// Does the work of read --text once readCommand has parsed the words. The reference is resolved
// before the name is looked up, so a bad reference is reported even when the name is unknown too.
// Each output line has three columns: the verse in the reader's numbering, the verse in the text's
// own numbering, and the words.
int readTextCommand(const ProgramData& data, const std::string& name, const Arguments& reference, std::ostream& out,
                    std::ostream& err) {
    const auto& bible = data.scripture();
    const go::GotoTables& tables = data.gotoTables();
    const auto resolved = resolvePassage(reference, bible, tables);
    if (const auto* problem = std::get_if<PassageProblem>(&resolved)) {
        err << russianMessage(*problem);
        return problem->exitCode();
    }
    const auto& ranges = std::get<std::vector<navigation::VerseRange>>(resolved);
    // Calls print for each verse of each range in order, in the reader's numbering. For a range
    // from 3:16 to 5:2, chapter 3 runs from 16 to its last verse, chapter 4 from 1 to its last,
    // and chapter 5 from 1 to 2. The verse counts of the chapters come from the goto tables.
    auto eachVerse = [&ranges, &tables](const auto& print) {
        for (const auto& range : ranges)
            for (int chapter = range.firstChapter; chapter <= range.lastChapter; ++chapter) {
                const int from = chapter == range.firstChapter ? range.firstVerse : 1;
                const int to = chapter == range.lastChapter ? range.lastVerse : tables.verses(range.book, chapter);
                for (int verse = from; verse <= to; ++verse) print(text::VerseAddress{range.book, chapter, verse});
            }
    };
    // Decided before data.swordTexts() is called, so the Synodal text can be read without a SWORD
    // library. The name must match exactly.
    if (name == data.synodalText().info().name) {  // the reader's own, in its own numbers
        eachVerse([&](const text::VerseAddress& address) {
            // A verse for which verseLine gives nothing is left out, without a message and without
            // changing the exit code.
            if (const auto line =
                    navigation::verseLine(bible, data.synodalText(), address.book, address.chapter, address.verse)) {
                const std::string reference = cp1251::toUtf8(line->reference);
                // The reference is written twice to keep the three columns of the other branch, as
                // here both numberings are the same.
                out << reference << '\t' << reference << '\t' << cp1251::toUtf8(line->body) << '\n';
            }
        });
        return 0;
    }
    bibles::SwordTexts& texts = data.swordTexts();
    const bibles::TextLibrary* library = texts.library();
    // A missing library and an unknown name both end in null and share the message below; only the
    // missing library adds its own error as a second line.
    const text::BibleText* chosen = library ? library->text(name) : nullptr;
    if (!chosen) {
        err << "lexaro-cli: нет текста «" << shownArgument(name) << "»; тексты: " << textNames(data, library) << '\n';
        if (!library) err << "lexaro-cli: " << texts.error() << '\n';
        return kBadArgument;
    }
    eachVerse([&](const text::VerseAddress& address) {
        // The first column is taken from found.address, the address the text returns with the
        // verse, rather than from the one asked for. Unlike compareCommand, this does not look at
        // found.own, so every verse asked for gives a line.
        const text::TextVerse found = chosen->verse(address);
        out << readerReference(bible, found.address) << '\t' << ownReference(bible, *chosen, found) << '\t'
            << found.text << '\n';
    });
    return 0;
}

// Sets one verse side by side in the texts, one line each: the text's name, the reference in that
// text's numbering, the words. The Synodal line comes first and does not depend on the library.
int compareCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "Использование: lexaro-cli compare ССЫЛКА   (например, \"Ин. 3:16\")\n";
        return kUsage;
    }
    const auto& bible = data.scripture();
    const go::GotoTables& tables = data.gotoTables();
    const auto resolved = resolvePassage(args, bible, tables);
    if (const auto* problem = std::get_if<PassageProblem>(&resolved)) {
        err << russianMessage(*problem);
        return problem->exitCode();
    }
    // Only the first verse of the first range is compared, so "Ин. 3:16-18" shows 3:16 alone.
    // front() relies on resolvePassage giving at least one range when it reports no problem.
    const auto& range = std::get<std::vector<navigation::VerseRange>>(resolved).front();
    const text::VerseAddress address{range.book, range.firstChapter, range.firstVerse};
    if (const auto line =
            navigation::verseLine(bible, data.synodalText(), address.book, address.chapter, address.verse))
        out << data.synodalText().info().name << '\t' << cp1251::toUtf8(line->reference) << '\t'
            << cp1251::toUtf8(line->body) << '\n';
    bibles::SwordTexts& texts = data.swordTexts();
    const bibles::TextLibrary* library = texts.library();
    if (!library) {
        err << "lexaro-cli: " << texts.error() << '\n';
        return kNotFound;
    }
    for (const text::BibleText* text : library->texts()) {
        const text::TextVerse found = text->verse(address);
        // A text whose found.own is false is passed over silently, and the exit code stays 0 even
        // if that leaves the Synodal line alone.
        if (found.own)
            out << text->info().name << '\t' << ownReference(bible, *text, found) << '\t' << found.text << '\n';
    }
    return 0;
}

}  // namespace lexaro::cli
