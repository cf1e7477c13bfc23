#pragma once
// The reader's own text, the Synodal translation carried in the program, read through the
// interface every Bible text shares. Its numbering is the reader's, so each verse is its own.

#include <optional>
#include <string_view>

#include "text/bible_text.h"
#include "text/scripture.h"

namespace lexaro::text {

// The text of one verse as the scripture writes it (cp1251): the verse line after its number and
// tab, without the line break; no heading or marker is part of it. Nothing when the text has no
// such verse. The one place a verse's text is cut from its line.
std::optional<std::string_view> verseTextOf(const Scripture& scripture, const VerseAddress& address);

class SynodalText final : public BibleText {
public:
    // scripture must outlive the text.
    explicit SynodalText(const Scripture& scripture);

    const TextInfo& info() const override { return info_; }
    std::vector<int> books() const override;
    TextVerse verse(const VerseAddress& address) const override;
    std::vector<TextVerse> chapter(int book, int chapter) const override;

private:
    // The verses of a chapter; chapter 0, Sirach's preface, is counted from its lines.
    int verseCount(int book, int chapter) const;

    const Scripture& scripture_;
    TextInfo info_;
};

}  // namespace lexaro::text
