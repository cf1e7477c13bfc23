#include "reader/status_panels.h"

#include <QLabel>
#include <algorithm>

#include "reader/reader_place.h"
#include "ui/qt_text.h"

namespace lexaro::reader {

StatusPanels::StatusPanels(const text::BookTable& books, QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("SB"));
    setMinimumHeight(19);
    setSizeGripEnabled(true);
    QFont statusFont = font();
    statusFont.setPointSize(10);
    statusFont.setBold(true);
    setFont(statusFont);
    // The place's panels hold their longest texts; the notes' panel takes the rest of the bar.
    QStringList abbreviations;
    for (int book = 1; book <= books.count(); ++book) abbreviations << ui::toQString(books.book(book).abbreviation);
    const std::array<QStringList, kPanels - 1> longest{abbreviations,
                                                       QStringList{QStringLiteral("Гл.150"), QStringLiteral("Пс.150")},
                                                       QStringList{QStringLiteral("Ст.176")}};
    for (int i = 0; i < kPanels; ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panels_[i] = panel;
        if (i < kPanels - 1) {
            panel->setFixedWidth(std::max(kWidths[i], widthFor(panel, longest[i])));
            addWidget(panel);
        } else {
            panel->setMinimumWidth(kWidths[i]);
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // a long note never widens the window
            addWidget(panel, 1);
        }
    }
}

int StatusPanels::widthFor(const QLabel* panel, const QStringList& texts) {
    const QFontMetrics metrics(panel->font());
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest + 2 * panel->frameWidth() + metrics.averageCharWidth();  // the frame and the text's indent
}

void StatusPanels::setPanelText(int panel, const QString& text) {
    QLabel* label = panels_[panel];
    // A text longer than its panel still widens it; a note too long for the bar is given whole as
    // the panel's tooltip.
    if (panel < kPanels - 1) {
        const int needed = widthFor(label, {text});
        if (needed > label->width()) label->setFixedWidth(needed);
    } else {
        label->setToolTip(text);
    }
    label->setText(text);
}

QString StatusPanels::panelText(int panel) const { return panels_[panel]->text(); }

void StatusPanels::showPlace(const PlaceChange& change) {
    for (int panel = 0; panel < kPanels; ++panel)
        setPanelText(panel, ui::toQString(change.state->panel(static_cast<text::ReferenceState::Panel>(panel))));
}

}  // namespace lexaro::reader
