/*
 * A label that starts hidden and appears only while the current text has an origin to tell; each
 * call replaces the wording and the visibility together.
 */
#include "commentary/source_line.h"

#include <string>

#include "commentary/text_origin.h"

namespace lexaro::commentary {

SourceLine::SourceLine(const QString& objectName, QWidget* parent) : QLabel(parent) {
    setObjectName(objectName);
    setAccessibleName(QStringLiteral("Источник текста"));
    setWordWrap(true);
    setContentsMargins(6, 3, 6, 3);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    hide();
}

void SourceLine::showOriginOf(std::string_view text, bool html) {
    // Plain text goes in as an empty view, which yields no origin and so hides the line.
    const QString origin = QString::fromStdString(originLine(textOrigin(html ? text : std::string_view())));
    setText(origin);
    setAccessibleDescription(origin);
    setVisible(!origin.isEmpty());
}

}  // namespace lexaro::commentary
