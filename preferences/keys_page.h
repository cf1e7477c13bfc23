#pragma once
// The preferences page "Клавиши": whether the hot keys work system-wide (the default) or only
// while one of the program's windows is active, leaving Ctrl+F and the others to other programs.

#include "preferences/preferences_page.h"

class QCheckBox;

namespace lexaro::preferences {

// The stored choice: true (the default) for system-wide keys.
bool hotKeysSystemWide();

class KeysPage : public PreferencesPage {
    Q_OBJECT
public:
    explicit KeysPage(QWidget* parent = nullptr);

    QString title() const override;
    void apply() override;

private:
    QCheckBox* SystemWide_ = nullptr;
};

}  // namespace lexaro::preferences
