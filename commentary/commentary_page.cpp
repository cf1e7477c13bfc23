/*
 * Fills a text browser with a commentary whose references are links, and moves it to the section
 * on a given verse. show stores the book and the sections and sets the document; showVerse
 * searches what the last show stored, so it has to be called after it. Hovering and clicking both
 * turn the link back into a verse range, for a tooltip or for the placeChosen signal.
 */
#include "commentary/commentary_page.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>

#include "commentary/reference_links.h"
#include "ui/qt_text.h"

namespace lexaro::commentary {

// The view is the QObject parent and deletes the page with itself. The scripture and the text are
// held by reference and must outlive both.
CommentaryPage::CommentaryPage(const text::Scripture& scripture, const text::BibleText& text, QTextBrowser* view)
    : QObject(view), scripture_(scripture), text_(text), view_(view) {
    connect(view_, &QTextBrowser::highlighted, this, &CommentaryPage::hover);
    connect(view_, &QTextBrowser::anchorClicked, this, &CommentaryPage::choose);
}

void CommentaryPage::show(const std::string& text, bool html, int book) {
    book_ = book;
    // Cleared first, so that plain text leaves no sections and showVerse then returns false.
    sections_.clear();
    if (!html) {
        view_->setPlainText(QString::fromStdString(text));
        return;
    }
    sections_ = sectionsOf(scripture_.books(), text);
    view_->setHtml(QString::fromStdString(withReferenceLinks(scripture_, text, book)));
}

bool CommentaryPage::showVerse(int chapter, int verse) {
    const int section = sectionAt(sections_, book_, chapter, verse);
    if (section < 0) return false;
    // The headings of the document are the text's <h3>s in their order.
    int heading = -1;
    for (QTextBlock block = view_->document()->begin(); block.isValid(); block = block.next()) {
        // Only level 3 blocks reach ++heading, so the count follows the index in sections_:
        // section 2 is the third <h3>.
        if (block.blockFormat().headingLevel() != 3 || ++heading != section) continue;
        QTextCursor caret(block);
        view_->setTextCursor(caret);
        const QRectF place = view_->document()->documentLayout()->blockBoundingRect(block);
        // Set after the cursor, since setTextCursor scrolls just far enough to make the caret
        // visible, while this puts the heading at the top.
        view_->verticalScrollBar()->setValue(static_cast<int>(place.top()));
        return true;
    }
    return false;
}

void CommentaryPage::hover(const QUrl& link) {
    const auto range = rangeOfLink(link.toString().toStdString());
    const auto verses = range ? versesForHover(scripture_, text_, *range) : std::nullopt;
    // Also reached when the mouse leaves a link, as QTextBrowser then emits highlighted with an
    // empty URL.
    if (!verses) {
        QToolTip::hideText();
        return;
    }
    // Wrapped as rich text, so that a long verse takes lines of a readable width.
    QToolTip::showText(
        QCursor::pos(),
        QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(ui::toQString(*verses).toHtmlEscaped()),
        view_->viewport());
}

void CommentaryPage::choose(const QUrl& link) {
    const auto range = rangeOfLink(link.toString().toStdString());
    if (!range) return;
    const navigation::ReferencePlace place = placeOf(scripture_, *range);
    if (place.ok()) emit placeChosen(place.caret, place.selectionEnd);
}

}  // namespace lexaro::commentary
