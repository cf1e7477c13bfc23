/*
 * Builds the commentary window and fills it with one text at a time. openText reads a module first
 * and touches the window only once the text is there; it then hands the text to the attached page
 * or, without one, straight to the text view. The last font choice is kept in the form, because
 * each new text needs its line spacing set again. Show, hide and window-state events all pass
 * through tellShown, which turns them into one signal per real change. The searches work on the
 * view's document, so they see just the text now open.
 */
#include "commentary/tolkov_form.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include "commentary/commentary_page.h"
#include "commentary/module_loader.h"
#include "commentary/module_table.h"
#include "commentary/source_line.h"
#include "commentary/viewer_zoom.h"
#include "ui/colour_value.h"
#include "ui/log.h"
#include "ui/message_box.h"
#include "ui/text_font.h"
#include "ui/theme.h"
#include "ui/window_keys.h"
#include "ui/window_places.h"

namespace lexaro::commentary {

QVariant CommentaryView::loadResource(int, const QUrl&) { return {}; }  // nothing from outside

TolkovForm::TolkovForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TolkovForm"));
    ui::closeOnEscape(this);
    // Read again at each openText, so a directory set later counts from the next text on.
    moduleDirectory_ = programDirectory();
    setGeometry(117, 111, 664, 415);
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);
    setAutoFillBackground(true);
    ui::followThemeColour(this, QPalette::Window, QPalette::Button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A study note is no Father's commentary: the reader sees whose text it is before reading it.
    TolSource_ = new SourceLine(QStringLiteral("TolSource"), this);
    layout->addWidget(TolSource_);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    TolR_ = new CommentaryView(panel);
    TolR_->setObjectName(QStringLiteral("TolR"));
    TolR_->setAccessibleName(QStringLiteral("Текст толкования"));
    TolR_->setReadOnly(true);
    TolR_->setOpenLinks(false);
    TolR_->setOpenExternalLinks(false);
    TolR_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panelLayout->addWidget(TolR_);
    // Made here because setTextSize uses zoom_ without a check; the form is passed as the window
    // on which the zoom keys live.
    zoom_ = new ViewerZoom(TolR_, this);
    layout->addWidget(panel);
    StatusBar1_ = new QStatusBar(this);
    StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1_->setFixedHeight(19);
    layout->addWidget(StatusBar1_);

    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1_->addAction(QStringLiteral("Найти текст"), this, &TolkovForm::findRequested)
        ->setObjectName(QStringLiteral("N1"));
    // Replaces the view's built-in menu with PopupMenu1. The signal's point is in viewport
    // coordinates, hence the mapping through viewport() rather than through the view itself.
    TolR_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TolR_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1_->popup(TolR_->viewport()->mapToGlobal(at)); });
}

void TolkovForm::openText(const QString& label, const std::string& module, const std::string& exportName,
                          const QColor& background) {
    // Any failure on the way leaves the viewer as it was, and the reader is told why.
    try {
        // Nothing in the window has changed yet, so both early returns below keep the previous
        // text, caption and background.
        const ModuleText text = readModuleText(moduleDirectory_, module, exportName);
        if (text.status == ModuleText::Status::NoModule) {
            ui::showMessage(this, QStringLiteral("Невозможно загрузить ") + QString::fromStdString(text.moduleFile));
            return;
        }
        if (text.status != ModuleText::Status::Read) {
            ui::showMessage(this, QStringLiteral("Не удается прочитать текст «%1» из модуля %2.")
                                      .arg(label, QString::fromStdString(text.moduleFile)));
            return;
        }
        ui::setColour(TolR_, QPalette::Base, background);
        show();
        raise();
        activateWindow();
        setWindowTitle(label);
        TolSource_->showOriginOf(text.text, text.html);
        // The module text is UTF-8; this copy serves the two branches without a page, while the
        // page gets the original bytes.
        const QString content = QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
        if (page_)
            page_->show(text.text, text.html, bookOfText(module, exportName));
        else if (text.html)
            TolR_->setHtml(content);
        else
            TolR_->setPlainText(content);
        // Spacing belongs to the document's blocks, which the new text has just replaced, so the
        // remembered choice is applied after the content is set.
        ui::spaceLines(TolR_->document(), fontChoice_.spacing);
    } catch (const std::exception& error) {
        qCWarning(ui::logModules) << "Opening" << label << "failed:" << error.what();
    } catch (...) {
        qCWarning(ui::logModules) << "Opening" << label << "failed with an unknown exception";
    }
}

void TolkovForm::attachScripture(const text::Scripture& scripture, const text::BibleText& text) {
    // Only the first call makes a page; a later call with other arguments changes nothing.
    if (!page_) page_ = new CommentaryPage(scripture, text, TolR_);
}

void TolkovForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later shows skip this, so a window the reader has moved stays where it was put. With no
    // callback set, an empty rectangle is passed.
    if (!placed_) {
        placed_ = true;
        ui::placeClearOf(this, firstPlaceKeepsClearOf ? firstPlaceKeepsClearOf() : QRect(), true);
    }
    tellShown();
}

void TolkovForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    tellShown();
}

void TolkovForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) tellShown();  // minimised or back
}

void TolkovForm::tellShown() {
    // Several events can report the same state: hiding a minimised window finds shown() already
    // false and emits nothing. wasShown_ is updated before the signal, so a slot that causes
    // another event compares with the new state.
    if (shown() == wasShown_) return;
    wasShown_ = shown();
    emit shownChanged(wasShown_);
}

void TolkovForm::setTextSize(const QFont& like) { zoom_->follow(like); }

void TolkovForm::setTextFont(const ui::TextFontChoice& choice) {
    // Kept for openText, which spaces texts opened later; the lines below deal with the one now
    // open.
    fontChoice_ = choice;
    ui::followFamily(TolR_, choice);  // the commentaries keep their own weight
    ui::spaceLines(TolR_->document(), choice.spacing);
}

namespace {

QTextDocument::FindFlags findFlags(bool matchCase) {
    return matchCase ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
}

}  // namespace

bool TolkovForm::FindPril(const QString& text, bool fromTop, bool matchCase) {
    // The reader's own place in this text: just after the selection, or the caret.
    const QTextCursor caret = TolR_->textCursor();
    // With characters 10 to 14 selected the search starts at 14, so repeating it moves on to the
    // next hit instead of finding the same one. It does not wrap round at the end.
    const int start = fromTop ? 0 : (caret.hasSelection() ? caret.selectionEnd() : caret.position());
    const QTextCursor hit = TolR_->document()->find(text, start, findFlags(matchCase));
    // A miss, which an empty search text also gives, leaves the selection and the focus alone.
    if (hit.isNull()) return false;
    TolR_->setTextCursor(hit);
    TolR_->ensureCursorVisible();
    TolR_->setFocus();
    return true;
}

bool TolkovForm::containsText(const QString& text, bool matchCase) const {
    // Searches from position 0 without touching the view's cursor, so the reader's place for
    // FindPril is kept.
    return !TolR_->document()->find(text, 0, findFlags(matchCase)).isNull();
}

}  // namespace lexaro::commentary
