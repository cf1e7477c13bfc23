#include "reader/bookmark_strip.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <algorithm>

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

void BookmarkStrip::insertBookmarkTab(int index, const QString& label) {
    quiet_ = true;
    const int inserted = insertTab(index, label);
    setTabToolTip(inserted, label);
    quiet_ = false;
    selected_ = -1;
    update();
}

void BookmarkStrip::setBookmarkLabel(int index, const QString& label) {
    setTabText(index, label);
    setTabToolTip(index, label);
}

void BookmarkStrip::editTab(int index) {
    if (index < 0 || index >= count()) return;
    if (!name_) {
        name_ = new QLineEdit(this);
        name_->setObjectName(QStringLiteral("ZaklName"));
        name_->setAccessibleName(QStringLiteral("Название закладки"));
        name_->setFrame(true);
        name_->installEventFilter(this);
        connect(name_, &QLineEdit::editingFinished, this, [this] { finishEditing(true); });
    }
    edited_ = index;
    // A short tab still leaves room for a name of some twenty letters.
    QRect field = tabRect(index);
    field.setWidth(std::max(field.width(), name_->fontMetrics().horizontalAdvance(QString(20, u'о'))));
    field.moveLeft(std::clamp(field.left(), 0, std::max(0, width() - field.width())));
    name_->setGeometry(field);
    name_->setText(tabText(index));
    name_->selectAll();
    name_->show();
    name_->raise();
    name_->setFocus(Qt::OtherFocusReason);
}

void BookmarkStrip::finishEditing(bool keep) {
    if (edited_ < 0) return;
    const int index = edited_;
    edited_ = -1;  // hiding takes the focus away, which would finish it once more
    name_->hide();
    if (keep) emit tabRenamed(index, name_->text());
}

bool BookmarkStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == name_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Esc belongs to the field while it is open, not to a shortcut of the window.
        event->accept();
        if (event->type() == QEvent::KeyPress) finishEditing(false);
        return true;
    }
    return QTabBar::eventFilter(watched, event);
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
