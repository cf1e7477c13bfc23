/*
 * Asks the reader one of two questions in a modeless box and reports the answer by signals.
 * ShowConf and askToGoOnFromTop leave different values in goOnText_ and hand their wording to ask,
 * which refits the box before showing it. Button1Click later reads goOnText_ to tell the two
 * questions apart, so it has to be set or cleared before a question appears.
 */
#include "search/confirm_form.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "ui/window_places.h"

namespace lexaro::search {
namespace {

// The design's sizes; the texts may ask for more.
constexpr QSize kClient(301, 80);
constexpr QPoint kQuestion(36, 8);
constexpr QRect kButton1(56, 40, 75, 25);
constexpr QRect kButton2(154, 40, 75, 25);

QSize buttonNeeds(const QPushButton* button) {
    const QFontMetrics metrics(button->font());
    const QStyle* style = button->style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return {metrics.horizontalAdvance(button->text()) + margin + frame + 2, metrics.height() + frame + 2};
}

}  // namespace

ConfirmFrm::ConfirmFrm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Confirm"));
    setWindowTitle(QStringLiteral("Продолжить диалог?"));
    setModal(false);
    move(250, 284);
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);

    Panel1_ = new QFrame(this);
    QFrame* panel = Panel1_;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);

    Question_ = new QLabel(panel);
    Question_->setObjectName(QStringLiteral("Question"));
    Question_->move(kQuestion);
    QFont questionFont = Question_->font();
    questionFont.setPixelSize(13);
    questionFont.setBold(true);
    Question_->setFont(questionFont);
    // The question quotes the search text; as plain text, angle brackets in it are shown and not
    // read as markup.
    Question_->setTextFormat(Qt::PlainText);

    Button1_ = new QPushButton(QStringLiteral("Да"), panel);
    Button1_->setObjectName(QStringLiteral("Button1"));
    Button2_ = new QPushButton(QStringLiteral("Нет"), panel);
    Button2_->setObjectName(QStringLiteral("Button2"));
    connect(Button1_, &QPushButton::clicked, this, &ConfirmFrm::Button1Click);
    connect(Button2_, &QPushButton::clicked, this, &ConfirmFrm::Button2Click);
    fitToTexts();
}

void ConfirmFrm::fitToTexts() {
    // The design's places, widened for the question, the buttons' captions and the window's caption;
    // the buttons stay centred under the question as designed.
    Question_->adjustSize();
    // The question's left margin of 36 is kept on its right too: a question 300 wide asks for 372,
    // and half of the 71 gained, 35, shifts the buttons.
    const int width =
        std::max({kClient.width(), 2 * kQuestion.x() + Question_->width(), ui::captionWidth(windowTitle())});
    const QSize button = kButton1.size().expandedTo(buttonNeeds(Button1_)).expandedTo(buttonNeeds(Button2_));
    const int shift = (width - kClient.width()) / 2;
    // QRect's bottom() is the last row inside, hence the + 1 before the gap of 8. A question 32
    // high ends at row 39 and moves the buttons to 48; one 16 high leaves them at 40.
    const int top = std::max(kButton1.top(), Question_->geometry().bottom() + 1 + 8);
    Button1_->setGeometry(QRect(QPoint(kButton1.left() + shift, top), button));
    Button2_->setGeometry(
        QRect(QPoint(std::max(kButton2.left() + shift, Button1_->geometry().right() + 1 + 8), top), button));
    const QSize client(std::max(width, Button2_->geometry().right() + 1 + kButton1.left()),
                       std::max(kClient.height(), Button1_->geometry().bottom() + 1 + 15));
    Panel1_->setGeometry(QRect(QPoint(0, 0), client));
    setFixedSize(client);
}

void ConfirmFrm::ShowConf(const QString& text) {
    // A text left by askToGoOnFromTop would make "Да" start that search again.
    goOnText_.clear();
    // "Да" keeps the find dialog for another search, "Нет" closes it: the box asks just that.
    ask(QStringLiteral("Текст \"") + text + QStringLiteral("\" не найден.\nПродолжить поиск?"));
}

void ConfirmFrm::askToGoOnFromTop(const QString& text) {
    goOnText_ = text;
    ask(QStringLiteral("Дальше текст \"") + text + QStringLiteral("\" не встречается. Искать с начала?"));
}

void ConfirmFrm::ask(const QString& question) {
    Question_->setText(question);
    // Comes before the placing, so that the box is placed at its final size.
    fitToTexts();
    if (keepClearOf) ui::placeClearOf(this, keepClearOf(), false);  // the search text stays in sight
    show();
    raise();
    activateWindow();
}

void ConfirmFrm::Button1Click() {
    hide();
    // The exchange empties goOnText_ before a slot runs, and the box is already hidden, so a slot
    // that asks a new question at once keeps its text and its box on screen. After ShowConf the
    // text is empty and "Да" only hides the box.
    if (!goOnText_.isEmpty()) emit goOnFromTop(std::exchange(goOnText_, QString()));
}

void ConfirmFrm::Button2Click() {
    goOnText_.clear();
    emit findDialogDismissed();
    hide();
}

}  // namespace lexaro::search
