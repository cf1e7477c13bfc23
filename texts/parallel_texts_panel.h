#pragma once
// "Параллельные тексты": columns beside the main view, one per text the reader chose, in the
// order chosen. The reader adds, moves and removes texts in the panel itself; the choice is kept
// in the preferences. The panel asks its shelf nothing until it is first shown.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "navigation/citation.h"
#include "text/book_table.h"
#include "texts/parallel_column.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace lexaro::texts {

class TextShelf;

class ParallelTextsPanel : public QWidget {
    Q_OBJECT
public:
    static inline const QString kChosenKey = QStringLiteral("parallelTexts/texts");

    ParallelTextsPanel(TextShelf& shelf, const text::BookTable& books, QWidget* parent = nullptr);

    // The columns, left to right.
    std::vector<ParallelColumn*> columns() const;
    // The names of the texts shown, left to right.
    QStringList chosen() const;

    // Adds a text of the shelf as the last column; false for an unknown or shown one.
    bool addText(const QString& name);
    void removeText(const QString& name);
    // Moves a column by steps (negative: to the left).
    void moveText(const QString& name, int steps);

    // Where the main view stands: anchor is the verse to put level, at globalY on the screen;
    // caret is the verse to mark (nothing on a heading).
    void follow(const text::VerseAddress& anchor, int globalY, std::optional<text::VerseAddress> caret);
    // The choice of a text to add takes the keys.
    void focusChoice();
    // Where the columns' pages start on the screen (below their headers).
    int columnsTop() const;
    void setReaderFont(const QFont& font);
    void setShade(ParallelColumn::Shade shade);
    // Asks the shade again for every verse shown, after the shades changed.
    void refreshShades();
    void setCitationFormat(std::function<navigation::CitationFormat()> format);
    // The main view, which takes the wheel turned over a column.
    void setWheelTarget(QWidget* target);
    // The main view, whose paper and ink the columns take.
    void setPaper(QWidget* source);

signals:
    void verseChosen(const lexaro::text::VerseAddress& address);

protected:
    void showEvent(QShowEvent* event) override;
    // A new width wraps the columns' verses anew: they are put level again once laid out.
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Column {
        QWidget* box = nullptr;
        ParallelColumn* view = nullptr;
        QString name;
    };
    void loadChoice();
    void storeChoice() const;
    void rebuildOrder();
    void refreshOffer();
    void alignColumns();
    int columnWidth() const;
    QWidget* columnHeader(const QString& name, const text::TextInfo& info, QWidget* parent);

    TextShelf& shelf_;
    const text::BookTable& books_;
    bool loaded_ = false;
    std::vector<Column> columns_;
    QComboBox* offer_ = nullptr;
    QPushButton* add_ = nullptr;
    QLabel* hint_ = nullptr;
    // The columns scroll sideways where the room is short: each keeps a readable width, and
    // the panel gives way to the main view instead of squeezing it.
    QScrollArea* rowArea_ = nullptr;
    QSplitter* row_ = nullptr;
    std::optional<text::VerseAddress> anchor_;
    int anchorY_ = 0;
    std::optional<text::VerseAddress> caret_;
    QFont readerFont_;
    ParallelColumn::Shade shade_;
    std::function<navigation::CitationFormat()> format_;
    QWidget* wheelTarget_ = nullptr;
    QWidget* paper_ = nullptr;
    void alignSoon();
    bool alignQueued_ = false;
};

}  // namespace lexaro::texts
