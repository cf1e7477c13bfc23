/*
 * Takes a search text and runs it either through the search engine, with an optional range of
 * books, or through the commentary viewer by way of callbacks. B1Click chooses between the two:
 * Find leaves its hits in the shared found_ and has the attached list show them, while FindPril
 * reports a failed search by signals. The layout has two stages: fitControls measures the controls
 * and records the width and height they need, then applyHeight sizes the window from these, the
 * frame and the state of B3_. The controls have to exist and the book lists be filled before the
 * measuring.
 */
#include "search/find_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "search/gb_edit.h"
#include "search/list_form.h"
#include "text/scripture.h"
#include "ui/accessibility.h"
#include "ui/colour_value.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/theme.h"
#include "ui/window_places.h"

namespace lexaro::search {
namespace {

// The design's places and sizes; a control's text may ask for more.
constexpr int kClientWidth = 338;
constexpr QRect kE(4, -1, 253, GBEdit::kHeight);
constexpr QSize kButton(75, 22);
constexpr QRect kCB1(8, 48, 137, 17);
constexpr QRect kB3(153, 48, 57, 16);
constexpr int kRangeListTop = 12;
constexpr int kOtLeft = 41, kOtWidth = 88, kDoLeft = 184, kDoWidth = 89;
constexpr int kGap = 4;

QFont boldFont(QFont font, int pixels) {
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// What a push button needs to show any of its captions whole: the text, the style's margin and frame.
QSize buttonNeeds(const QPushButton* button, std::initializer_list<QString> captions) {
    const QFontMetrics metrics(button->font());
    const QStyle* style = button->style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    // The widest caption counts, so a button whose caption changes later, as B1_ does, needs no
    // new layout.
    int text = 0;
    for (const QString& caption : captions) text = std::max(text, metrics.horizontalAdvance(caption));
    return {text + margin + frame + 2, metrics.height() + frame + 2};
}

QSize atLeast(const QSize& design, const QSize& needed) { return design.expandedTo(needed); }

}  // namespace

// Keeps references to engine, books and found, so all three must outlive the dialog.
FindForm::FindForm(const SearchEngine& engine, const text::BookTable& books, FoundHits& found, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowMinimizeButtonHint), engine_(engine), books_(books), found_(found) {
    setObjectName(QStringLiteral("FindForm"));
    setWindowTitle(QStringLiteral("Поиск"));
    setModal(false);
    move(252, 363);
    // The dialog's own font is blue, bold, 11 px; the controls that say otherwise use 12 px bold.
    setFont(boldFont(font(), 11));
    buildControls();
    // The lists are filled before fitControls, whose size hints depend on their items. Letter case
    // in the name does not matter: "do_" finds the list named "Do_".
    Content(QStringLiteral("Ot_"));
    Content(QStringLiteral("do_"));
    fitControls();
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
    E_->setFont(controlFont);
    // Without tracking, mouse moves arrive only while a button is held, and eventFilter could not
    // move the focus on a mere hover.
    E_->setMouseTracking(true);
    E_->installEventFilter(this);

    B1_ = new QPushButton(QStringLiteral("Найти"), P1);
    B1_->setObjectName(QStringLiteral("B1"));
    B1_->setFont(controlFont);
    B1_->setDefault(true);
    B2_ = new QPushButton(QStringLiteral("Отмена"), P1);
    B2_->setObjectName(QStringLiteral("B2"));
    B2_->setFont(controlFont);
    // An auto-default button takes over Enter when it gets the focus; switching that off here and
    // on B3_ leaves Enter to "Найти".
    B2_->setAutoDefault(false);

    CB1_ = new QCheckBox(QStringLiteral("С учётом регистра"), P1);
    CB1_->setObjectName(QStringLiteral("CB1"));
    CB1_->setFont(controlFont);

    B3_ = new QPushButton(QStringLiteral(">>"), P1);
    B3_->setObjectName(QStringLiteral("B3"));
    // The checked state is the record of whether the range panel is open; B3Click and applyHeight
    // both read it.
    B3_->setCheckable(true);
    B3_->setFlat(true);
    B3_->setAutoDefault(false);
    ui::followTheme(B3_, [this] { ui::setColour(B3_, QPalette::ButtonText, ui::currentTheme().accentText); });

    P2_ = new QFrame(this);
    P2_->setObjectName(QStringLiteral("P2"));
    P2_->hide();
    GB_ = new QGroupBox(QStringLiteral("Интервал поиска"), P2_);
    GB_->setObjectName(QStringLiteral("GB"));
    GB_->setFont(controlFont);
    // Hidden on its own as well as with P2_, so showing the panel means showing both.
    GB_->hide();
    Ot_combo_ = new QComboBox(GB_);
    Ot_combo_->setObjectName(QStringLiteral("Ot_"));
    Ot_combo_->setToolTip(QStringLiteral("От"));
    Do_combo_ = new QComboBox(GB_);
    Do_combo_->setObjectName(QStringLiteral("Do_"));
    Do_combo_->setToolTip(QStringLiteral("До"));
    // The hints of the lists, shown beside them as well.
    OtLabel_ = new QLabel(QStringLiteral("От"), GB_);
    OtLabel_->setObjectName(QStringLiteral("OtLabel"));
    OtLabel_->setBuddy(Ot_combo_);
    ui::nameForReaders(Ot_combo_, QStringLiteral("От"), QStringLiteral("Первая книга интервала поиска"));
    DoLabel_ = new QLabel(QStringLiteral("До"), GB_);
    DoLabel_->setObjectName(QStringLiteral("DoLabel"));
    DoLabel_->setBuddy(Do_combo_);
    ui::nameForReaders(Do_combo_, QStringLiteral("До"), QStringLiteral("Последняя книга интервала поиска"));

    connect(B1_, &QPushButton::clicked, this, &FindForm::B1Click);
    connect(B2_, &QPushButton::clicked, this, &FindForm::B2Click);
    connect(B3_, &QPushButton::clicked, this, &FindForm::B3Click);
}

// Refilling a list also drops the reader's choice in it; a name that fits neither list changes
// nothing.
void FindForm::Content(const QString& name) {
    QComboBox* box = nullptr;
    for (QComboBox* candidate : {Ot_combo_, Do_combo_})
        if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0) box = candidate;
    if (!box) return;
    box->clear();
    // Books are added in order from 1, so item k is book k + 1; Find relies on this to turn an
    // index into a book number.
    for (int book = 1; book <= books_.count(); ++book) box->addItem(ui::toQString(books_.book(book).abbreviation));
    box->setCurrentIndex(-1);  // nothing chosen: the whole text
}

void FindForm::fitControls() {
    // The design's places, each control grown to what its text needs in its font.
    E_->setGeometry(kE);
    const QSize button = atLeast(
        kButton, buttonNeeds(B1_, {QStringLiteral("Найти"), QStringLiteral("Найти далее"), QStringLiteral("Отмена")}));
    // With the design's sizes the buttons start at 256 + 3 = 259 and end at 333; the + 1 and the
    // gap of 4 below then give exactly kClientWidth, 338.
    B1_->setGeometry(QRect(QPoint(kE.right() + 3, 4), button));
    B2_->setGeometry(QRect(QPoint(B1_->x(), B1_->geometry().bottom() + 1), button));
    CB1_->setGeometry(QRect(kCB1.topLeft(), atLeast(kCB1.size(), CB1_->sizeHint())));
    const QSize toggle = atLeast(kB3.size(), buttonNeeds(B3_, {QStringLiteral(">>"), QStringLiteral("<<")}));
    // The toggle stays at 153 while the check box is no wider than designed: 144 + 1 + 8 = 153. A
    // wider check box pushes it right.
    QRect b3(QPoint(std::max(kB3.left(), CB1_->geometry().right() + 1 + 2 * kGap), kB3.top()), toggle);
    if (b3.right() >= B2_->x()) b3.moveTop(B2_->geometry().bottom() + 1 + kGap);  // no room beside the buttons
    B3_->setGeometry(b3);
    clientWidth_ = std::max({kClientWidth, B1_->geometry().right() + 1 + kGap, b3.right() + 1 + kGap});
    upperHeight_ = std::max({CB1_->geometry().bottom(), b3.bottom(), B2_->geometry().bottom()}) + 1 + kGap;

    // The range panel: its lists under the frame's caption, each after its label.
    const int listTop = std::max(kRangeListTop, QFontMetrics(GB_->font()).height());
    const int listHeight = std::max(Ot_combo_->sizeHint().height(), Do_combo_->sizeHint().height());
    // Puts a label at after and its list at the designed left, or further right if the label needs
    // the room, and returns the first free x. From 8, a label 20 wide ends at 27, so its list
    // stays at 41; a list 88 wide then returns 129, and the next label starts at 141.
    auto placeList = [&](QLabel* label, QComboBox* list, int left, int width, int after) {
        const QSize text = label->sizeHint();
        label->setGeometry(QRect(QPoint(after, listTop + (listHeight - text.height()) / 2), text));
        const int listLeft = std::max(left, label->geometry().right() + 1 + kGap);
        list->setGeometry(listLeft, listTop, std::max(width, list->sizeHint().width()), listHeight);
        return list->geometry().right() + 1;
    };
    const int otEnd = placeList(OtLabel_, Ot_combo_, kOtLeft, kOtWidth, 2 * kGap);
    const int doEnd = placeList(DoLabel_, Do_combo_, kDoLeft, kDoWidth, otEnd + 3 * kGap);
    // The range lists count towards the width even while hidden, so opening the panel changes only
    // the height.
    clientWidth_ = std::max(clientWidth_, doEnd + 2 * kGap);
    const int rangeHeight = std::max(kRangeHeight, listTop + listHeight + 2 * kGap);
    P2_->resize(clientWidth_, rangeHeight);
    GB_->setGeometry(0, 0, clientWidth_, rangeHeight);
}

void FindForm::applyHeight() {
    // The design gives the outer height, frame included; the frame is the window manager's and is
    // known only once the window is shown, so the height is set again when it becomes known.
    frame_ = std::max(frameGeometry().height() - geometry().height(), 0);
    // With a frame of 30 the upper part gets at least 110 - 30 = 80, or more if the controls need
    // it.
    const int upper = std::max(upperHeight_, kHeight - frame_);
    // Asks the button, not P2_'s visibility: a child of a hidden dialog counts as invisible even
    // when it is due to appear.
    const int range = B3_->isChecked() ? P2_->height() : 0;
    setFixedSize(clientWidth_, upper + range);
    // The range panel sits at the bottom; the upper panel fills the rest.
    P1_->setGeometry(0, 0, clientWidth_, upper);
    P2_->move(0, upper);
}

void FindForm::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // Ordinary dragging leaves the frame's height as it was and needs no new layout.
    if (frameGeometry().height() - geometry().height() != frame_) applyHeight();
}

void FindForm::showDialog() {
    // On a dialog already open this does nothing and showEvent does not run, so the check box and
    // the caption of B1_ stay as they are; the next two calls bring the window forward.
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
    // Changing the parent hides the window and may lose its place, so both are noted first and
    // restored afterwards.
    const QPoint place = pos();
    // Makes showEvent skip its resets; otherwise the show below would turn "Найти далее" back into
    // "Найти" and could untick the case box.
    changingOwner_ = true;
    // The flags are passed on because setParent without them would turn the dialog into a plain
    // child widget inside window.
    setParent(window, windowFlags());
    move(place);
    if (wasVisible) show();
    changingOwner_ = false;
}

void FindForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored, and are no new opening.
    if (event->spontaneous() || changingOwner_) return;
    emit dialogShown();
    B1_->setText(QStringLiteral("Найти"));
    activateWindow();
    E_->SetFocus();
    // Each opening starts with case ignored, whichever text it searches.
    if (mainWindowVisible && mainWindowVisible()) {
        CB1_->setChecked(false);
        CB1_->setEnabled(true);
    }
    applyHeight();
    // Runs after applyHeight, so the place is chosen for the final size. Later openings leave the
    // dialog where the reader put it.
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
    // A refused text ends the press here, before Find would empty the list.
    if (refusalOf(ui::toCp1251(typed)) != Refusal::None) return;
    const bool mainVisible = mainWindowVisible && mainWindowVisible();
    // Each callback is tested before it is called, since calling an empty std::function throws. If
    // one is unset or answers false, the search goes to the engine.
    if (mainVisible && readerInCommentary && readerInCommentary() && findInCommentary)
        FindPril();
    else
        Find();
}

void FindForm::FindPril() {
    const QString text = E_->Text();
    const bool matchCase = CB1_->isChecked();
    // Searches from the viewer's place on. Only after a miss is the whole text asked, to tell the
    // two failures apart: a word standing only before the place gives reachedEnd, a word standing
    // nowhere gives notFound. Without commentaryContains a miss counts as notFound.
    if (findInCommentary(text, false, matchCase))
        B1_->setText(QStringLiteral("Найти далее"));
    else if (commentaryContains && commentaryContains(text, matchCase))
        emit reachedEnd(text);
    else
        emit notFound(text);
}

void FindForm::goOnFromTop(const QString& text) {
    if (!findInCommentary) return;
    // Uses the text handed over, not the box, which the reader may have edited since; the case
    // setting is the current one.
    if (findInCommentary(text, true, CB1_->isChecked()))
        B1_->setText(QStringLiteral("Найти далее"));
    else
        emit notFound(text);  // the viewer's text changed in between
}

void FindForm::Find() {
    // The list's lines are read from found_ on demand, so it is emptied before the result under it
    // is replaced.
    if (list_) list_->emptyList();
    SearchRequest request;
    request.text = ui::toCp1251(E_->Text());
    request.matchCase = CB1_->isChecked();
    // Item 0 is book 1, so the index goes up by one; with nothing chosen, -1 becomes 0.
    request.fromBook = Ot_combo_->currentIndex() + 1;
    request.toBook = Do_combo_->currentIndex() + 1;
    if (list_) list_->showList();
    found_.result = engine_.find(request);
    if (list_) list_->fillFromSearch();
    // Checked after the list is filled, so the hits gathered so far are already listed when the
    // message appears.
    if (found_.result.storeFull)
        ui::showMessage(this,
                        QStringLiteral("Невозможно осуществить поиск до конца, вероятно слишком много совпадений"));
}

void FindForm::B2Click() { hide(); }

void FindForm::B3Click() {
    // A checkable button changes its state before it emits clicked, so this is already the new
    // state.
    const bool shown = B3_->isChecked();
    P2_->setVisible(shown);
    GB_->setVisible(shown);
    B3_->setText(shown ? QStringLiteral("<<") : QStringLiteral(">>"));
    applyHeight();
}

}  // namespace lexaro::search
