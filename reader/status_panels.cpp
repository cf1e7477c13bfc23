#include "reader/status_panels.h"

#include <QLabel>

#include "reader/reader_place.h"
#include "ui/qt_text.h"

namespace lexaro::reader {

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("SB"));
    setMinimumHeight(19);
    setSizeGripEnabled(true);
    QFont statusFont = font();
    statusFont.setPointSize(10);
    statusFont.setBold(true);
    setFont(statusFont);
    constexpr std::array<int, kPanels> widths = {100, 63, 65, 200};
    for (int i = 0; i < kPanels; ++i) {
        auto* panel = new QLabel(this);
        panel->setFixedWidth(widths[i]);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        addWidget(panel);
        panels_[i] = panel;
    }
}

void StatusPanels::setPanelText(int panel, const QString& text) { panels_[panel]->setText(text); }

QString StatusPanels::panelText(int panel) const { return panels_[panel]->text(); }

void StatusPanels::showPlace(const PlaceChange& change) {
    for (int panel = 0; panel < kPanels; ++panel)
        setPanelText(panel, ui::toQString(change.state->panel(static_cast<text::ReferenceState::Panel>(panel))));
}

}  // namespace lexaro::reader
