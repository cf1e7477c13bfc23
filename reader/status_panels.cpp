#include "reader/status_panels.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

#include "reader/reader_place.h"
#include "text/book_table.h"
#include "ui/qt_text.h"
#include "ui/text_fit.h"

namespace lexaro::reader {
namespace {

// Every chapter and verse text is a label and up to three figures; the widest figure (or a
// blank, which fills the chapter up to three characters) thrice is the widest of them all.
QString widestNumber(const QFontMetricsF& metrics) {
    return ui::widestText(metrics, QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", " "}).repeated(3);
}

// What each panel is, for a screen reader; its text, without the blanks that pad it, is the description.
const std::array<QString, StatusPanels::kPanels> kPanelNames = {QStringLiteral("Книга"), QStringLiteral("Глава"),
                                                                QStringLiteral("Стих"), QStringLiteral("Примечание")};

}  // namespace

StatusPanels::StatusPanels(const text::BookTable& books, const QStringList& notes, QWidget* parent)
    : QStatusBar(parent) {
    setObjectName(QStringLiteral("SB"));
    setAccessibleName(QStringLiteral("Строка состояния"));
    setMinimumHeight(19);
    setSizeGripEnabled(true);
    QFont statusFont = font();
    statusFont.setPointSize(10);
    statusFont.setBold(true);
    setFont(statusFont);
    constexpr std::array<int, kPanels> widths = {100, 63, 65, 200};
    for (int i = 0; i < kPanels; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("SBPanel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setAccessibleName(kPanelNames[i]);
        addWidget(panel, i + 1 < kPanels ? 0 : 1);
        panels_[i] = panel;
    }

    QStringList abbreviations;
    for (int book = 1; book <= books.count(); ++book) abbreviations << ui::toQString(books.book(book).abbreviation);
    const QString number = widestNumber(QFontMetricsF(panels_[0]->font()));
    const std::array<QStringList, kPanels> texts{abbreviations,
                                                 {QStringLiteral("Гл.") + number, QStringLiteral("Пс.") + number},
                                                 {QStringLiteral("Ст.") + number},
                                                 notes};
    for (int i = 0; i < kPanels; ++i) {
        const QString widest = ui::widestText(QFontMetricsF(panels_[i]->font()), texts[i]);
        const int width = std::max(widths[i], ui::labelWidthFor(*panels_[i], widest));
        if (i + 1 < kPanels)
            panels_[i]->setFixedWidth(width);
        else {
            panels_[i]->setMinimumWidth(width);  // the last panel reaches to the bar's end, for longer notes
            panels_[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // and never widens the window
        }
    }
}

void StatusPanels::setPanelText(int panel, const QString& text) {
    panels_[panel]->setText(text);
    const QString told = text.trimmed();
    if (panels_[panel]->accessibleDescription() != told) {
        panels_[panel]->setAccessibleDescription(told);  // Qt tells the bus of the change itself
    }
    if (panel == kPanels - 1) panels_[panel]->setToolTip(text);  // a note longer than the bar is read whole here
}

QString StatusPanels::panelText(int panel) const { return panels_[panel]->text(); }

void StatusPanels::showPlace(const PlaceChange& change) {
    for (int panel = 0; panel < kPanels; ++panel)
        setPanelText(panel, ui::toQString(change.state->panel(static_cast<text::ReferenceState::Panel>(panel))));
}

}  // namespace lexaro::reader
