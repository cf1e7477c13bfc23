#pragma once
// The program's one-sentence messages, shown in a plain message box.

#include <QString>
#include <functional>

class QWidget;

namespace lexaro::ui {

void showMessage(QWidget* parent, const QString& text);
// The same box, but the program goes on while it shows: for a notice nobody need answer.
void showNotice(QWidget* parent, const QString& text);

// While a sink is set, messages go to it instead of a modal box (for tests).
void setMessageSink(std::function<void(const QString&)> sink);

}  // namespace lexaro::ui
