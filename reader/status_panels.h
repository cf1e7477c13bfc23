#pragma once
// The status bar "SB": four fixed panels for book, chapter, verse and notes.

#include <QStatusBar>
#include <array>

class QLabel;

namespace lexaro::reader {

struct PlaceChange;

class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPanels = 4;

    explicit StatusPanels(QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);  // panel 0..3
    QString panelText(int panel) const;

public slots:
    // The four panels of the reader's place.
    void showPlace(const lexaro::reader::PlaceChange& change);

private:
    std::array<QLabel*, kPanels> panels_{};
};

}  // namespace lexaro::reader
