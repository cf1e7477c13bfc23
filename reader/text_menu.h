#pragma once
// The text view's pop-up menu "PopupMenu1": prepared for the caret's word and verse each time
// it opens, with the two clipboard commands of its own.

#include <QObject>
#include <functional>
#include <string>

#include "text/bible_text.h"
#include "text/scripture.h"

class QAction;
class QMenu;
class QWidget;

namespace lexaro::reader {

class ReaderPlace;
class TextView;

class TextMenu : public QObject {
    Q_OBJECT
public:
    // The items that belong to other parts of the window.
    struct Commands {
        std::function<void()> find, goTo, setBookmark, toggleBookmarks, about;
    };

    // text: the scripture's own text, which the copied passage is read from.
    TextMenu(const text::Scripture& scripture, const text::BibleText& text, TextView* view, const ReaderPlace& place,
             QWidget* bookmarkStrip, Commands commands);

    QMenu* PopupMenu1() const { return PopupMenu1_; }
    QAction* menuItem(const char* name) const;
    // Adds "Найти все формы слова" after "Найти слово", for a window that has the word search.
    void offerWordSearch();

public slots:
    // Prepares the items for the caret's place.
    void PopupMenu1Popup();
    void FindWordClick();
    void Copy_Click();
    void N11Click();
    // The verses the selection touches as one citation, in the form chosen in the preferences.
    void CopyPassageClick();
    // The verse hot key: copies the caret's verse when the menu would offer it.
    void copyCaretVerse();

signals:
    void findWordRequested(const QString& word);
    void findAllFormsRequested(const QString& word);

private:
    const text::Scripture& scripture_;
    const text::BibleText& text_;
    TextView* view_;
    const ReaderPlace& place_;
    QWidget* bookmarkStrip_;
    QMenu* PopupMenu1_ = nullptr;
    // What the preparation found.
    std::string wordToFind_;
    std::string verseBody_;
    std::string verseReference_;
};

}  // namespace lexaro::reader
