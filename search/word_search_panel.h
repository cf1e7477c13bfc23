#pragma once
// The word search's dockable panel: a query typed here is answered while it is being typed, as
// found verses with their matched words marked, a header that counts them and a chart of them
// per book. Choosing a verse asks the main window to show it.

#include <QDockWidget>
#include <vector>

#include "search/word_search.h"
#include "text/book_table.h"

class QLabel;
class QLineEdit;
class QMainWindow;
class QTreeView;
class QRadioButton;

namespace lexaro::search {

class BookBarChart;
class FoundVersesModel;
class ScopeChooser;

class WordSearchPanel : public QDockWidget {
    Q_OBJECT
public:
    static constexpr char16_t kTooLongNotice[] = u"Запрос длиннее %1 знаков.";

    WordSearchPanel(const WordSearch& search, const text::BookTable& books, QWidget* parent = nullptr);

    // Docks the panel in window where the reader left it last time (at the right the first
    // time), hidden; reopen() shows it if it was shown then.
    void restorePlace(QMainWindow* window);
    // Whether the panel shows, docked where and how large, or floating where.
    void storePlace();
    // The starts of the verses the list shows, in its order; none while the panel is closed.
    std::vector<text::Offset> shownVerseStarts() const;
    // More for the list's menu (printing): they act on the list's verses.
    void addListActions(const QList<QAction*>& actions);

public slots:
    // Shows the panel as the reader left it at the end of the last run, if it was shown then.
    void reopen();
    // Shows the panel with the query field ready for typing.
    void open();
    // Shows the panel searching for every form of a word.
    void findWord(const QString& word);
    // The book being read: "the current book" of the scopes.
    void setCurrentBook(int book);
    // Answers the query as it stands now.
    void searchNow();

signals:
    // A verse was chosen in the list (click, arrow keys): its text's place in the scripture.
    void verseChosen(int offset, int length);
    // Enter on a verse: show it and go on reading there.
    void verseOpened(int offset, int length);
    // The list shows a new answer.
    void resultsShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildContents();
    void appear();
    void queueSearch();
    void copySelected(bool withText);
    void emitVerse(const QModelIndex& index, bool open);

    const WordSearch& search_;
    const text::BookTable& books_;
    QLineEdit* query_ = nullptr;
    QRadioButton* allForms_ = nullptr;
    QRadioButton* exactForm_ = nullptr;
    ScopeChooser* scope_ = nullptr;
    QLabel* header_ = nullptr;
    BookBarChart* chart_ = nullptr;
    QTreeView* results_ = nullptr;
    FoundVersesModel* model_ = nullptr;
    bool searchQueued_ = false;  // a search waits behind the letters already typed
    bool shownBefore_ = false;
    bool shownLastTime_ = false;
    int storedSize_ = 0;  // across the dock, as the reader left it; 0 for none
};

}  // namespace lexaro::search
