#include "search/find_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>

#include "search/gb_edit.h"
#include "search/list_form.h"
#include "text/scripture.h"
#include "ui/colour_value.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/window_places.h"

namespace lexaro::search {
namespace {

constexpr int kClientWidth = 338;

QFont boldFont(QFont font, int pixels) {
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

}  // namespace

FindForm::FindForm(const SearchEngine& engine, const text::BookTable& books, FoundHits& found, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint),
      engine_(engine),
      books_(books),
      found_(found) {
    setObjectName(QStringLiteral("FindForm"));
    setWindowTitle(QStringLiteral("Поиск"));
    setModal(false);
    move(252, 363);
    // The dialog's own font is blue, bold, 11 px; the controls that say otherwise use 12 px bold.
    setFont(boldFont(font(), 11));
    buildControls();
    Content(QStringLiteral("Ot_"));
    Content(QStringLiteral("do_"));
    applyHeight();
}

void FindForm::buildControls() {
    P1_ = new QFrame(this);
    P1_->setObjectName(QStringLiteral("P1"));
    QFrame* P1 = P1_;
    const QFont controlFont = boldFont(font(), 12);

    E_ = new GBEdit(P1);
    E_->setObjectName(QStringLiteral("E"));
    E_->setTitle(QStringLiteral("Искать текст"));
    E_->setGeometry(4, -1, 253, GBEdit::kHeight);
    E_->setFont(controlFont);
    E_->setMouseTracking(true);
    E_->installEventFilter(this);

    B1_ = new QPushButton(QStringLiteral("Найти"), P1);
    B1_->setObjectName(QStringLiteral("B1"));
    B1_->setGeometry(259, 4, 75, 22);
    B1_->setFont(controlFont);
    B1_->setDefault(true);
    B2_ = new QPushButton(QStringLiteral("Отмена"), P1);
    B2_->setObjectName(QStringLiteral("B2"));
    B2_->setGeometry(259, 26, 75, 22);
    B2_->setFont(controlFont);
    B2_->setAutoDefault(false);

    CB1_ = new QCheckBox(QStringLiteral("С учётом регистра"), P1);
    CB1_->setObjectName(QStringLiteral("CB1"));
    CB1_->setGeometry(8, 48, 137, 17);
    CB1_->setFont(controlFont);

    B3_ = new QPushButton(QStringLiteral(">>"), P1);
    B3_->setObjectName(QStringLiteral("B3"));
    B3_->setGeometry(153, 48, 57, 16);
    B3_->setCheckable(true);
    B3_->setFlat(true);
    B3_->setAutoDefault(false);
    ui::setColour(B3_, QPalette::ButtonText, Qt::blue);

    P2_ = new QFrame(this);
    P2_->setObjectName(QStringLiteral("P2"));
    P2_->resize(kClientWidth, kRangeHeight);
    P2_->hide();
    GB_ = new QGroupBox(QStringLiteral("Интервал поиска"), P2_);
    GB_->setObjectName(QStringLiteral("GB"));
    GB_->setGeometry(0, 0, kClientWidth, kRangeHeight);
    GB_->setFont(controlFont);
    GB_->hide();
    Ot_combo_ = new QComboBox(GB_);
    Ot_combo_->setObjectName(QStringLiteral("Ot_"));
    Ot_combo_->setGeometry(41, 12, 88, 22);
    Ot_combo_->setToolTip(QStringLiteral("От"));
    Do_combo_ = new QComboBox(GB_);
    Do_combo_->setObjectName(QStringLiteral("Do_"));
    Do_combo_->setGeometry(184, 12, 89, 22);
    Do_combo_->setToolTip(QStringLiteral("До"));

    connect(B1_, &QPushButton::clicked, this, &FindForm::B1Click);
    connect(B2_, &QPushButton::clicked, this, &FindForm::B2Click);
    connect(B3_, &QPushButton::clicked, this, &FindForm::B3Click);
}

void FindForm::Content(const QString& name) {
    QComboBox* box = nullptr;
    for (QComboBox* candidate : {Ot_combo_, Do_combo_})
        if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0) box = candidate;
    if (!box) return;
    box->clear();
    for (int book = 1; book <= books_.count(); ++book) box->addItem(ui::toQString(books_.book(book).abbreviation));
    box->setCurrentIndex(-1);  // nothing chosen: the whole text
}

void FindForm::applyHeight() {
    // The outer height is what counts; the frame (if the platform has one yet) is not ours.
    const int frame = frameGeometry().height() - geometry().height();
    const int range = B3_->isChecked() ? kRangeHeight : 0;
    const int client = kHeight + range - std::max(frame, 0);
    setFixedSize(kClientWidth, client);
    // The range panel sits at the bottom; the upper panel fills the rest.
    P1_->setGeometry(0, 0, kClientWidth, client - range);
    P2_->move(0, client - range);
}

void FindForm::showDialog() {
    show();
    raise();
    activateWindow();
}

void FindForm::showWithText(const QString& text) {
    E_->setText(text);
    showDialog();
}

void FindForm::keepAbove(QWidget* window) {
    if (!window || parentWidget() == window) return;
    // The window manager learns whom a window belongs to when the window is mapped.
    const bool wasVisible = isVisible();
    const QPoint place = pos();
    changingOwner_ = true;
    setParent(window, windowFlags());
    move(place);
    if (wasVisible) show();
    changingOwner_ = false;
}

void FindForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || changingOwner_) return;
    emit dialogShown();
    B1_->setText(QStringLiteral("Найти"));
    activateWindow();
    E_->SetFocus();
    if (mainWindowVisible && mainWindowVisible()) {
        const bool commentary = commentaryShown && commentaryShown();
        CB1_->setChecked(commentary);
        CB1_->setEnabled(!commentary);
    }
    applyHeight();
    if (!placed_) {
        placed_ = true;
        ui::placeClearOf(this, firstPlaceKeepsClearOf ? firstPlaceKeepsClearOf() : QRect(), false);
    }
}

bool FindForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == E_ && event->type() == QEvent::MouseMove) E_->SetFocus();  // the frame pulls the focus in
    return QDialog::eventFilter(watched, event);
}

void FindForm::B1Click() {
    const QString typed = E_->Text();
    found_.foundLen = static_cast<int>(typed.size());
    if (refusalOf(ui::toCp1251(typed)) != Refusal::None) return;
    const bool mainVisible = mainWindowVisible && mainWindowVisible();
    if (mainVisible && commentaryShown && commentaryShown() && findInCommentary)
        FindPril();
    else
        Find();
}

void FindForm::FindPril() {
    const QString text = E_->Text();
    if (findInCommentary(text, false))
        B1_->setText(QStringLiteral("Найти далее"));
    else if (commentaryContains && commentaryContains(text))
        emit reachedEnd(text);
    else
        emit notFound(text);
}

void FindForm::goOnFromTop(const QString& text) {
    if (!findInCommentary) return;
    if (findInCommentary(text, true))
        B1_->setText(QStringLiteral("Найти далее"));
    else
        emit notFound(text);  // the viewer's text changed in between
}

void FindForm::Find() {
    if (list_) list_->emptyList();
    SearchRequest request;
    request.text = ui::toCp1251(E_->Text());
    request.matchCase = CB1_->isChecked();
    request.fromBook = Ot_combo_->currentIndex() + 1;
    request.toBook = Do_combo_->currentIndex() + 1;
    if (list_) list_->showList();
    found_.result = engine_.find(request);
    if (list_) list_->fillFromSearch();
    if (found_.result.storeFull)
        ui::showMessage(this,
                        QStringLiteral("Невозможно осуществить поиск до конца, вероятно слишком много совпадений"));
}

void FindForm::B2Click() { hide(); }

void FindForm::B3Click() {
    const bool shown = B3_->isChecked();
    P2_->setVisible(shown);
    GB_->setVisible(shown);
    B3_->setText(shown ? QStringLiteral("<<") : QStringLiteral(">>"));
    applyHeight();
}

}  // namespace lexaro::search
