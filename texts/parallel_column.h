#pragma once
// One parallel text beside the main view: the reader's chapter as that text has it, one paragraph
// per verse with the text's own numbers, in its script and direction. It shows a chosen verse at
// a given height, so that it stands level with the main view's, marks the caret's verse, shades
// the verses a shade asks for, tells which verse was clicked, and copies with the text's name.

#include <QPointer>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <vector>

#include "navigation/citation.h"
#include "text/bible_text.h"
#include "text/book_table.h"

namespace lexaro::texts {

class ParallelColumn : public QTextEdit {
    Q_OBJECT
public:
    static constexpr char16_t kLackingVerse[] = u"нет в этом тексте";
    // A verse's background: the reader's highlights, say; nothing leaves it clear.
    using Shade = std::function<std::optional<QColor>(const text::VerseAddress&)>;

    ParallelColumn(const text::BibleText& text, const text::BookTable& books, QWidget* parent = nullptr);

    const text::BibleText& bibleText() const { return text_; }
    // The reader's chapter shown, {0, 0} before any.
    std::pair<int, int> chapterShown() const { return {book_, chapter_}; }
    const std::vector<text::TextVerse>& versesShown() const { return verses_; }

    // Shows the chapter of address when another is shown, and scrolls so that the verse's top
    // stands y pixels below the top of the column's page; a verse the chapter lacks moves nothing.
    void alignVerse(const text::VerseAddress& address, int y);
    // Marks the caret's verse as the main view marks a verse it lands on; nothing clears it.
    void markVerse(std::optional<text::VerseAddress> address);
    std::optional<text::VerseAddress> markedVerse() const { return marked_; }
    void setShade(Shade shade);
    // Asks the shade again for every verse shown.
    void refreshShades();
    // The reader's face and size; the script's own families go before its family.
    void setReaderFont(const QFont& font);
    // Where a copied passage puts its reference, as the reader chose it.
    void setCitationFormat(std::function<navigation::CitationFormat()> format) { format_ = std::move(format); }
    // Where the wheel turned over the column goes: the main view, which the columns follow, so
    // that every text scrolls together.
    void setWheelTarget(QWidget* target) { wheelTarget_ = target; }
    // The main view, whose paper and ink (the theme's, or the reader's own colours) the column
    // takes, now and whenever they change.
    void setPaper(QWidget* source);

    // The verse under a point of the page (viewport coordinates); nothing off the verses.
    std::optional<text::VerseAddress> verseAt(const QPoint& point) const;
    // A verse's place on the page (viewport coordinates); empty when it is not shown.
    QRect verseRect(const text::VerseAddress& address) const;

    // The selection's words with the reference of the verses it touches; false without a selection.
    bool copySelection();
    // The verses the selection touches (or the caret's verse) whole, as one citation.
    bool copyPassage();

signals:
    // A verse was clicked or chosen with Enter: the reader's verse.
    void verseChosen(const lexaro::text::VerseAddress& address);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void showChapter(int book, int chapter);
    // Lays the chapter shown out anew, the scrolled place kept.
    void rebuild();
    void applyMargins();
    void paintBackground(int index);
    int indexOf(const text::VerseAddress& address) const;  // -1 when not shown
    int indexAtPosition(int position) const;
    // The verses from first to last index, and what the selection holds of each.
    std::optional<navigation::CitationPieces> citation(int firstIndex, int lastIndex, const QString* words) const;
    std::pair<int, int> selectedIndices() const;
    void showThemeColours();
    void putOnClipboard(const navigation::CitationPieces& pieces);

    const text::BibleText& text_;
    const text::BookTable& books_;
    std::vector<text::TextVerse> verses_;
    std::vector<int> bodyStarts_;          // where each verse's words start in its paragraph
    std::vector<std::string> otherBooks_;  // the text's own book of each verse, where the reader has none
    int book_ = 0;
    int chapter_ = 0;
    std::optional<text::VerseAddress> marked_;
    Shade shade_;
    std::function<navigation::CitationFormat()> format_ = [] { return navigation::CitationFormat{}; };
    QPoint pressedAt_;
    QWidget* wheelTarget_ = nullptr;
    QPointer<QWidget> paper_;
};

}  // namespace lexaro::texts
