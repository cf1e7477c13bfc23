#pragma once
// One Bible module of a SWORD library, read verse by verse on the reader's addresses. Its text is
// plain, markup stripped (Strong's numbers, morphology, notes and headings left out); a verse it
// lacks is said to be lacking, never replaced by another: SWORD positions a key of a missing book
// or testament somewhere else, so every key is checked where it landed.

#include <memory>
#include <optional>

#include "sword/text_library.h"
#include "sword/verse_mapping.h"

namespace sword {
class SWModule;
class VerseKey;
}  // namespace sword

namespace lexaro::bibles {

// The module's About text, which SWORD writes with RTF escapes ("\par", "\u1234?"), as plain text.
std::string plainAbout(std::string_view about);

class SwordText : public text::BibleText {
public:
    // module and counts must outlive the text.
    SwordText(sword::SWModule& module, const VerseCounts& counts);
    ~SwordText() override;

    const text::TextInfo& info() const override { return info_; }
    std::vector<int> books() const override;
    text::TextVerse verse(const text::VerseAddress& address) const override;
    std::vector<text::TextVerse> chapter(int book, int chapter) const override;
    std::string otherBook(const text::VerseAddress& address) const override;

private:
    // Positions the key on one of the module's verses; false when the module has no such verse.
    bool position(const std::string& book, int chapter, int verse) const;
    std::string read(const OwnPlace& place) const;  // empty when none of the verses is there

    sword::SWModule& module_;
    const VerseCounts& counts_;
    text::TextInfo info_;
    VerseMapping mapping_;
    std::unique_ptr<sword::VerseKey> key_;
    mutable std::optional<std::vector<int>> books_;
};

}  // namespace lexaro::bibles
