#include "reader/undo_keys.h"

#include <QAction>
#include <algorithm>

namespace lexaro::reader {

UndoKeys::UndoKeys(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("UndoKeys")); }

void UndoKeys::add(QAction* undo) {
    actions_.push_back(undo);
    // The window's parts go one by one as it closes: one gone is no longer asked.
    connect(undo, &QObject::destroyed, this, [this, undo] {
        std::erase(actions_, undo);
        if (holder_ == undo) holder_ = nullptr;
    });
    connect(undo, &QAction::changed, this, [this, undo, wasEnabled = undo->isEnabled()]() mutable {
        const bool enabled = undo->isEnabled();
        const bool becameEnabled = enabled && !wasEnabled;
        wasEnabled = enabled;
        if (becameEnabled) return give(undo);  // something to undo now: its change came last
        // The holder ran out of undo: another that still has some takes the key.
        if (undo != holder_ || enabled) return;
        const auto next = std::find_if(actions_.begin(), actions_.end(), [](QAction* a) { return a->isEnabled(); });
        if (next != actions_.end()) give(*next);
    });
    if (!holder_ || (!holder_->isEnabled() && undo->isEnabled()))
        give(undo);
    else
        undo->setShortcut({});
}

void UndoKeys::take(QAction* undo) { give(undo); }

void UndoKeys::give(QAction* holder) {
    if (holder_ == holder && holder->shortcut() == key_) return;
    holder_ = holder;
    for (QAction* action : actions_)
        if (action != holder) action->setShortcut({});
    holder->setShortcut(key_);
}

}  // namespace lexaro::reader
