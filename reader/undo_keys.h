#pragma once
// Ctrl+Z for the last of the window's undoable actions: a bookmark's deletion or a change of the
// reader's marks. One key on two window-wide actions would be ambiguous and do neither, so the
// key stays with the action whose change came last, and passes on when that one has nothing
// left to undo.

#include <QKeySequence>
#include <QObject>
#include <vector>

class QAction;

namespace lexaro::reader {

class UndoKeys : public QObject {
    Q_OBJECT
public:
    explicit UndoKeys(QObject* parent);

    // An undo action that shares the key.
    void add(QAction* undo);
    // Something undoable by this action was just done: the key is its own.
    void take(QAction* undo);

private:
    void give(QAction* holder);

    const QKeySequence key_{Qt::CTRL | Qt::Key_Z};
    std::vector<QAction*> actions_;
    QAction* holder_ = nullptr;
};

}  // namespace lexaro::reader
