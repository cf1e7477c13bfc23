/*
 * A dock for editing one note, which hands its text out by signals and stores nothing itself.
 * Typing starts the timer pause_, and textSaved is emitted when it runs out, or sooner through
 * saveNow when another note is opened or the dock is hidden or closed. The running timer is the
 * only sign that text waits to be saved. The owner shows the outcome through tellSaved and fills
 * the label menu through showLabels.
 */
#include "marks/note_editor.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/accessibility.h"

namespace lexaro::marks {

NoteEditor::NoteEditor(QWidget* parent) : QDockWidget(QStringLiteral("Заметка"), parent) {
    setObjectName(QStringLiteral("NoteEditor"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    reference_ = new QLabel(contents);
    reference_->setObjectName(QStringLiteral("NoteReference"));
    reference_->setWordWrap(true);
    QFont bold = reference_->font();
    bold.setBold(true);
    reference_->setFont(bold);
    layout->addWidget(reference_);

    auto* formatting = new QHBoxLayout;
    // Buttons, not keys: the window's keys (Ctrl+B, Ctrl+I, Ctrl+L) work in the note too.
    auto button = [contents, formatting](const char* name, const QString& caption, const QString& spoken) {
        auto* tool = new QToolButton(contents);
        tool->setObjectName(QString::fromLatin1(name));
        tool->setText(caption);
        tool->setToolTip(spoken);
        ui::nameForReaders(tool, spoken);
        formatting->addWidget(tool);
        return tool;
    };
    QToolButton* boldButton = button("NoteBold", QStringLiteral("Ж"), QStringLiteral("Жирный"));
    QToolButton* italicButton = button("NoteItalic", QStringLiteral("К"), QStringLiteral("Курсив"));
    QToolButton* listButton = button("NoteList", QStringLiteral("• Список"), QStringLiteral("Список"));
    QFont boldCaption = boldButton->font();
    boldCaption.setBold(true);
    boldButton->setFont(boldCaption);
    QFont italicCaption = italicButton->font();
    italicCaption.setItalic(true);
    italicButton->setFont(italicCaption);
    formatting->addStretch();
    labels_ = new QToolButton(contents);
    labels_->setObjectName(QStringLiteral("NoteLabels"));
    labels_->setText(QStringLiteral("Метки"));
    // The button has no action of its own, so a click opens the menu at once; showLabels fills
    // that menu.
    labels_->setPopupMode(QToolButton::InstantPopup);
    labels_->setMenu(new QMenu(labels_));
    ui::nameForReaders(labels_, QStringLiteral("Метки заметки"));
    formatting->addWidget(labels_);
    layout->addLayout(formatting);

    text_ = new QPlainTextEdit(contents);
    text_->setObjectName(QStringLiteral("NoteText"));
    text_->setTabChangesFocus(true);  // Tab leaves the note, so the keyboard reaches the buttons
    text_->setPlaceholderText(QStringLiteral("Текст заметки"));
    ui::nameForReaders(text_, QStringLiteral("Текст заметки"));
    layout->addWidget(text_, 1);

    auto* foot = new QHBoxLayout;
    state_ = new QLabel(contents);
    state_->setObjectName(QStringLiteral("NoteState"));
    state_->setWordWrap(true);
    foot->addWidget(state_, 1);
    delete_ = new QPushButton(QStringLiteral("Удалить заметку"), contents);
    delete_->setObjectName(QStringLiteral("NoteDelete"));
    ui::nameForReaders(delete_, QStringLiteral("Удалить заметку"));
    foot->addWidget(delete_);
    layout->addLayout(foot);
    setWidget(contents);

    auto makeBold = [this] { wrapSelection(QStringLiteral("**"), QStringLiteral("**")); };
    auto makeItalic = [this] { wrapSelection(QStringLiteral("*"), QStringLiteral("*")); };
    connect(boldButton, &QToolButton::clicked, this, makeBold);
    connect(italicButton, &QToolButton::clicked, this, makeItalic);
    connect(listButton, &QToolButton::clicked, this, [this] { toggleListLine(); });

    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(kSavePauseMs);
    connect(pause_, &QTimer::timeout, this, [this] { emit textSaved(text()); });
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        // Text put in by open() also raises textChanged; without this check, opening a note would
        // count as an edit and be saved.
        if (loading_) return;
        state_->setText(QStringLiteral("Изменено"));
        // Starting a running timer begins its interval anew, so steady typing puts the save off
        // until the reader rests for kSavePauseMs.
        pause_->start();
    });
    // The dock's own close button takes no focus: Esc is the keyboard's way out.
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leave->setObjectName(QStringLiteral("CloseNoteEditor"));
    // Esc is taken only while the focus is inside the dock, and stays free for the rest of the
    // window.
    leave->setContext(Qt::WidgetWithChildrenShortcut);
    connect(leave, &QShortcut::activated, this, [this] {
        // Closing comes before leftByKey, so textSaved for waiting text is emitted ahead of it.
        close();  // saves what waits for the pause
        emit leftByKey();
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        // Without the stop, the timer or a later close would still emit textSaved for the note
        // being deleted.
        pause_->stop();
        emit deleteRequested();
    });
}

void NoteEditor::open(const QString& reference, const QString& text) {
    // Must run before the fields are replaced, as it sends the old note's text. textSaved does not
    // say which note it belongs to, so a receiver has to take this one for the note that was open
    // until now.
    saveNow();
    loading_ = true;
    reference_->setText(reference);
    text_->setPlainText(text);
    text_->moveCursor(QTextCursor::End);
    loading_ = false;
    state_->clear();
    show();
    raise();
    text_->setFocus();
}

// Builds the menu anew from all labels, ticking those in chosen. The button's caption follows
// chosen only here, so a tick shows in it after the next call.
void NoteEditor::showLabels(const QStringList& all, const QStringList& chosen) {
    allLabels_ = all;
    chosenLabels_ = chosen;
    QMenu* menu = labels_->menu();
    // Deletes the menu's own actions and their connections with them, so repeated calls do not
    // pile up handlers.
    menu->clear();
    if (all.isEmpty()) menu->addAction(QStringLiteral("Меток пока нет"))->setEnabled(false);
    for (const QString& label : all) {
        QAction* item = menu->addAction(label);
        item->setCheckable(true);
        // Set before the connection is made, so filling the menu does not emit labelsChosen.
        item->setChecked(chosen.contains(label));
        connect(item, &QAction::toggled, this, [this, label](bool on) {
            if (on && !chosenLabels_.contains(label)) chosenLabels_ << label;
            if (!on) chosenLabels_.removeAll(label);
            // Sends the whole choice, not the change: with A chosen, ticking B sends A and B, and
            // unticking A then sends B alone.
            emit labelsChosen(chosenLabels_);
        });
    }
    labels_->setText(chosen.isEmpty() ? QStringLiteral("Метки") : QStringLiteral("Метки: ") + chosen.join(u", "));
}

QString NoteEditor::text() const { return text_->toPlainText(); }

QString NoteEditor::reference() const { return reference_->text(); }

void NoteEditor::saveNow() {
    if (!pause_->isActive()) return;
    // Stopped before the signal, so a second call finds nothing waiting. Closing relies on this,
    // as closeEvent and the hideEvent after it both call saveNow.
    pause_->stop();
    emit textSaved(text());
}

// Gives up the waiting save but leaves the text in the field; the next edit starts the timer
// again.
void NoteEditor::dropPending() { pause_->stop(); }

void NoteEditor::tellSaved(bool saved, const QString& problem) {
    state_->setText(saved ? QStringLiteral("Сохранено") : problem);
}

void NoteEditor::hideEvent(QHideEvent* event) {
    saveNow();
    QDockWidget::hideEvent(event);
}

void NoteEditor::closeEvent(QCloseEvent* event) {
    saveNow();
    QDockWidget::closeEvent(event);
}

// Puts the markers round the selection, or an empty pair at the cursor. A selection over several
// lines comes with paragraph separators between them, which insertText turns back into line
// breaks.
void NoteEditor::wrapSelection(const QString& before, const QString& after) {
    QTextCursor cursor = text_->textCursor();
    const QString selected = cursor.selectedText();
    cursor.insertText(before + selected + after);
    // With nothing selected, bold inserts "****" and steps back 2, so typing goes on between the
    // markers.
    if (selected.isEmpty()) cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, int(after.size()));
    // textCursor() gives a copy, so the moved position reaches the editor only when set back.
    text_->setTextCursor(cursor);
}

// Adds or takes away "- " on the cursor's line alone, even when the selection covers more: "хлеб"
// becomes "- хлеб" and the next click restores it. The copied cursor is not set back, so the
// reader's own place stays and shifts with the text.
void NoteEditor::toggleListLine() {
    QTextCursor cursor = text_->textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    const QString line = cursor.block().text();
    if (line.startsWith(QStringLiteral("- "))) {
        // The cursor stands at the start of the line, so two steps right select exactly the "- ".
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 2);
        cursor.removeSelectedText();
    } else {
        cursor.insertText(QStringLiteral("- "));
    }
}

}  // namespace lexaro::marks
