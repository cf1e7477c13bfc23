#pragma once
// The preferences page "Копирование отрывка": where the reference stands, whether the verses
// carry their numbers, a line per verse or one paragraph; a sample shows the chosen form.

#include "navigation/citation.h"
#include "preferences/preferences_page.h"
#include "text/bible_text.h"
#include "text/scripture.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace lexaro::preferences {

class CitationPage : public PreferencesPage {
    Q_OBJECT
public:
    // text: the scripture's own, which the sample is read from.
    CitationPage(const text::Scripture& scripture, const text::BibleText& text, QWidget* parent = nullptr);

    QString title() const override;
    void apply() override;

    navigation::CitationFormat shownFormat() const;

private:
    void showSample();

    const text::Scripture& scripture_;
    const text::BibleText& text_;
    QRadioButton* ReferenceBefore_ = nullptr;
    QRadioButton* ReferenceAfter_ = nullptr;
    QCheckBox* VerseNumbers_ = nullptr;
    QRadioButton* LinePerVerse_ = nullptr;
    QRadioButton* OneParagraph_ = nullptr;
    QLabel* Sample_ = nullptr;
};

}  // namespace lexaro::preferences
