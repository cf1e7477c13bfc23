#include "ui/colour_value.h"

namespace lexaro::ui {
namespace {

// The palette's nearest counterpart of each system colour index.
QPalette::ColorRole roleOf(std::uint32_t index) {
    switch (index) {
        case 5: return QPalette::Base;        // window
        case 7: return QPalette::Text;        // menu text
        case 8: return QPalette::WindowText;  // window text
        case 13: return QPalette::Highlight;
        case 14: return QPalette::HighlightedText;
        case 15: return QPalette::Button;           // button face
        case 16: return QPalette::Dark;             // button shadow
        case 17: return QPalette::PlaceholderText;  // grey text
        case 18: return QPalette::ButtonText;
        case 20: return QPalette::Light;        // button highlight
        case 21: return QPalette::Shadow;       // 3-D dark shadow
        case 22: return QPalette::Midlight;     // 3-D light
        case 23: return QPalette::ToolTipText;  // info text
        case 24: return QPalette::ToolTipBase;  // info background
        default: return QPalette::Window;
    }
}

}  // namespace

QColor colourOf(std::uint32_t value, const QPalette& palette) {
    if (value & 0x80000000u) return palette.color(roleOf(value & 0xFFu));
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                  static_cast<int>(value >> 16 & 0xFF));
}

std::uint32_t valueOf(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

}  // namespace lexaro::ui
