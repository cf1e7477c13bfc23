#include "reader/bookmark_strip.h"

#include <QMouseEvent>

namespace lexaro::reader {

BookmarkStrip::BookmarkStrip(QWidget* parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("Zakl"));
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
}

void BookmarkStrip::removeBookmarkTab(int index) {
    quiet_ = true;
    removeTab(index);
    quiet_ = false;
    selected_ = -1;
}

void BookmarkStrip::mousePressEvent(QMouseEvent* event) {
    const int before = currentIndex();
    const int pressed = tabAt(event->position().toPoint());
    QTabBar::mousePressEvent(event);
    // A plain tab bar always shows one tab as current; a first left click on that very tab is a
    // pick from "none selected".
    if (event->button() == Qt::LeftButton && pressed >= 0 && selected_ < 0 && currentIndex() == before) {
        selected_ = pressed;
        emit ZaklChange();
    }
    emit ZaklMouseDown(event->button());
}

}  // namespace lexaro::reader
