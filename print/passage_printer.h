#pragma once
// The reader's printing: "Печать…" (Ctrl+P) through a preview with Qt's print dialog, and
// "Сохранить в PDF…". Each first asks what to take when there is a choice: the current chapter,
// the selected verses or the search results. The window says where each comes from.

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "navigation/citation.h"
#include "print/passage_choice.h"
#include "print/passage_pages.h"
#include "text/bible_text.h"
#include "text/book_table.h"

class QAction;
class QWidget;

namespace lexaro::print {

class PassagePrinter : public QObject {
    Q_OBJECT
public:
    using Verses = std::function<std::vector<navigation::VerseRange>()>;
    struct Sources {
        Verses chapter;        // the chapter the reader is in
        Verses selection;      // the verses the selection touches; none without a selection
        Verses searchResults;  // the verses of the search results on screen; none without any
        std::function<PageStyle()> style;
        // A window that prints a document of its own (the readings of a day) gives it here; then
        // nothing is asked and the verse sources are not used.
        std::function<PrintedDocument()> document;
    };

    // window: what the dialogs belong to and where the actions work.
    PassagePrinter(const text::BibleText& text, const text::BookTable& books, QWidget* window, Sources sources);

    QAction* printAction() const { return printAction_; }
    QAction* pdfAction() const { return pdfAction_; }
    // The search results come from whichever search shows them: the find dialog's hit list now.
    void setSearchResults(Verses searchResults) { sources_.searchResults = std::move(searchResults); }

    // The reader's answers, by dialogs unless a test gives its own: what to take when there is a
    // choice (nothing: cancelled), and where the PDF goes (empty: cancelled).
    std::function<std::optional<PassageSource>(const QString& title, const QString& question,
                                               const std::array<PassageOffer, 3>& offers)>
        choose;
    std::function<QString(const QString& suggestedPath)> askPdfPath;

public slots:
    void print();
    void saveAsPdf();

signals:
    void pdfWritten(const QString& path);

private:
    // The chapters to print after asking, when there is a choice; nothing when cancelled or empty.
    std::optional<std::vector<PrintedChapter>> chooseChapters(const QString& title, const QString& question);
    // The document to print: the window's own, or the chapters chosen; nothing when cancelled or empty.
    std::optional<PrintedDocument> chooseDocument(const QString& title, const QString& question);

    const text::BibleText& text_;
    const text::BookTable& books_;
    QWidget* window_;
    Sources sources_;
    QAction* printAction_ = nullptr;
    QAction* pdfAction_ = nullptr;
};

}  // namespace lexaro::print
