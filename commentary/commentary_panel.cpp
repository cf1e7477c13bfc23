/*
 * Keeps a docked commentary in step with the verse at the caret while doing no work when hidden.
 * followVerse only records the verse; showPending acts on it, at once if the panel is visible,
 * otherwise from the next showEvent. It finds the book's entry, reads the module only when the
 * entry differs from the one shown, and then has the page move to the verse. A stack holds two
 * faces: a sentence for when there is nothing to show, and the text under its source line.
 */
#include "commentary/commentary_panel.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "commentary/commentary_page.h"
#include "commentary/module_loader.h"
#include "commentary/module_table.h"
#include "commentary/source_line.h"
#include "commentary/tolkov_form.h"
#include "ui/log.h"
#include "ui/text_font.h"

namespace lexaro::commentary {

CommentaryPanel::CommentaryPanel(const text::Scripture& scripture, const text::BibleText& text, QWidget* parent)
    : QDockWidget(QStringLiteral("Толкование"), parent),
      scripture_(scripture),
      text_(text),
      moduleDirectory_(programDirectory()) {
    // QMainWindow's saveState and restoreState know a dock by its object name, so changing it
    // loses the saved position.
    setObjectName(QStringLiteral("CommentaryPanel"));
    setAccessibleName(QStringLiteral("Толкование"));
    pages_ = new QStackedWidget(this);
    none_ = new QLabel(pages_);
    none_->setObjectName(QStringLiteral("noCommentary"));
    none_->setAlignment(Qt::AlignCenter);
    none_->setWordWrap(true);
    none_->setMargin(12);
    QFont quiet = none_->font();  // a quiet sentence, yet readable in every theme
    quiet.setItalic(true);
    none_->setFont(quiet);
    // The text's source and tradition above it, as under the viewer's caption: the study notes
    // are Protestant editions, not the Fathers' commentary.
    auto* shown = new QWidget(pages_);
    auto* column = new QVBoxLayout(shown);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    source_ = new SourceLine(QStringLiteral("commentarySource"), shown);
    column->addWidget(source_);
    view_ = new CommentaryView(shown);
    column->addWidget(view_);
    view_->setObjectName(QStringLiteral("commentaryText"));
    view_->setAccessibleName(QStringLiteral("Толкование на стих"));
    view_->setReadOnly(true);
    // The browser must not follow links itself, as that would replace the commentary; clicks still
    // arrive as anchorClicked, which CommentaryPage handles.
    view_->setOpenLinks(false);
    view_->setOpenExternalLinks(false);
    page_ = new CommentaryPage(scripture_, text_, view_);
    pages_->addWidget(none_);
    pages_->addWidget(shown);
    setWidget(pages_);
}

void CommentaryPanel::followVerse(int book, int chapter, int verse) {
    wanted_ = {book, chapter, verse};
    if (isVisible()) showPending();
}

void CommentaryPanel::setTextFont(const ui::TextFontChoice& choice) {
    // Kept because the spacing belongs to the document's blocks, which are made anew with each
    // text; showPending applies it again after loading.
    spacing_ = choice.spacing;
    ui::followFamily(view_, choice);
    ui::spaceLines(view_->document(), spacing_);
}

void CommentaryPanel::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    showPending();
}

void CommentaryPanel::showPending() {
    // Book 0 is the state before any verse has been given. The comparison makes repeated calls for
    // one verse cost nothing.
    if (wanted_ == shown_ || wanted_.book == 0) return;
    const TextEntry* entry = commentaryOnBook(wanted_.book);
    if (!entry) {
        none_->setText(QStringLiteral("К этой книге толкования нет."));
        pages_->setCurrentWidget(none_);
        // The view is no longer the face shown, so the next book with a commentary is loaded
        // afresh.
        shownText_ = -1;
        shown_ = wanted_;
        return;
    }
    // The entry's index in the table identifies the text, which relies on commentaryOnBook
    // returning a pointer into texts().
    const int text = static_cast<int>(entry - texts().data());
    if (text != shownText_) {
        try {
            const ModuleText read = readModuleText(moduleDirectory_, entry->module, entry->exportName);
            if (read.status != ModuleText::Status::Read) {
                none_->setText(QStringLiteral("Невозможно загрузить ") + QString::fromStdString(read.moduleFile));
                pages_->setCurrentWidget(none_);
                shownText_ = -1;
                // Recording the verse stops retries for the same one; as shownText_ is -1, the
                // next different verse tries the module again.
                shown_ = wanted_;
                return;
            }
            page_->show(read.text, read.html, entry->book);
            source_->showOriginOf(read.text, read.html);
            ui::spaceLines(view_->document(), spacing_);
            shownText_ = text;
        } catch (const std::exception& error) {
            qCWarning(ui::logModules) << "Reading the commentary for the panel failed:" << error.what();
            // shown_ stays as it was, so the same verse is tried again at the next followVerse or
            // showEvent.
            return;
        }
    }
    // The parent is the column holding both the source line and the view, which is what the stack
    // contains.
    pages_->setCurrentWidget(view_->parentWidget());
    // The result is not needed: without a section for the verse, the view stays where it was.
    page_->showVerse(wanted_.chapter, wanted_.verse);
    shown_ = wanted_;
}

}  // namespace lexaro::commentary
