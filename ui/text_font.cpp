/*
 * Loads and saves the reader's font choice and applies it to fonts, widgets and documents. Nothing
 * is cached or announced here, so a newly stored choice shows only once a caller applies it again.
 */
#include "ui/text_font.h"

#include <QApplication>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

#include "ui/preferences.h"

namespace lexaro::ui {
namespace {

const QString kFamilyKey = QStringLiteral("font/family");
const QString kBoldKey = QStringLiteral("font/bold");
const QString kSpacingKey = QStringLiteral("font/spacing");

// An empty family gives the application font's families, so clearing the choice also replaces a
// family set earlier.
QStringList familiesOf(const TextFontChoice& choice) {
    return choice.family.isEmpty() ? QApplication::font().families() : QStringList{choice.family};
}

}  // namespace

TextFontChoice storedTextFont() {
    TextFontChoice choice;
    choice.family = preferences().value(kFamilyKey).toString();
    choice.bold = preferences().value(kBoldKey, true).toBool();
    bool isNumber = false;
    const int spacing = preferences().value(kSpacingKey, kSingleSpacing).toInt(&isNumber);
    // Text that is no number gives single spacing, and numbers are pulled into range: 250 becomes
    // 200 and 80 becomes 100.
    choice.spacing = isNumber ? std::clamp(spacing, kSingleSpacing, kLargestSpacing) : kSingleSpacing;
    return choice;
}

void storeTextFont(const TextFontChoice& choice) {
    preferences().setValue(kFamilyKey, choice.family);
    preferences().setValue(kBoldKey, choice.bold);
    preferences().setValue(kSpacingKey, choice.spacing);
}

QFont withChoice(QFont font, const TextFontChoice& choice) {
    font.setFamilies(familiesOf(choice));
    font.setBold(choice.bold);
    return font;
}

void followFamily(QWidget* widget, const TextFontChoice& choice) {
    QFont font = widget->font();
    font.setFamilies(familiesOf(choice));
    widget->setFont(font);
}

void spaceLines(QTextDocument* document, int spacing) {
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(spacing, QTextBlockFormat::ProportionalHeight);
    // Merging changes the line height alone and keeps each block's alignment, margins and indents.
    all.mergeBlockFormat(format);
}

}  // namespace lexaro::ui
