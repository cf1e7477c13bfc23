#include "search/list_form.h"

#include <QFrame>
#include <QListView>
#include <algorithm>

#include "search/found_lines_model.h"
#include "ui/accessibility.h"
#include "ui/choosing_list.h"
#include "ui/qt_text.h"
#include "ui/theme.h"
#include "ui/window_places.h"

namespace lexaro::search {

ListForm::ListForm(const FoundHits& found, QWidget* mainWindow)
    // A tool window of the main window: the window manager keeps it above that window, while a
    // dialog opened later, or another program's window, comes over it.
    : QDialog(mainWindow, Qt::Tool), found_(found) {
    setObjectName(QStringLiteral("ListForm"));
    setWindowTitle(QStringLiteral("Список найденных слов"));
    setModal(false);
    setFixedSize(kWidth, kHeight);
    move(192, 107);
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFrameShape(QFrame::Box);

    model_ = new FoundLinesModel(found_, this);
    auto* list = new ui::ChoosingList<QListView>(panel_);
    list->onKeyStep = [this] { LBClick(); };
    LB_ = list;
    LB_->setObjectName(QStringLiteral("LB"));
    ui::nameForReaders(LB_, QStringLiteral("Найденные места"), QStringLiteral("Enter открывает место в тексте"));
    fitWidth(kWidth);
    LB_->setUniformItemSizes(true);
    LB_->setSelectionMode(QAbstractItemView::SingleSelection);
    LB_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LB_->setModel(model_);
    ui::followThemeColour(LB_, QPalette::Base, QPalette::Midlight);
    placeArea = [mainWindow] { return mainWindow ? mainWindow->geometry() : QRect(); };
    // A click, or a key that moves the selection, chooses the line.
    connect(LB_, &QListView::clicked, this, &ListForm::LBClick);
}

int ListForm::lineCount() const { return model_->rowCount(); }

void ListForm::emptyList() { model_->clear(); }

void ListForm::showList() {
    show();
    raise();
}

void ListForm::fillFromSearch() {
    model_->reload();
    setWindowTitle(ui::toQString(found_.result.caption()));
    // The window manager would cut a caption such as "1234 совпадений" to "12… ий" at the list's
    // own width, which is therefore a minimum.
    fitWidth(std::max(kWidth, ui::captionWidth(windowTitle())));
}

void ListForm::fitWidth(int width) {
    setWidth(width);
    if (isVisible()) place();  // wider, it may no longer fit where it stood
}

void ListForm::setWidth(int width) {
    setFixedSize(width, kHeight);
    panel_->setGeometry(0, 0, width, kHeight);
    LB_->setGeometry(1, 1, width - 6, kHeight - 6);
}

void ListForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    place();
}

void ListForm::place() {
    // At the bottom left of its room, so that it covers no status panel, and beside the frame it
    // keeps clear of rather than over it.
    const QRect area = placeArea ? placeArea() : QRect();
    if (area.isEmpty()) return;
    const QRect obstacle = keepClearOf ? keepClearOf() : QRect();
    const QMargins frame = ui::frameMargins(this);
    const auto clearPlace = [&] {
        QRect wanted(QPoint(0, 0), size().grownBy(frame));
        wanted.moveBottomLeft(area.bottomLeft());
        return ui::placeClear(wanted, area, obstacle, false);
    };
    QRect place = clearPlace();
    // Where the caption's width leaves no room beside the frame, the list's own width may: a cut
    // caption is better than a covered find dialog.
    if (place.intersects(obstacle) && width() > kWidth) {
        setWidth(kWidth);
        place = clearPlace();
    }
    setGeometry(place.marginsRemoved(frame));
}

void ListForm::LBClick() {
    const int line = LB_->currentIndex().row();
    if (line < 0 || line >= lineCount()) return;
    emit hitChosen(found_.result.hits[line], found_.foundLen);
    LB_->setFocus();  // back to the list, so the arrow keys go on stepping through it
}

}  // namespace lexaro::search
