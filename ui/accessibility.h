#pragma once
// What a screen reader hears of the parts Qt makes for itself: scroll bars, the clear button of a
// line edit and the tool bar's overflow button get Russian names as they are polished, and widgets
// marked decorative (spacers, pictures) are reported as not showing, which screen readers pass by.

#include <QString>

class QApplication;
class QWidget;

namespace lexaro::ui {

// Once, before the first window: names Qt's own parts of every window from then on.
void nameStandardParts(QApplication& application);

// A widget that only spaces or adorns: no name, no role a reader stops at.
void markDecorative(QWidget* widget);

// A name and, where the name alone does not say what the control does, a description (a combo
// box's name also, as Qt on Linux tells its current item for its name).
void nameForReaders(QWidget* widget, const QString& name, const QString& description = {});

}  // namespace lexaro::ui
