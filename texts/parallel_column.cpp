/*
 * Fills a read-only text edit with one chapter so that block i holds verses_[i]; bodyStarts_ and
 * otherBooks_ run parallel to it, and scrolling, painting, hit testing and citing work through
 * that index. alignVerse brings the chapter in and sets the scroll bar from the verse's block.
 * Colours and sizes are written into the character formats, so a change of font or palette ends in
 * rebuild. paintBackground weighs the mark against the shade for each verse. Copying turns the
 * selection into indices, then citation pieces, then plain text and HTML; clicks and Enter go out
 * as verseChosen.
 */
#include "texts/parallel_column.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QWheelEvent>
#include <algorithm>

#include "navigation/text_citation.h"
#include "texts/script_fonts.h"
#include "ui/accessibility.h"
#include "ui/theme.h"

namespace lexaro::texts {
namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The text's numbers keep their own order in a line written right to left ("51:1–2", never "2–1:51").
constexpr QChar kIsolateLeftToRight = QChar(0x2066);
// Closes the isolate; left open, it would hold the verse's words after the number to left-to-right
// as well.
constexpr QChar kPopIsolate = QChar(0x2069);

QString citationHtml(const navigation::CitationPieces& pieces) {
    auto lines = [](const std::string& text) {
        // Escaping comes first: the other way round the inserted break tags would be escaped too
        // and show as text.
        return fromUtf8(text).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    };
    const QString reference = QStringLiteral("<b>") + lines(pieces.reference) + QStringLiteral("</b>");
    const QString joint = pieces.joint == '\n' ? QStringLiteral("<br>") : QStringLiteral(" ");
    const QString verses = lines(pieces.verses);
    return QStringLiteral("<p>") + (pieces.referenceFirst ? reference + joint + verses : verses + joint + reference) +
           QStringLiteral("</p>");
}

}  // namespace

ParallelColumn::ParallelColumn(const text::BibleText& text, const text::BookTable& books, QWidget* parent)
    : QTextEdit(parent), text_(text), books_(books) {
    setObjectName(QStringLiteral("ParallelColumn"));
    const QString name = fromUtf8(text_.info().name);
    ui::nameForReaders(this, name, fromUtf8(text_.info().description));
    // setReadOnly sets the interaction flags itself, to selection by mouse alone, so the keyboard
    // flag, which Enter and copying by key need for a caret, has to come after it.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the main view's scroll bar moves it
    setFrameShape(QFrame::NoFrame);
    if (text_.info().rightToLeft) {
        setLayoutDirection(Qt::RightToLeft);
        QTextOption option = document()->defaultTextOption();
        option.setTextDirection(Qt::RightToLeft);
        // Qt mirrors AlignRight in a right-to-left layout; AlignAbsolute keeps it at the right
        // edge.
        option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        document()->setDefaultTextOption(option);
    }
    // Nothing is shown yet (book_ is 0), so this sets the fonts and rebuild returns at once.
    setReaderFont(font());
    ui::followTheme(this, [this] { showThemeColours(); });
}

void ParallelColumn::showThemeColours() {
    const QPalette theme = ui::themePalette();
    QPalette colours = palette();
    colours.setColor(QPalette::Base, paper_ ? paper_->palette().color(QPalette::Base)
                                            : theme.color(QPalette::Midlight));  // the main view's paper
    colours.setColor(QPalette::Text,
                     paper_ ? paper_->palette().color(QPalette::Text) : theme.color(QPalette::WindowText));
    // The colours sit in the character formats, so a real change needs a rebuild; an unchanged
    // palette stops here and costs none.
    if (colours == palette()) return;
    setPalette(colours);
    rebuild();
}

void ParallelColumn::setPaper(QWidget* source) {
    // The filter moves from the old paper to the new one, so that only the current one's palette
    // changes are heard. paper_ is a QPointer and turns null when the widget is destroyed; the
    // next call of showThemeColours then takes the theme's colours.
    if (paper_) paper_->removeEventFilter(this);
    paper_ = source;
    if (paper_) paper_->installEventFilter(this);
    showThemeColours();
}

bool ParallelColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == paper_ && event->type() == QEvent::PaletteChange) showThemeColours();
    return QTextEdit::eventFilter(watched, event);
}

void ParallelColumn::setReaderFont(const QFont& font) {
    setFont(scriptFont(font, fromUtf8(text_.info().language)));
    document()->setDefaultFont(this->font());
    rebuild();
}

void ParallelColumn::rebuild() {
    if (book_ == 0) return;
    const auto [book, chapter] = chapterShown();
    // The pair above is a copy and survives the reset; with book_ at 0 showChapter cannot take its
    // early return for the chapter already shown.
    book_ = 0;  // the numbers and the quiet notes take the new colours and sizes
    // Clearing the document loses the scrolled place, so its pixel value is kept. After a change
    // of font size the same value may show another verse; the panel's setReaderFont aligns the
    // columns afterwards.
    const int scrolled = verticalScrollBar()->value();
    showChapter(book, chapter);
    verticalScrollBar()->setValue(scrolled);
}

void ParallelColumn::showChapter(int book, int chapter) {
    if (book == book_ && chapter == chapter_) return;
    book_ = book;
    chapter_ = chapter;
    verses_ = text_.chapter(book, chapter);
    // -1 stays for the verses this text lacks, which have no words to cite.
    bodyStarts_.assign(verses_.size(), -1);
    otherBooks_.clear();
    for (const text::TextVerse& verse : verses_) otherBooks_.push_back(verse.own ? text_.otherBook(verse.address) : "");

    QTextDocument* page = document();
    // The emptied document still has one block: the first verse formats that one and the later
    // ones insert their own, so block numbers match the indices from 0.
    page->clear();
    const bool rightToLeft = text_.info().rightToLeft;
    QTextBlockFormat paragraph;
    paragraph.setBottomMargin(fontMetrics().height() / 4.0);
    paragraph.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QTextCharFormat number;
    number.setForeground(palette().color(QPalette::Text));
    number.setFontWeight(QFont::Bold);
    number.setFontFamilies(QStringList{QStringLiteral("DejaVu Sans")});
    // QFontInfo gives a point size even for a font set in pixels, where QFont itself gives -1. A
    // 12 point font makes 9.6 point numbers; the floor of 1 keeps the size positive, as Qt
    // requires.
    number.setFontPointSize(std::max(1.0, QFontInfo(font()).pointSizeF() * 0.8));
    QTextCharFormat words;
    words.setForeground(palette().color(QPalette::Text));
    QTextCharFormat quiet;
    quiet.setForeground(ui::quietInk(palette().color(QPalette::Text), palette().color(QPalette::Base)));
    quiet.setFontItalic(true);
    quiet.setFontFamilies(QStringList{QStringLiteral("DejaVu Sans")});
    quiet.setFontPointSize(number.fontPointSize());

    QTextCursor cursor(page);
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < verses_.size(); ++i) {
        if (i == 0)
            cursor.setBlockFormat(paragraph);
        else
            cursor.insertBlock(paragraph);
        const text::TextVerse& verse = verses_[i];
        if (!verse.own) {
            cursor.insertText(QString::fromUtf16(kLackingVerse), quiet);
            continue;
        }
        const QString numbers =
            kIsolateLeftToRight + fromUtf8(navigation::ownNumbers(verse, otherBooks_[i])) + kPopIsolate;
        cursor.insertText(numbers, number);
        cursor.insertText(QStringLiteral(" "), words);
        // A number "3" takes 3 characters with its two isolates, then comes the space: the words
        // start at 4. citation relies on this to leave the number out.
        bodyStarts_[i] = int(numbers.size()) + 1;
        cursor.insertText(fromUtf8(verse.text), words);
    }
    cursor.endEditBlock();
    // Clearing drops the root frame's format too, so the margins are set again after each fill.
    applyMargins();
    for (int i = 0; i < int(verses_.size()); ++i) paintBackground(i);
}

void ParallelColumn::applyMargins() {
    // A page's height of room above and below, so that any verse can stand level with the main
    // view's, the first verse of a chapter below a heading there too.
    QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    // With a page 600 high the first verse starts at 600: scroll value 0 puts it at the bottom
    // edge, 600 at the top.
    const int room = viewport()->height();
    if (frame.topMargin() == room && frame.bottomMargin() == room) return;
    frame.setTopMargin(room);
    frame.setBottomMargin(room);
    document()->rootFrame()->setFrameFormat(frame);
}

void ParallelColumn::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    applyMargins();
}

int ParallelColumn::indexOf(const text::VerseAddress& address) const {
    if (address.book != book_ || address.chapter != chapter_) return -1;
    const auto found = std::find_if(verses_.begin(), verses_.end(),
                                    [&](const text::TextVerse& verse) { return verse.address == address; });
    return found == verses_.end() ? -1 : int(found - verses_.begin());
}

int ParallelColumn::indexAtPosition(int position) const {
    const int index = document()->findBlock(position).blockNumber();
    // An empty chapter still has block 0, and a position outside the document gives an invalid
    // block; both come out as -1.
    return index >= 0 && index < int(verses_.size()) ? index : -1;
}

void ParallelColumn::alignVerse(const text::VerseAddress& address, int y) {
    showChapter(address.book, address.chapter);
    const int index = indexOf(address);
    if (index < 0) return;
    const QTextBlock block = document()->findBlockByNumber(index);
    const qreal top = document()->documentLayout()->blockBoundingRect(block).top();
    // A verse top at 1500 in the document and a y of 200 give the value 1300. The page-high
    // margins keep the value within the scroll bar's range for y from 0 to the page's height.
    verticalScrollBar()->setValue(int(top) - y);
}

void ParallelColumn::markVerse(std::optional<text::VerseAddress> address) {
    if (address == marked_) return;
    // The old index is found before marked_ changes and painted after, so that the old verse falls
    // back to its shade. A marked verse outside the chapter is painted when showChapter brings it
    // in.
    const int before = marked_ ? indexOf(*marked_) : -1;
    marked_ = address;
    if (before >= 0) paintBackground(before);
    if (const int now = marked_ ? indexOf(*marked_) : -1; now >= 0) paintBackground(now);
}

void ParallelColumn::setShade(Shade shade) {
    shade_ = std::move(shade);
    refreshShades();
}

void ParallelColumn::refreshShades() {
    for (int i = 0; i < int(verses_.size()); ++i) paintBackground(i);
}

void ParallelColumn::paintBackground(int index) {
    const text::VerseAddress& address = verses_[index].address;
    std::optional<QColor> colour;
    if (marked_ && *marked_ == address)
        colour = ui::currentTheme().landing;
    else if (shade_)
        colour = shade_(address);
    const QTextBlock block = document()->findBlockByNumber(index);
    QTextBlockFormat format = block.blockFormat();
    // A background that is already right is left alone, so refreshing a whole chapter edits just
    // the blocks whose colour changed.
    if (colour ? format.background() == QBrush(*colour) : format.background().style() == Qt::NoBrush) return;
    if (colour)
        format.setBackground(*colour);
    else
        format.clearBackground();
    QTextCursor(block).setBlockFormat(format);
}

std::optional<text::VerseAddress> ParallelColumn::verseAt(const QPoint& point) const {
    const QPoint onPage = point + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // FuzzyHit gives the nearest position even far outside the text, hence the check against the
    // block's rectangle below: a click in the page-high margins is not a click on the first or
    // last verse.
    const int index = indexAtPosition(document()->documentLayout()->hitTest(onPage, Qt::FuzzyHit));
    if (index < 0) return std::nullopt;
    const QRectF rect = document()->documentLayout()->blockBoundingRect(document()->findBlockByNumber(index));
    if (onPage.y() < rect.top() || onPage.y() > rect.bottom()) return std::nullopt;
    return verses_[index].address;
}

QRect ParallelColumn::verseRect(const text::VerseAddress& address) const {
    const int index = indexOf(address);
    if (index < 0) return {};
    const QRectF rect = document()->documentLayout()->blockBoundingRect(document()->findBlockByNumber(index));
    return rect.toRect().translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

std::pair<int, int> ParallelColumn::selectedIndices() const {
    const QTextCursor cursor = textCursor();
    // Without a selection both ends are the caret, so the pair names its verse twice.
    return {indexAtPosition(cursor.selectionStart()), indexAtPosition(cursor.selectionEnd())};
}

// words serves as a switch: null cites the verses whole, otherwise the selection is cut out of
// each block through the cursor. The result is empty when an index is -1, the last comes before
// the first, or book_ lies outside 1 to books_.count().
std::optional<navigation::CitationPieces> ParallelColumn::citation(int firstIndex, int lastIndex,
                                                                   const QString* words) const {
    if (firstIndex < 0 || lastIndex < firstIndex || book_ < 1 || book_ > books_.count()) return std::nullopt;
    std::vector<text::TextVerse> cited(verses_.begin() + firstIndex, verses_.begin() + lastIndex + 1);
    if (words) {  // the selection's words of each verse, without the numbers before them
        const QTextCursor cursor = textCursor();
        for (int i = firstIndex; i <= lastIndex; ++i) {
            text::TextVerse& verse = cited[i - firstIndex];
            if (!verse.own) continue;
            const QTextBlock block = document()->findBlockByNumber(i);
            // With the block at 100, its words at 4 and a selection from 102 to 120 inside it,
            // start is 104 and 16 characters from place 4 are taken. The block's length counts its
            // separator, hence the -1 below.
            const int start = std::max(cursor.selectionStart(), block.position() + bodyStarts_[i]);
            const int end = std::min(cursor.selectionEnd(), block.position() + block.length() - 1);
            const QString part =
                end > start ? block.text().mid(start - block.position(), end - start).trimmed() : QString();
            if (part.isEmpty()) verse.own.reset();  // only its number was taken
            verse.text = part.toStdString();
        }
    }
    // The book of the first verse cited names them all: a passage stays within one of the text's books.
    std::string otherBook;
    for (int i = firstIndex; i <= lastIndex && otherBook.empty(); ++i)
        if (cited[i - firstIndex].own) otherBook = otherBooks_[i];
    return navigation::textCitationPieces(books_.book(book_).abbreviation, cited, text_.info().name, format_(),
                                          otherBook);
}

// Qt calls this for copy() and for a drag, so both carry the citation; the caller owns the result.
// Where no citation can be made the selected text goes as it is.
QMimeData* ParallelColumn::createMimeDataFromSelection() const {
    const auto [first, last] = selectedIndices();
    const QString words = textCursor().selectedText();
    const auto pieces = citation(first, last, &words);
    auto* data = new QMimeData;
    if (!pieces) {
        data->setText(words);
        return data;
    }
    data->setText(fromUtf8(pieces->joined()));
    data->setHtml(citationHtml(*pieces));
    return data;
}

void ParallelColumn::putOnClipboard(const navigation::CitationPieces& pieces) {
    auto* data = new QMimeData;
    data->setText(fromUtf8(pieces.joined()));
    data->setHtml(citationHtml(pieces));
    // The clipboard takes ownership of data.
    QApplication::clipboard()->setMimeData(data);
}

bool ParallelColumn::copySelection() {
    if (!textCursor().hasSelection()) return false;
    copy();
    return true;
}

bool ParallelColumn::copyPassage() {
    const auto [first, last] = selectedIndices();
    const auto pieces = citation(first, last, nullptr);
    // A failed citation leaves the clipboard as it was.
    if (!pieces) return false;
    putOnClipboard(*pieces);
    return true;
}

void ParallelColumn::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_C && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        copyPassage();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (const int index = indexAtPosition(textCursor().position()); index >= 0)
            emit verseChosen(verses_[index].address);
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ParallelColumn::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position().toPoint();
    QTextEdit::mousePressEvent(event);
}

void ParallelColumn::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first, so that the selection is settled when it is asked about.
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || textCursor().hasSelection()) return;
    // With a drag distance of 10, a release 3 right and 4 down of the press (7) still counts as a
    // click.
    if ((event->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) return;
    if (const auto address = verseAt(event->position().toPoint())) emit verseChosen(*address);
}

void ParallelColumn::wheelEvent(QWheelEvent* event) {
    if (!wheelTarget_) {
        QTextEdit::wheelEvent(event);
        return;
    }
    // The target gets a copy with the pointer in its own coordinates. sendEvent delivers before it
    // returns, so the copy can live on the stack; accepting the original keeps it from going on to
    // the parent widgets.
    QWheelEvent passed(wheelTarget_->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                       event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                       event->inverted(), event->source());
    QCoreApplication::sendEvent(wheelTarget_, &passed);
    event->accept();
}

void ParallelColumn::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    // popup returns at once, so the menu has to outlive this call and deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* passage = menu->addAction(QStringLiteral("Копировать отрывок"), this, [this] { copyPassage(); });
    passage->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    const auto address = verseAt(event->pos());
    QAction* go = menu->addAction(QStringLiteral("Перейти к стиху в основном тексте"), this,
                                  [this, address] { emit verseChosen(*address); });
    // The lambda above dereferences address, so the action must be disabled when the point is off
    // the verses.
    go->setEnabled(address.has_value());
    menu->popup(event->globalPos());
}

}  // namespace lexaro::texts
