#include "reader/bookmark_strip.h"

#include <QMouseEvent>
#include <QStyleOptionTab>

#include "ui/accessibility.h"

namespace lexaro::reader {

BookmarkStrip::BookmarkStrip(QWidget* parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("Zakl"));
    ui::nameForReaders(this, QStringLiteral("Закладки"));
    setShape(QTabBar::RoundedSouth);
    setExpanding(false);
    setDrawBase(false);
    setFixedHeight(24);
    setMouseTracking(true);  // hot tracking
    QFont stripFont = font();
    stripFont.setPixelSize(12);
    stripFont.setBold(false);
    setFont(stripFont);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (quiet_) return;
        selected_ = index;
        emit ZaklChange();
    });
}

void BookmarkStrip::appendTab(const QString& label) {
    quiet_ = true;
    const int index = addTab(label);
    setTabToolTip(index, label);
    quiet_ = false;
}

void BookmarkStrip::selectTab(int index) {
    quiet_ = true;
    setCurrentIndex(index);
    quiet_ = false;
    selected_ = index;
    update();  // also when the tab was current but not selected
}

void BookmarkStrip::removeBookmarkTab(int index) {
    quiet_ = true;
    removeTab(index);
    quiet_ = false;
    selected_ = -1;
    update();
}

void BookmarkStrip::mousePressEvent(QMouseEvent* event) {
    const int before = currentIndex();
    const int pressed = tabAt(event->position().toPoint());
    QTabBar::mousePressEvent(event);
    // A plain tab bar always shows one tab as current; a first left click on that very tab is a
    // pick from "none selected".
    if (event->button() == Qt::LeftButton && pressed >= 0 && selected_ < 0 && currentIndex() == before) {
        selected_ = pressed;
        update();
        emit ZaklChange();
    }
    // The menu that a right press opens acts on the selected tab: the one pressed, without a jump.
    if (event->button() == Qt::RightButton && pressed >= 0) selectTab(pressed);
    emit ZaklMouseDown(event->button());
}

void BookmarkStrip::initStyleOption(QStyleOptionTab* option, int tabIndex) const {
    QTabBar::initStyleOption(option, tabIndex);
    if (selected_ >= 0) return;
    // A plain tab bar always has a current tab; with none selected it is drawn like the others.
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    option->selectedPosition = QStyleOptionTab::NotAdjacent;
}

}  // namespace lexaro::reader
