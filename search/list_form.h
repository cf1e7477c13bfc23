#pragma once
// The found-word list: one reference line per hit of the latest Bible-text search; choosing a
// line shows the hit in the main view.

#include <QDialog>
#include <functional>

#include "search/found_hits.h"

class QListView;

class QFrame;

namespace lexaro::search {

class FoundLinesModel;

class ListForm : public QDialog {
    Q_OBJECT
public:
    // mainWindow: the window the list belongs to and stays above (only that one).
    ListForm(const FoundHits& found, QWidget* mainWindow);

    // Where the list is placed each time it is shown, in screen coordinates: the room it goes in
    // (at its bottom left corner; by default the main window's client area) and a frame it keeps
    // clear of (none by default).
    std::function<QRect()> placeArea;
    std::function<QRect()> keepClearOf;

    QListView* LB() const { return LB_; }
    int lineCount() const;

    // What a search does with the list: empty it, show it, then fill it.
    void emptyList();
    void showList();
    void fillFromSearch();

signals:
    // A line was chosen: the hit's offset and how many characters it covers.
    void hitChosen(int offset, int length);

public slots:
    void LBClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kWidth = 154;  // the list's own size; its width grows with its caption
    static constexpr int kHeight = 348;
    void fitWidth(int width);  // and places the shown list anew
    void setWidth(int width);
    void place();

    const FoundHits& found_;
    FoundLinesModel* model_ = nullptr;
    QFrame* panel_ = nullptr;
    QListView* LB_ = nullptr;
};

}  // namespace lexaro::search
