#pragma once
// One page of the preferences window: it shows what is stored when it is made, and stores what
// the reader set only when the window is confirmed. A page that shows its choice live puts back
// what was when the window is cancelled.

#include <QString>
#include <QWidget>

namespace lexaro::preferences {

class PreferencesPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual QString title() const = 0;
    virtual void apply() = 0;
    // The window was cancelled: a page that showed its choices at once puts back what is stored.
    virtual void cancel() {}
};

// A page's control under the name the tests find it by.
template <typename Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace lexaro::preferences
