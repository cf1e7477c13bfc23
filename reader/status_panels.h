#pragma once
// The status bar "SB": panels for book, chapter and verse, as wide as their texts need, and the
// notes' panel in the rest of the bar.

#include <QStatusBar>
#include <array>

#include "text/book_table.h"

class QLabel;

namespace lexaro::reader {

struct PlaceChange;

class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPanels = 4;

    // books: whose abbreviations the book's panel is wide enough for.
    explicit StatusPanels(const text::BookTable& books, QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);  // panel 0..3
    QString panelText(int panel) const;

public slots:
    // The four panels of the reader's place.
    void showPlace(const lexaro::reader::PlaceChange& change);

private:
    static constexpr std::array<int, kPanels> kWidths{100, 63, 65, 200};  // the least widths

    // The width a panel needs to show each of the texts whole.
    static int widthFor(const QLabel* panel, const QStringList& texts);

    std::array<QLabel*, kPanels> panels_{};
};

}  // namespace lexaro::reader
