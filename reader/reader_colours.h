#pragma once
// The reader's two colour choices, background and text, applied to the text view, the tree
// and the parallel-passages panel, and kept for Settings.dat; shown on top of the theme.

#include <QColor>
#include <QObject>
#include <functional>
#include <optional>

#include "storage/settings_file.h"

class QWidget;

namespace lexaro::reader {

class SettingsKeeper;
class TextView;

class ReaderColours : public QObject {
    Q_OBJECT
public:
    ReaderColours(SettingsKeeper& settings, TextView* view, QWidget* tree, QWidget* parallels, QObject* parent);

    // How a colour is picked: the shared colour dialog unless a test says otherwise.
    std::function<std::optional<QColor>(const QColor& initial)> pickColour;

    // The colours of a stored record, as the window's creation applies them.
    void applyBackground(std::uint32_t value);
    void applyTextColourToLists(std::uint32_t value);
    void applyTextColourToView(std::uint32_t value);

public slots:
    void N3Click();   // "Цвет фона"
    void N10Click();  // "Цвет шрифта"

private:
    SettingsKeeper& settings_;
    TextView* view_;
    QWidget* tree_;
    QWidget* parallels_;
    QColor lastColour_ = Qt::black;  // the colour dialog opens with the last confirmed colour
    // The values shown, taken anew when the theme changes: a system colour follows the theme,
    // the reader's own colour stays.
    std::optional<std::uint32_t> background_;
    std::optional<std::uint32_t> listsText_;
    std::optional<std::uint32_t> viewText_;
};

}  // namespace lexaro::reader
