#pragma once
// The note editor "Заметка", docked beside the text: a note's plain text with simple formatting
// kept as Markdown (**жирный**, *курсив*, "- " lists), saved as the reader types. The text goes
// out a short pause after the last key (and at once when the editor closes or another note
// opens), so a crash or a kill loses at most the last pause's keys. Esc closes it from the keyboard.

#include <QDockWidget>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace lexaro::marks {

class NoteEditor : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kSavePauseMs = 300;

    explicit NoteEditor(QWidget* parent = nullptr);

    // Shows a note (its passage's reference and its text) ready for typing; what was typed in
    // the note before is saved first.
    void open(const QString& reference, const QString& text);
    // The labels the reader can give the note, and those it has.
    void showLabels(const QStringList& all, const QStringList& chosen);
    // The text as it stands in the editor.
    QString text() const;
    QString reference() const;
    // Sends what waits for the pause at once.
    void saveNow();
    // Forgets what waits for the pause: the note is gone.
    void dropPending();
    // What the line under the text says: saved, or what could not be saved.
    void tellSaved(bool saved, const QString& problem = {});

signals:
    // The note's text after a pause in the typing, or at once on closing.
    void textSaved(const QString& text);
    void labelsChosen(const QStringList& labels);
    void deleteRequested();
    // Closed with Esc while it had the focus: the window gives the focus back to the text.
    void leftByKey();

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Puts before and after round the selection, or at the caret.
    void wrapSelection(const QString& before, const QString& after);
    void toggleListLine();

    QLabel* reference_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QToolButton* labels_ = nullptr;
    QPushButton* delete_ = nullptr;
    QLabel* state_ = nullptr;
    QTimer* pause_ = nullptr;
    QStringList allLabels_;
    QStringList chosenLabels_;
    bool loading_ = false;  // the editor itself fills the text
};

}  // namespace lexaro::marks
