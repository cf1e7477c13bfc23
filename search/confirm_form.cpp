#include "search/confirm_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "ui/window_places.h"

namespace lexaro::search {
namespace {

constexpr QSize kDesignSize(301, 80);

}  // namespace

ConfirmFrm::ConfirmFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Confirm"));
    setWindowTitle(QStringLiteral("Продолжить диалог?"));
    setModal(false);
    setFixedSize(kDesignSize);
    move(250, 284);
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(QRect(QPoint(0, 0), kDesignSize));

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
    goOnText_.clear();
    ask(QStringLiteral("Текст \"") + text + QStringLiteral("\" не найден."));
}

void ConfirmFrm::askToGoOnFromTop(const QString& text) {
    goOnText_ = text;
    ask(QStringLiteral("Дальше текст \"") + text + QStringLiteral("\" не встречается. Искать с начала?"));
}

void ConfirmFrm::ask(const QString& question) {
    Question_->setText(question);
    Question_->adjustSize();  // sized to its text, and the window wide enough for it
    const int width = std::max(kDesignSize.width(), Question_->x() * 2 + Question_->width());
    setFixedSize(width, kDesignSize.height());
    Question_->parentWidget()->resize(size());
    if (keepClearOf) ui::placeClearOf(this, keepClearOf(), false);  // the search text stays in sight
    show();
    raise();
    activateWindow();
}

void ConfirmFrm::Button1Click() {
    hide();
    if (!goOnText_.isEmpty()) emit goOnFromTop(std::exchange(goOnText_, QString()));
}

void ConfirmFrm::Button2Click() {
    goOnText_.clear();
    emit findDialogDismissed();
    hide();
}

}  // namespace lexaro::search
