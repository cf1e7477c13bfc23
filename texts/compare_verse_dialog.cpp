/*
 * Gathers one verse from the texts a shelf can supply and shows the results in a dialog that can
 * also copy them as plain text. compareVerse turns the UTF-8 answers into rows; the dialog takes
 * those rows over, renders them once in its constructor and keeps them for the copy button. On
 * screen and in the copy alike, an empty reference means that the text lacks the verse, and a
 * marker stands in for the words.
 */
#include "texts/compare_verse_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include "navigation/text_citation.h"
#include "texts/parallel_column.h"
#include "texts/script_fonts.h"
#include "texts/text_shelf.h"
#include "ui/accessibility.h"
#include "ui/theme.h"

namespace lexaro::texts {
namespace {

// Passing the length keeps the conversion from stopping at an embedded NUL.
QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

std::vector<ComparedVerse> compareVerse(TextShelf& shelf, const text::BookTable& books,
                                        const text::VerseAddress& address) {
    std::vector<ComparedVerse> verses;
    // Books count from 1, so 0 or a number past count() gives an empty list before it can reach
    // the lookup below.
    if (address.book < 1 || address.book > books.count()) return verses;
    const std::string& abbreviation = books.book(address.book).abbreviation;
    for (const text::TextInfo& info : shelf.texts()) {
        const text::BibleText* text = shelf.text(info.name);
        // A text that comes back null gets no row at all, while one that merely lacks the verse
        // still gets its row below.
        if (!text) continue;
        const text::TextVerse verse = text->verse(address);
        verses.push_back({fromUtf8(info.name),
                          fromUtf8(navigation::ownReference(abbreviation, verse, text->otherBook(address))),
                          fromUtf8(verse.text), fromUtf8(info.language), info.rightToLeft});
    }
    return verses;
}

// A verse "Ин 3:16" in a text named "A" becomes "[Ин 3:16, A] " and its words; without a reference
// the line is "A: " and the marker.
QString comparedText(const std::vector<ComparedVerse>& verses) {
    QStringList lines;
    for (const ComparedVerse& verse : verses)
        lines << (verse.reference.isEmpty()
                      ? verse.name + QStringLiteral(": ") + QString::fromUtf16(ParallelColumn::kLackingVerse)
                      : u'[' + verse.reference + QStringLiteral(", ") + verse.name + QStringLiteral("] ") + verse.text);
    return lines.join(u'\n');
}

CompareVerseDialog::CompareVerseDialog(const QString& title, std::vector<ComparedVerse> verses, const QFont& readerFont,
                                       QWidget* parent)
    : QDialog(parent), verses_(std::move(verses)) {
    setObjectName(QStringLiteral("CompareVerse"));
    setWindowTitle(QStringLiteral("Сравнить стих ") + title);
    auto* layout = new QVBoxLayout(this);
    view_ = new QTextBrowser(this);
    view_->setObjectName(QStringLiteral("ComparedVerses"));
    ui::nameForReaders(view_, QStringLiteral("Стих ") + title + QStringLiteral(" во всех текстах"));
    layout->addWidget(view_);

    // One paragraph for the name and reference, one for the verse, in its script and direction.
    QTextCursor cursor(view_->document());
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setFontFamilies(QStringList{QStringLiteral("DejaVu Sans")});
    QTextCharFormat quiet;
    quiet.setFontItalic(true);
    quiet.setForeground(ui::quietInk(view_->palette().color(QPalette::Text), view_->palette().color(QPalette::Base)));
    bool first = true;
    for (const ComparedVerse& verse : verses_) {
        QTextBlockFormat top;
        top.setTopMargin(first ? 0 : 10);
        // A new document already holds one empty block, so the first heading formats that one;
        // inserting another would leave a blank paragraph on top.
        if (first)
            cursor.setBlockFormat(top);
        else
            cursor.insertBlock(top);
        first = false;
        cursor.insertText(verse.reference.isEmpty() ? verse.name : verse.name + QStringLiteral(", ") + verse.reference,
                          heading);
        // A fresh format keeps the heading's top margin off the verse, and the next heading's own
        // format likewise drops a right-to-left direction set here.
        QTextBlockFormat body;
        body.setLayoutDirection(verse.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        cursor.insertBlock(body);
        if (verse.reference.isEmpty()) {
            cursor.insertText(QString::fromUtf16(ParallelColumn::kLackingVerse), quiet);
            continue;
        }
        QTextCharFormat words;
        const QFont font = scriptFont(readerFont, verse.language);
        words.setFontFamilies(font.families());
        // QFontInfo reports a point size even for a font set in pixels, where QFont::pointSizeF()
        // would return -1.
        words.setFontPointSize(QFontInfo(font).pointSizeF());
        words.setFontWeight(font.weight());
        cursor.insertText(verse.text, words);
    }
    // The view's own cursor is pushed along by the insertions, so it is put back to open the
    // dialog at the first text.
    view_->moveCursor(QTextCursor::Start);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(QStringLiteral("Копировать все"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("CopyCompared"));
    ui::nameForReaders(copy, QStringLiteral("Копировать все тексты стиха"));
    // An ActionRole button emits neither accepted nor rejected, so copying leaves the dialog open.
    connect(copy, &QPushButton::clicked, this, &CompareVerseDialog::copyAll);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 460);
}

void CompareVerseDialog::copyAll() { QApplication::clipboard()->setText(comparedText(verses_)); }

}  // namespace lexaro::texts
