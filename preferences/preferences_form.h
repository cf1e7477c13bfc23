#pragma once
// The preferences window "Параметры": a tab per page, confirmed or cancelled as a whole.

#include <QDialog>
#include <vector>

#include "text/bible_text.h"
#include "text/scripture.h"
#include "ui/text_font.h"

class QTabWidget;

namespace lexaro::preferences {

class PreferencesPage;

class PreferencesForm : public QDialog {
    Q_OBJECT
public:
    // Made with every page the program has.
    PreferencesForm(const text::Scripture& scripture, const text::BibleText& text, QWidget* parent = nullptr);

    void addPage(PreferencesPage* page);

signals:
    // The pages stored their choices: the windows that read them at start take them anew.
    void applied();
    // The font page's choice, to show at once; after "Отмена", the stored one again.
    void textFontShown(const lexaro::ui::TextFontChoice& choice);

public slots:
    // Every page stores what it shows.
    void accept() override;
    // Every page puts back what was stored and shown before the window opened.
    void reject() override;

private:
    QTabWidget* Pages_ = nullptr;
    std::vector<PreferencesPage*> pages_;
};

}  // namespace lexaro::preferences
