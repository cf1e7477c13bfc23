#include "search/list_form.h"

#include <QFrame>
#include <QListView>

#include "search/found_lines_model.h"
#include "ui/accessibility.h"
#include "ui/choosing_list.h"
#include "ui/qt_text.h"
#include "ui/theme.h"
#include "ui/window_places.h"

namespace lexaro::search {

ListForm::ListForm(const FoundHits& found, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), found_(found) {
    setObjectName(QStringLiteral("ListForm"));
    setWindowTitle(QStringLiteral("Список найденных слов"));
    setModal(false);
    setFixedSize(154, 348);
    move(192, 107);
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Box);
    panel->setGeometry(0, 0, 154, 348);

    model_ = new FoundLinesModel(found_, this);
    auto* list = new ui::ChoosingList<QListView>(panel);
    list->onKeyStep = [this] { LBClick(); };
    LB_ = list;
    LB_->setObjectName(QStringLiteral("LB"));
    ui::nameForReaders(LB_, QStringLiteral("Найденные места"), QStringLiteral("Enter открывает место в тексте"));
    LB_->setGeometry(1, 1, 148, 342);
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
}

void ListForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // At the bottom left of its room, so that it covers no status panel, and beside the frame it
    // keeps clear of rather than over it.
    const QRect area = placeArea ? placeArea() : QRect();
    if (area.isEmpty()) return;
    const QMargins frame = ui::frameMargins(this);
    QRect wanted(QPoint(0, 0), size().grownBy(frame));
    wanted.moveBottomLeft(area.bottomLeft());
    const QRect place = ui::placeClear(wanted, area, keepClearOf ? keepClearOf() : QRect(), false);
    setGeometry(place.marginsRemoved(frame));
}

void ListForm::LBClick() {
    const int line = LB_->currentIndex().row();
    if (line < 0 || line >= lineCount()) return;
    emit hitChosen(found_.result.hits[line], found_.foundLen);
    LB_->setFocus();  // back to the list, so the arrow keys go on stepping through it
}

}  // namespace lexaro::search
