#pragma once
// A small shelf of Bible texts for the windows' tests, over the reader's own numbering: a Church
// Slavonic one numbered as the reader is, a Hebrew one written right to left that numbers the
// psalms as the Hebrew Bible does (the reader's Ps 50:3 is its 51:3) and has no New Testament,
// and a Greek New Testament that lacks John 3:16.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "text/bible_text.h"
#include "text/scripture.h"
#include "texts/text_shelf.h"

namespace lexaro::testing {

class FixtureBibleText : public text::BibleText {
public:
    // own gives the text's own verse of one of the reader's, nothing where it lacks it.
    using Numbering = std::function<std::optional<text::OwnVerses>(const text::VerseAddress&)>;

    FixtureBibleText(const text::Scripture& reader, text::TextInfo info, Numbering own)
        : reader_(reader), info_(std::move(info)), own_(std::move(own)) {}

    const text::TextInfo& info() const override { return info_; }
    std::vector<int> books() const override {
        std::vector<int> found;
        for (int book = 1; book <= reader_.books().count(); ++book)
            if (own_({book, 1, 1})) found.push_back(book);
        return found;
    }
    text::TextVerse verse(const text::VerseAddress& address) const override {
        text::TextVerse verse{address, std::nullopt, {}};
        if (address.verse < 1 || address.verse > reader_.verseCount(address.book, address.chapter)) return verse;
        verse.own = own_(address);
        if (verse.own)
            verse.text = info_.name + " " + std::to_string(verse.own->first.chapter) + ":" +
                         std::to_string(verse.own->first.verse) + " " + words(address);
        return verse;
    }
    std::vector<text::TextVerse> chapter(int book, int chapter) const override {
        std::vector<text::TextVerse> verses;
        for (int verse = 1; verse <= reader_.verseCount(book, chapter); ++verse)
            verses.push_back(this->verse({book, chapter, verse}));
        return verses;
    }

private:
    std::string words(const text::VerseAddress& address) const {
        // Long enough verses now and then, so that the columns' lines wrap unlike the main view's.
        const std::string word = info_.language == "he" ? "בְּרֵאשִׁ֖ית" : info_.language == "grc" ? "λόγος" : "слово";
        std::string text;
        for (int i = 0; i < 3 + (address.verse % 4) * 5; ++i) text += (i ? " " : "") + word;
        return text;
    }

    const text::Scripture& reader_;
    text::TextInfo info_;
    Numbering own_;
};

inline constexpr int kFixturePsalms = 22;
inline constexpr int kFixtureJohn = 54;
inline constexpr int kFixtureMatthew = 51;

class FixtureShelf : public texts::TextShelf {
public:
    explicit FixtureShelf(const text::Scripture& reader) {
        using text::OwnVerses;
        using text::VerseAddress;
        auto same = [](const VerseAddress& a) { return std::optional<OwnVerses>(OwnVerses{a, a}); };
        add(reader,
            {"FixSlavonic", "cu", "Synodal", "Церковнославянский для проверки", "Свободный", "Об этом тексте",
             "Источник славянский", false},
            same);
        add(reader,
            {"FixHebrew", "he", "Leningrad", "Hebrew for the tests", "Public domain", "About the Hebrew",
             "Hebrew source", true},
            [](const VerseAddress& a) -> std::optional<OwnVerses> {
                if (a.book >= kFixtureMatthew) return std::nullopt;  // no New Testament
                if (a.book == kFixturePsalms && a.chapter == 50) {
                    const VerseAddress own{a.book, 51, a.verse};
                    return OwnVerses{own, own};
                }
                return OwnVerses{a, a};
            });
        add(reader,
            {"FixGreek", "grc", "KJV", "Greek New Testament for the tests", "CC BY 4.0", "Attribution: tests",
             "Greek source", false},
            [](const VerseAddress& a) -> std::optional<OwnVerses> {
                if (a.book < kFixtureMatthew) return std::nullopt;
                if (a.book == kFixtureJohn && a.chapter == 3 && a.verse == 16) return std::nullopt;
                return OwnVerses{a, a};
            });
    }

    std::vector<text::TextInfo> texts() override {
        ++asked;
        std::vector<text::TextInfo> infos;
        for (const auto& text : texts_) infos.push_back(text->info());
        return infos;
    }
    const text::BibleText* text(const std::string& name) override {
        ++asked;
        for (const auto& text : texts_)
            if (text->info().name == name) return text.get();
        return nullptr;
    }
    int asked = 0;  // how often the shelf was asked anything

private:
    void add(const text::Scripture& reader, text::TextInfo info, FixtureBibleText::Numbering own) {
        texts_.push_back(std::make_unique<FixtureBibleText>(reader, std::move(info), std::move(own)));
    }
    std::vector<std::unique_ptr<FixtureBibleText>> texts_;
};

}  // namespace lexaro::testing
