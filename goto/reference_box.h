#pragma once
// The tool bar's reference box: a reference typed as readers type it ("ин3:16", "Иоанн 3:16",
// "1Кор13", "BY 3:16" in the wrong layout), with the book names completed while typing. Enter
// leads there; a reference that leads nowhere is named in a message under the box, and nothing
// moves. When the focus leaves it for another part of the window, the box empties.

#include <QLineEdit>

#include "navigation/reference_place.h"

class QLabel;

namespace lexaro::go {

class ReferenceBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ReferenceBox(const text::Scripture& scripture, QWidget* parent = nullptr);

    // The message under the box; hidden while there is none.
    QLabel* message() const { return message_; }
    // Focuses the box with its text selected, ready for a new reference.
    void takeFocus();

    // What goes wrong with a reference, in the reader's words; empty when it leads somewhere.
    static QString problemText(const text::Scripture& scripture, const text::TypedReference& reference,
                               const navigation::ReferencePlace& place);

signals:
    // caret: where the view's caret goes; selectionEnd: the end of the verses named (caret for one).
    void placeChosen(text::Offset caret, text::Offset selectionEnd);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void go();
    void showMessage(const QString& text);
    void hideMessage();

    const text::Scripture& scripture_;
    QLabel* message_;
};

}  // namespace lexaro::go
