/*
 * Keeps one yes-or-no choice, whether the hot keys work system-wide, under a single preferences
 * key. hotKeysSystemWide(), the page's check box and apply() share that key, so the box shows the
 * value other code gets, and a change counts only once apply() runs.
 */
#include "preferences/keys_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/preferences.h"

namespace lexaro::preferences {
namespace {

const QString kSystemWideKey = QStringLiteral("keys/systemWide");

}  // namespace

bool hotKeysSystemWide() { return ui::preferences().value(kSystemWideKey, true).toBool(); }

KeysPage::KeysPage(QWidget* parent) : PreferencesPage(parent) {
    setObjectName(QStringLiteral("KeysPage"));
    auto* layout = new QVBoxLayout(this);
    SystemWide_ = new QCheckBox(QStringLiteral("Горячие клавиши во всей системе"), this);
    SystemWide_->setObjectName(QStringLiteral("SystemWide"));
    // Read once, when the page is made; a later change of the stored value does not reach the box.
    SystemWide_->setChecked(hotKeysSystemWide());
    layout->addWidget(SystemWide_);
    auto* note = new QLabel(QStringLiteral("Ctrl+O, Ctrl+F, Ctrl+G, Ctrl+Alt+C и Ctrl+Alt+X действуют и тогда, когда "
                                           "активна другая программа. Если снять отметку, они действуют только в окнах "
                                           "этой программы, а в других программах остаются за ними."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
}

QString KeysPage::title() const { return QStringLiteral("Клавиши"); }

// Stores the box even when it was not touched.
void KeysPage::apply() { ui::preferences().setValue(kSystemWideKey, SystemWide_->isChecked()); }

}  // namespace lexaro::preferences
