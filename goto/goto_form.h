#pragma once
// The go-to dialog: a book, a chapter and a verse picked from three lists.

#include <QDialog>
#include <string>

#include "goto/goto_tables.h"
#include "text/address.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace lexaro::go {

class GotoForm : public QDialog {
    Q_OBJECT
public:
    explicit GotoForm(const GotoTables& tables, QWidget* parent = nullptr);

    QListWidget* kniga() const { return kniga_; }
    QListWidget* glava() const { return glava_; }
    QListWidget* stih() const { return stih_; }
    QPushButton* GO() const { return GO_; }
    QPushButton* BitBtn2() const { return BitBtn2_; }

signals:
    void goToChapterVerse(const text::VerseAddress& address);

public slots:
    // Shows the dialog as it was left, or brings it forward.
    void showDialog();
    // Shows the dialog on the reader's verse (out-of-range numbers are brought to the nearest),
    // with the focus in the books, so that typing a book's first letters picks it.
    void showAt(int book, int chapter, int verse);
    void knigaClick();
    void glavaClick();
    void GOClick();
    void BitBtn2Click();

private:
    void buildControls();
    // Places the controls, each no narrower than designed and wide enough for its texts.
    void layOutControls();
    int selectedBook() const;  // 1-based

    const GotoTables& tables_;
    QFrame* outer_ = nullptr;
    QFrame* inner_ = nullptr;
    QLabel* bookHeading_ = nullptr;
    QLabel* chapterHeading_ = nullptr;
    QLabel* verseHeading_ = nullptr;
    QListWidget* kniga_ = nullptr;
    QListWidget* glava_ = nullptr;
    QListWidget* stih_ = nullptr;
    QPushButton* GO_ = nullptr;
    QPushButton* BitBtn2_ = nullptr;
};

}  // namespace lexaro::go
