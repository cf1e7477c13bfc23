/*
 * Lays a line edit inside a fixed-height group box and filters the edit's key presses. A key press
 * goes first to OnKeyDown and then, if it types a printable character, to OnKeyPress, before the
 * edit itself sees it. Returning true from the filter keeps the event from the edit.
 */
#include "search/gb_edit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lexaro::search {
namespace {

constexpr QSize kNewSize(121, GBEdit::kHeight);
constexpr QPoint kEditPlace(5, 13);
constexpr int kEditHeight = 21;
constexpr int kEditNarrower = 10;

}  // namespace

GBEdit::GBEdit(QWidget* owner) : QGroupBox(owner) {
    setMinimumWidth(kMinimumWidth);
    setFixedHeight(kHeight);
    resize(kNewSize);
    setFocusPolicy(Qt::TabFocus);
    edit_ = new QLineEdit(this);
    edit_->setGeometry(QRect(kEditPlace, QSize(width() - kEditNarrower, kEditHeight)));
    edit_->installEventFilter(this);
}

QString GBEdit::Text() const { return edit_->text(); }

void GBEdit::setText(const QString& text) { edit_->setText(text); }

void GBEdit::SetFocus() {
    setFocus();
    edit_->setFocus();
}

QLineEdit* GBEdit::edit() const {
    fitEdit();
    return edit_;
}

void GBEdit::fitEdit() const {
    if (edit_->width() != width() - kEditNarrower) edit_->resize(width() - kEditNarrower, kEditHeight);
}

void GBEdit::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    fitEdit();
}

bool GBEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (OnKeyDown) {
        // The handler gets a copy of the key, and only zero is acted on; any other value lets the
        // event go on as it was typed.
        int key = keyEvent->key();
        OnKeyDown(this, key, keyEvent->modifiers());
        if (key == 0) return true;
    }
    const QString typed = keyEvent->text();
    // Arrows and Backspace yield no printable text, so they skip OnKeyPress and reach the edit.
    if (OnKeyPress && !typed.isEmpty() && typed.at(0).isPrint()) {
        QChar character = typed.at(0);
        OnKeyPress(this, character);
        if (character.isNull()) return true;
        if (character != typed.at(0)) {
            // insert() replaces a selection, as typing would.
            edit_->insert(QString(character));  // the handler's character goes in instead
            return true;
        }
    }
    return false;
}

}  // namespace lexaro::search
