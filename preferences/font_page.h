#pragma once
// The preferences page "Шрифт": the text's family (scalable fonts with Cyrillic letters), bold as
// the program always showed it or regular, and the line spacing. Every change shows at once in
// the windows; "Отмена" puts back what is stored.

#include "preferences/preferences_page.h"
#include "ui/text_font.h"

class QFontComboBox;
class QRadioButton;
class QSpinBox;

namespace lexaro::preferences {

class FontPage : public PreferencesPage {
    Q_OBJECT
public:
    explicit FontPage(QWidget* parent = nullptr);

    QString title() const override;
    void apply() override;
    void cancel() override;

    ui::TextFontChoice shownChoice() const;

signals:
    // The windows show this choice from now on (not yet stored).
    void fontShown(const lexaro::ui::TextFontChoice& choice);

private:
    ui::TextFontChoice stored_;
    QFontComboBox* Family_ = nullptr;
    QRadioButton* Bold_ = nullptr;
    QRadioButton* Regular_ = nullptr;
    QSpinBox* Spacing_ = nullptr;
};

}  // namespace lexaro::preferences
