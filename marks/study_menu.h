#pragma once
// The text menu's items for the reader's marks: "Выделить цветом" with the six colours,
// "Снять выделение" and "Заметка к стиху…", acting on the verses the selection touches (the
// caret's verse without one), each with a key of its own for the keyboard.

#include <QObject>
#include <functional>
#include <optional>

#include "study/mark.h"
#include "text/verse_range.h"

class QAction;
class QMenu;
class QWidget;

namespace lexaro::marks {

class NoteKeeper;
class StudyDesk;

class StudyMenu : public QObject {
    Q_OBJECT
public:
    using Verses = std::function<std::optional<text::VerseRange>()>;

    // window: where the keys work.
    StudyMenu(StudyDesk& desk, NoteKeeper& notes, Verses verses, QWidget* window);

    // Puts the items into a menu above before.
    void addTo(QMenu* menu, QAction* before);
    // Enables the items for the verses under the caret, as the menu opens.
    void prepare();

    QMenu* colourMenu() const { return colours_; }
    QAction* removeAction() const { return remove_; }
    QAction* noteAction() const { return note_; }
    QAction* highlightAgainAction() const { return again_; }

private:
    void highlightWith(study::Colour colour);

    StudyDesk& desk_;
    NoteKeeper& notes_;
    Verses verses_;
    QMenu* colours_ = nullptr;
    QAction* again_ = nullptr;
    QAction* remove_ = nullptr;
    QAction* note_ = nullptr;
    study::Colour last_ = study::Colour::Yellow;
};

}  // namespace lexaro::marks
