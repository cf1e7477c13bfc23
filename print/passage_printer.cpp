/*
 * Offers the print and PDF commands and carries each from the choice of verses to its output. Both
 * start in chooseDocument(), which takes a ready document when sources_.document is set and
 * otherwise has chooseChapters() collect the verses and, where needed, ask which to use. When that
 * yields nothing, the command ends without a message. print() then opens a preview that paints the
 * document on request, and saveAsPdf() asks for a path and writes the file. Both questions go
 * through the members choose and askPdfPath, which the constructor fills with dialogs.
 */
#include "print/passage_printer.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include "ui/log.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/window_places.h"

namespace lexaro::print {
namespace {

// "12 стихов", "1 стих", "3 стиха".
QString verseCount(std::size_t count) {
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    const char16_t* word = u"стихов";
    // The numbers from 11 to 14 take the plural whatever their last digit, in every hundred: 11
    // and 112 give "стихов", while 21 gives "стих" and 22 "стиха".
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            word = u"стих";
        else if (last >= 2 && last <= 4)
            word = u"стиха";
    }
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf16(word));
}

// "Ин. 3:16", "Ин. 3:16–18", "Ин. 3:36–4:2".
QString referenceOf(const text::BookTable& books, const navigation::VerseRange& range) {
    QString written = QStringLiteral("%1 %2:%3")
                          .arg(ui::toQString(books.book(range.book).abbreviation))
                          .arg(range.firstChapter)
                          .arg(range.firstVerse);
    // A different last chapter is written with its verse even when the verse numbers agree, as in
    // 3:16–4:16; a range of one verse gets no second part.
    if (range.lastChapter != range.firstChapter)
        written += QStringLiteral("–%1:%2").arg(range.lastChapter).arg(range.lastVerse);
    else if (range.lastVerse != range.firstVerse)
        written += QStringLiteral("–%1").arg(range.lastVerse);
    return written;
}

// The document's title, or the heading of its first chapter.
const std::string& documentName(const PrintedDocument& document) {
    // Without a title there must be at least one section. chooseDocument() keeps this rule by
    // giving no document when the sections are empty.
    return document.title.empty() ? document.sections.front().heading : document.title;
}

// A source that was not set counts as one without verses, so its line in the question stays empty.
std::vector<navigation::VerseRange> from(const PassagePrinter::Verses& source) {
    return source ? source() : std::vector<navigation::VerseRange>{};
}

}  // namespace

PassagePrinter::PassagePrinter(const text::BibleText& text, const text::BookTable& books, QWidget* window,
                               Sources sources)
    : QObject(window), text_(text), books_(books), window_(window), sources_(std::move(sources)) {
    setObjectName(QStringLiteral("PassagePrinter"));
    printAction_ = new QAction(QStringLiteral("Печать…"), this);
    printAction_->setObjectName(QStringLiteral("PrintPassage"));
    printAction_->setShortcut(QKeySequence::Print);
    pdfAction_ = new QAction(QStringLiteral("Сохранить в PDF…"), this);
    pdfAction_->setObjectName(QStringLiteral("SavePassagePdf"));
    connect(printAction_, &QAction::triggered, this, &PassagePrinter::print);
    connect(pdfAction_, &QAction::triggered, this, &PassagePrinter::saveAsPdf);

    // Both functions capture this and read window_ when they are called, so they are good for as
    // long as the printer lives.
    choose = [this](const QString& title, const QString& question, const std::array<PassageOffer, 3>& offers) {
        return PassageChoiceDialog::ask(title, question, offers, window_);
    };
    askPdfPath = [this](const QString& suggestedPath) {
        return QFileDialog::getSaveFileName(window_, QStringLiteral("Сохранить в PDF"), suggestedPath,
                                            QStringLiteral("PDF (*.pdf)"));
    };
}

std::optional<std::vector<PrintedChapter>> PassagePrinter::chooseChapters(const QString& title,
                                                                          const QString& question) {
    // Kept in the order of PassageSource, as are the offers: the chosen value is used below as an
    // index into this array.
    const std::array<std::vector<navigation::VerseRange>, 3> verses{from(sources_.chapter), from(sources_.selection),
                                                                    from(sources_.searchResults)};
    std::array<PassageOffer, 3> offers{PassageOffer{PassageSource::Chapter, {}},
                                       PassageOffer{PassageSource::Selection, {}},
                                       PassageOffer{PassageSource::SearchResults, {}}};
    if (!verses[0].empty()) {
        const auto& chapter = verses[0].front();
        offers[0].what = ui::toQString(chapterHeading(books_, chapter.book, chapter.firstChapter));
    }
    if (!verses[1].empty()) offers[1].what = referenceOf(books_, verses[1].front());
    if (!verses[2].empty()) offers[2].what = verseCount(verses[2].size());

    const auto offered = std::count_if(offers.begin(), offers.end(), [](const auto& o) { return !o.what.isEmpty(); });
    if (offered == 0) return std::nullopt;
    std::optional<PassageSource> source = PassageSource::Chapter;
    // No question is asked when the chapter is all there is. A lone selection or search result is
    // still asked about, because the preset answer is the chapter: with no chapter and 12 verses
    // found, offered is 1 but verses[0] is empty.
    if (offered > 1 || verses[0].empty()) source = choose(title, question, offers);
    if (!source) return std::nullopt;
    auto chapters = printedChapters(text_, books_, verses[static_cast<std::size_t>(*source)]);
    // Ranges may yield no printed chapters; giving nothing here keeps documentName() from reading
    // the front of an empty list.
    if (chapters.empty()) return std::nullopt;
    return chapters;
}

std::optional<PrintedDocument> PassagePrinter::chooseDocument(const QString& title, const QString& question) {
    // A window with its own document is never asked what to print; title and question then go
    // unused.
    if (sources_.document) {
        PrintedDocument document = sources_.document();
        if (document.sections.empty()) return std::nullopt;
        return document;
    }
    auto chapters = chooseChapters(title, question);
    if (!chapters) return std::nullopt;
    return PrintedDocument{{}, {}, std::move(*chapters)};
}

void PassagePrinter::print() {
    const auto document = chooseDocument(QStringLiteral("Печать"), QStringLiteral("Что напечатать:"));
    if (!document) return;
    // Taken once before the preview opens, so repainting shows the same style each time.
    const PageStyle style = sources_.style ? sources_.style() : defaultPageStyle();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ui::toQString(documentName(*document)));
    QPrintPreviewDialog preview(&printer, window_);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    // Its own size shows a page too small to read; most of the reader's window, and most of the
    // screen's height, show it well, and never less than its tool bar needs (a small window such as
    // the readings'). Centred on the window, and whole on the screen.
    QSize size = preview.sizeHint().expandedTo({0, window_->screen()->availableGeometry().height() * 85 / 100});
    // Each dimension takes the larger value. If the screen offers a height of 1000, the size is at
    // least 850 high; a window of 1200 by 900 asks for 1020 by 765, which gives at least 1020 by
    // 850.
    if (window_->isVisible()) size = size.expandedTo(window_->size() * 0.85);
    QRect place(QPoint(), size);
    // A window that is not visible has no place worth centring on, so the middle of its screen
    // serves instead.
    place.moveCenter(window_->isVisible() ? window_->frameGeometry().center() : window_->screen()->geometry().center());
    preview.setGeometry(place);
    ui::placeClearOf(&preview, QRect(), true);
    // May run many times, as the preview asks for its pages again. The references to document and
    // style hold because exec() returns before these locals go.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { paintDocument(*target, *document, style); });
    preview.exec();
}

void PassagePrinter::saveAsPdf() {
    const auto document = chooseDocument(QStringLiteral("Сохранить в PDF"), QStringLiteral("Что сохранить в PDF:"));
    if (!document) return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform can name a documents folder that does not exist; the home folder is suggested
    // then.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    // A name never holds a folder separator, whatever the title says.
    QString name = ui::toQString(documentName(*document));
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString suggested = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QString path = askPdfPath(suggested);
    // An empty path means the reader cancelled, which is not reported as a failure.
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    QString error;
    if (!writeDocumentPdf(path, *document, sources_.style ? sources_.style() : defaultPageStyle(), &error)) {
        qCWarning(ui::logStorage) << "Writing a PDF failed:" << error;
        ui::showMessage(window_, error);
        return;
    }
    // Sent only after a successful write, with the path as it was written, including an added
    // suffix.
    emit pdfWritten(path);
}

}  // namespace lexaro::print
