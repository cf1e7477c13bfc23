// A reference as typed in the reference box or given to lexaro-cli: any bytes. Over 200
// characters, or ill-formed UTF-8, is refused for that reason alone; one read without a problem
// names a book and is placed inside the text; the terminal's message for a refused one is
// well-formed UTF-8 without a control character.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "cli/passage_range.h"
#include "goto/goto_tables.h"
#include "navigation/reference_place.h"
#include "text/scripture.h"
#include "text/typed_reference.h"
#include "text/utf8.h"

namespace {

// Shown to a person: well-formed, no control character but the final line break.
bool printable(const std::string& message) {
    if (!lexaro::utf8::isValid(message) || !message.ends_with('\n')) return false;
    return std::none_of(message.begin(), message.end() - 1, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro;
    using text::ReferenceProblem;
    const text::Scripture& bible = text::Scripture::bible();
    static const go::GotoTables tables(bible);
    const std::string typed(reinterpret_cast<const char*>(data), size);
    const auto reference = text::readTypedReference(bible.books(), typed);

    const bool valid = utf8::isValid(typed);
    const auto characters = std::count_if(typed.begin(), typed.end(), [](char c) { return (c & 0xC0) != 0x80; });
    const bool tooLong = size > text::kLongestTypedReferenceBytes ||
                         (valid && static_cast<std::size_t>(characters) > text::kLongestTypedReference);
    if ((reference.problem == ReferenceProblem::TooLong) != tooLong) std::abort();
    if ((reference.problem == ReferenceProblem::NotText) != (!valid && !tooLong)) std::abort();
    if (!utf8::isValid(reference.bookAsTyped)) std::abort();
    if (reference.ok()) {
        if (reference.book < 1 || reference.book > bible.books().count()) std::abort();
        const auto place = navigation::locateReference(bible, reference);
        if (place.caret < 0 || place.caret > bible.size() || place.selectionEnd < place.caret) std::abort();
    }

    // The terminal's words: the input split at NUL bytes, as arguments come.
    cli::Arguments words(1);
    for (const char c : typed) {
        if (c == '\0')
            words.emplace_back();
        else
            words.back() += c;
    }
    const auto passage = cli::resolvePassage(words, bible, tables);
    if (const auto* problem = std::get_if<cli::PassageProblem>(&passage)) {
        if (!printable(cli::russianMessage(*problem))) std::abort();
    } else {
        // Every range of a list names verses the book has.
        const auto& ranges = std::get<std::vector<navigation::VerseRange>>(passage);
        if (ranges.empty()) std::abort();
        for (const auto& range : ranges)
            if (tables.verses(range.book, range.firstChapter) < range.firstVerse || range.firstVerse < 1) std::abort();
    }
    return 0;
}
