#pragma once
// The preferences page "Оформление": the themes, each shown on the windows as soon as it is
// chosen; "Отмена" brings back the theme the window opened with.

#include "preferences/preferences_page.h"

class QListWidget;

namespace lexaro::preferences {

class AppearancePage : public PreferencesPage {
    Q_OBJECT
public:
    explicit AppearancePage(QWidget* parent = nullptr);

    QString title() const override;
    void apply() override;
    void cancel() override;

private:
    QListWidget* Themes_ = nullptr;
    QString openedWith_;  // the theme shown when the page was made
};

}  // namespace lexaro::preferences
