#pragma once
// The word search's dockable panel: a query typed here is answered while it is being typed, as
// found verses with their matched words marked, a header that counts them and a chart of them
// per book. Choosing a verse asks the main window to show it.

#include <QDockWidget>

#include "search/word_search.h"
#include "text/book_table.h"

class QLabel;
class QLineEdit;
class QTreeView;
class QRadioButton;
class QTimer;

namespace lexaro::search {

class BookBarChart;
class FoundVersesModel;
class ScopeChooser;

class WordSearchPanel : public QDockWidget {
    Q_OBJECT
public:
    // How long typing must pause before the query is searched.
    static constexpr int kTypingPauseMs = 200;
    static constexpr char16_t kTooLongNotice[] = u"Запрос длиннее %1 знаков.";

    WordSearchPanel(const WordSearch& search, const text::BookTable& books, QWidget* parent = nullptr);

public slots:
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
    QTimer* typingPause_ = nullptr;
    bool shownBefore_ = false;
};

}  // namespace lexaro::search
