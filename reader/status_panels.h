#pragma once
// The status bar "SB": panels for book, chapter, verse and notes, each as wide as designed or as
// the widest text it can show needs; the notes' panel reaches on to the bar's end.

#include <QStatusBar>
#include <array>

class QLabel;

namespace lexaro::text {
class BookTable;
}

namespace lexaro::reader {

struct PlaceChange;

class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPanels = 4;

    // books: whose abbreviations the first panel shows; notes: what the last panel may show.
    StatusPanels(const text::BookTable& books, const QStringList& notes, QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);  // panel 0..3
    QString panelText(int panel) const;

public slots:
    // The four panels of the reader's place.
    void showPlace(const lexaro::reader::PlaceChange& change);

private:
    std::array<QLabel*, kPanels> panels_{};
};

}  // namespace lexaro::reader
