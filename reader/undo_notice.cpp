/*
 * Lays out a message, an undo button and a close button in one row, hidden until tell gives it a
 * text; the undo click goes out as a signal and leaves the row open, while the close button hides
 * it here.
 */
#include "reader/undo_notice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace lexaro::reader {

UndoNotice::UndoNotice(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ZaklUndo"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("ZaklUndoText"));
    layout->addWidget(text_, 1);
    auto* undo = new QPushButton(QStringLiteral("Отменить"), this);
    undo->setObjectName(QStringLiteral("ZaklUndoButton"));
    undo->setAccessibleName(QStringLiteral("Отменить удаление закладки"));
    // The key is only named here: the button sets no shortcut itself.
    undo->setToolTip(QStringLiteral("Вернуть удалённую закладку (Ctrl+Z)"));
    connect(undo, &QPushButton::clicked, this, &UndoNotice::undoClicked);
    layout->addWidget(undo);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("ZaklUndoClose"));
    close->setText(QStringLiteral("×"));
    close->setAutoRaise(true);
    close->setAccessibleName(QStringLiteral("Закрыть сообщение"));
    close->setToolTip(QStringLiteral("Закрыть сообщение"));
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    layout->addWidget(close);
    // Without this the row would appear empty together with its parent's first show.
    hide();
}

void UndoNotice::tell(const QString& text) {
    text_->setText(text);
    setAccessibleDescription(text);
    show();
}

}  // namespace lexaro::reader
