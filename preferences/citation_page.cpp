/*
 * Lets the reader choose how a copied passage is laid out and shows the result on a sample from
 * the scripture itself. The buttons hold the whole state: shownFormat() reads them into a
 * CitationFormat, which showSample() uses for the preview and apply() stores. The stored format is
 * read once, when the page is built, and toggling a button changes only the sample until apply()
 * runs.
 */
#include "preferences/citation_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "preferences/citation_choice.h"
#include "text/cp1251.h"
#include "ui/qt_text.h"

namespace lexaro::preferences {
namespace {

// Two short verses, enough to show each layout.
constexpr auto kSampleBook = cp1251::literal("Ин.");
constexpr int kSampleChapter = 1;
constexpr int kSampleFirstVerse = 1;
constexpr int kSampleLastVerse = 2;
// The sample wraps at about this many letters of the window's font.
constexpr int kSampleLetters = 52;

}  // namespace

CitationPage::CitationPage(const text::Scripture& scripture, const text::BibleText& text, QWidget* parent)
    : PreferencesPage(parent), scripture_(scripture), text_(text) {
    setObjectName(QStringLiteral("CitationPage"));
    auto* layout = new QVBoxLayout(this);

    // Radio buttons with the same parent exclude one another, so each pair needs its own group
    // box. Moving all four into one box would let only one of them be checked.
    auto* reference = named(new QGroupBox(QStringLiteral("Ссылка на место"), this), "ReferenceBox");
    auto* referenceLayout = new QVBoxLayout(reference);
    ReferenceBefore_ =
        named(new QRadioButton(QStringLiteral("Перед текстом, в квадратных скобках"), reference), "ReferenceBefore");
    ReferenceAfter_ =
        named(new QRadioButton(QStringLiteral("После текста, в круглых скобках"), reference), "ReferenceAfter");
    referenceLayout->addWidget(ReferenceBefore_);
    referenceLayout->addWidget(ReferenceAfter_);
    layout->addWidget(reference);

    auto* verses = named(new QGroupBox(QStringLiteral("Стихи"), this), "VersesBox");
    auto* versesLayout = new QVBoxLayout(verses);
    // A check box takes no part in that exclusion, so it can share the box with the two layout
    // buttons.
    VerseNumbers_ = named(new QCheckBox(QStringLiteral("Номера стихов перед стихами"), verses), "VerseNumbers");
    LinePerVerse_ = named(new QRadioButton(QStringLiteral("Каждый стих с новой строки"), verses), "LinePerVerse");
    OneParagraph_ = named(new QRadioButton(QStringLiteral("Все стихи одним абзацем"), verses), "OneParagraph");
    versesLayout->addWidget(VerseNumbers_);
    versesLayout->addWidget(LinePerVerse_);
    versesLayout->addWidget(OneParagraph_);
    layout->addWidget(verses);

    auto* sample = named(new QGroupBox(QStringLiteral("Образец"), this), "SampleBox");
    auto* sampleLayout = new QVBoxLayout(sample);
    Sample_ = named(new QLabel(sample), "Sample");
    // Keeps Qt from guessing the format and reading verse text as markup.
    Sample_->setTextFormat(Qt::PlainText);
    Sample_->setWordWrap(true);
    Sample_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Measured from the average letter width, so the width follows the font instead of being a
    // fixed number of pixels.
    Sample_->setMinimumWidth(fontMetrics().averageCharWidth() * kSampleLetters);
    // The tallest form (a line per verse under the reference) keeps the window from jumping.
    Sample_->setMinimumHeight(fontMetrics().lineSpacing() * 5);
    sampleLayout->addWidget(Sample_);
    layout->addWidget(sample);
    layout->addStretch();

    // The stored choice is set before the signals are connected, so filling in the buttons does
    // not redraw the sample; the single call at the end does.
    const navigation::CitationFormat stored = chosenCitationFormat();
    (stored.reference == navigation::CitationFormat::Reference::After ? ReferenceAfter_ : ReferenceBefore_)
        ->setChecked(true);
    VerseNumbers_->setChecked(stored.verseNumbers);
    (stored.paragraph ? OneParagraph_ : LinePerVerse_)->setChecked(true);
    // Switching within a radio pair emits toggled from both buttons, so showSample runs twice.
    // That only repeats work, because it rebuilds the text from the buttons each time.
    for (QAbstractButton* choice : std::initializer_list<QAbstractButton*>{ReferenceBefore_, ReferenceAfter_,
                                                                           VerseNumbers_, LinePerVerse_, OneParagraph_})
        connect(choice, &QAbstractButton::toggled, this, &CitationPage::showSample);
    showSample();
}

QString CitationPage::title() const { return QStringLiteral("Копирование отрывка"); }

navigation::CitationFormat CitationPage::shownFormat() const {
    navigation::CitationFormat format;
    // One button of each pair is enough to read, since the other is its opposite.
    format.reference = ReferenceAfter_->isChecked() ? navigation::CitationFormat::Reference::After
                                                    : navigation::CitationFormat::Reference::Before;
    format.verseNumbers = VerseNumbers_->isChecked();
    format.paragraph = OneParagraph_->isChecked();
    return format;
}

void CitationPage::apply() { chooseCitationFormat(shownFormat()); }

void CitationPage::showSample() {
    // The book is looked up by its cp1251 abbreviation, so the sample does not depend on the
    // book's position in the table.
    const int book = scripture_.books().bookOfAbbreviation(kSampleBook.view());
    const auto cited = navigation::citation(
        scripture_, text_, {book, kSampleChapter, kSampleFirstVerse, kSampleChapter, kSampleLastVerse}, shownFormat());
    // When no citation can be made, the label is emptied rather than left with the previous
    // sample.
    Sample_->setText(cited ? ui::toQString(*cited) : QString());
}

}  // namespace lexaro::preferences
