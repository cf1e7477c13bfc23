#include "search/confirm_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace lexaro::search {

ConfirmFrm::ConfirmFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Confirm"));
    setWindowTitle(QStringLiteral("Продолжить диалог?"));
    setModal(false);
    setFixedSize(301, 80);
    move(250, 284);
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(0, 0, 301, 80);

    Question_ = new QLabel(panel);
    Question_->setObjectName(QStringLiteral("Question"));
    Question_->move(36, 8);
    QFont questionFont = Question_->font();
    questionFont.setPixelSize(13);
    questionFont.setBold(true);
    Question_->setFont(questionFont);
    Question_->setTextFormat(Qt::PlainText);

    Button1_ = new QPushButton(QStringLiteral("Да"), panel);
    Button1_->setObjectName(QStringLiteral("Button1"));
    Button1_->setGeometry(56, 40, 75, 25);
    Button2_ = new QPushButton(QStringLiteral("Нет"), panel);
    Button2_->setObjectName(QStringLiteral("Button2"));
    Button2_->setGeometry(154, 40, 75, 25);
    connect(Button1_, &QPushButton::clicked, this, &ConfirmFrm::Button1Click);
    connect(Button2_, &QPushButton::clicked, this, &ConfirmFrm::Button2Click);
}

void ConfirmFrm::ShowConf(const QString& text) {
    Question_->setText(QStringLiteral("Текст \"") + text + QStringLiteral("\" не найден."));
    Question_->adjustSize();  // sized to its text
    show();
    raise();
    activateWindow();
}

void ConfirmFrm::Button1Click() { hide(); }

void ConfirmFrm::Button2Click() {
    emit findDialogDismissed();
    hide();
}

}  // namespace lexaro::search
