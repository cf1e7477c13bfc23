#pragma once
// The found-word list: one reference line per hit of the latest Bible-text search; choosing a
// line shows the hit in the main view.

#include <QDialog>

#include "search/found_hits.h"

class QListView;

namespace lexaro::search {

class FoundLinesModel;

class ListForm : public QDialog {
    Q_OBJECT
public:
    // mainWindow: the window the list places itself against when shown (and stays above).
    ListForm(const FoundHits& found, QWidget* mainWindow);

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
    const FoundHits& found_;
    QWidget* mainWindow_;
    FoundLinesModel* model_ = nullptr;
    QListView* LB_ = nullptr;
};

}  // namespace lexaro::search
