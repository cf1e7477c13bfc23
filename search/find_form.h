#pragma once
// The find dialog: the search text, case, and an optional range of books; the hits go to
// the found-word list.

#include <QDialog>
#include <functional>

#include "search/found_hits.h"
#include "text/book_table.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lexaro::search {

class GBEdit;
class ListForm;

class FindForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHeight = 110;      // least outer height without the range panel
    static constexpr int kRangeHeight = 38;  // least that the range panel adds

    // books: the book lists of the range panel.
    FindForm(const SearchEngine& engine, const text::BookTable& books, FoundHits& found, QWidget* parent = nullptr);
    // The found-word list, created after the dialog; a search without one lists nothing.
    void attachList(ListForm* list) { list_ = list; }

    // Whether the main window is visible and whether the reader is in the commentary viewer
    // (shown, and the last of the reader's windows that was active); both false until the
    // windows are wired.
    std::function<bool()> mainWindowVisible;
    std::function<bool()> readerInCommentary;
    // Searches the commentary viewer's text from the viewer's own place on (from the start of
    // its text with fromTop), selecting the hit; false when nothing is found there.
    std::function<bool(const QString& text, bool fromTop, bool matchCase)> findInCommentary;
    // Whether the viewer's text holds the search text anywhere.
    std::function<bool(const QString& text, bool matchCase)> commentaryContains;
    // The frame the dialog's first place keeps clear of (the commentary viewer's while it is
    // shown), in screen coordinates.
    std::function<QRect()> firstPlaceKeepsClearOf;

    // Makes the dialog belong to window, so that the window manager keeps it above that window
    // (the commentary viewer while it is shown, else the main window). A shown dialog stays shown
    // where it was.
    void keepAbove(QWidget* window);

    GBEdit* E() const { return E_; }
    QPushButton* B1() const { return B1_; }
    QPushButton* B2() const { return B2_; }
    QPushButton* B3() const { return B3_; }
    QCheckBox* CB1() const { return CB1_; }
    QComboBox* Ot_() const { return Ot_combo_; }
    QComboBox* Do_() const { return Do_combo_; }
    QFrame* P2() const { return P2_; }
    int FoundLen() const { return found_.foundLen; }

    // Fills the range list with the given component name (any letter case) with the abbreviations.
    void Content(const QString& name);

signals:
    // The dialog became visible.
    void dialogShown();
    // The commentary's text does not hold the search text at all.
    void notFound(const QString& text);
    // A commentary search reached the end of the text; the text occurs before the viewer's place.
    void reachedEnd(const QString& text);

public slots:
    void showDialog();
    // The word from the text view's menu: into the search box, and the dialog shown.
    void showWithText(const QString& text);
    void B1Click();
    void B2Click();
    void B3Click();
    // The reader chose to go on searching the commentary from the start of its text.
    void goOnFromTop(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Find();
    void FindPril();
    // Places the controls, each as large as its text needs and no smaller than designed.
    void fitControls();
    void applyHeight();

    const SearchEngine& engine_;
    const text::BookTable& books_;
    FoundHits& found_;
    ListForm* list_ = nullptr;

    QFrame* P1_ = nullptr;
    GBEdit* E_ = nullptr;
    QPushButton* B1_ = nullptr;
    QPushButton* B2_ = nullptr;
    QPushButton* B3_ = nullptr;
    QCheckBox* CB1_ = nullptr;
    QFrame* P2_ = nullptr;
    QGroupBox* GB_ = nullptr;
    QComboBox* Ot_combo_ = nullptr;
    QComboBox* Do_combo_ = nullptr;
    bool placed_ = false;         // the first place is taken at the first show only
    bool changingOwner_ = false;  // showing again for the window manager is not the reader's show
    QLabel* OtLabel_ = nullptr;
    QLabel* DoLabel_ = nullptr;

    int clientWidth_ = 0;
    int upperHeight_ = 0;  // what the controls above the range panel need
    int frame_ = 0;        // the frame's height when the height was last set
};

}  // namespace lexaro::search
