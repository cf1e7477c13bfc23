/*
 * Maps the three choices of a citation format to three boolean preferences and back, using the
 * same keys in both directions.
 */
#include "preferences/citation_choice.h"

#include "ui/preferences.h"

namespace lexaro::preferences {
namespace {

// Changing a key's text would orphan the values already stored under it.
const QString kReferenceAfter = QStringLiteral("citation/referenceAfter");
const QString kVerseNumbers = QStringLiteral("citation/verseNumbers");
const QString kParagraph = QStringLiteral("citation/paragraph");

}  // namespace

navigation::CitationFormat chosenCitationFormat() {
    const ui::Preferences& stored = ui::preferences();
    navigation::CitationFormat format;
    // Only true changes the field; a missing or false value leaves the reference place that
    // CitationFormat starts with.
    if (stored.value(kReferenceAfter, false).toBool()) format.reference = navigation::CitationFormat::Reference::After;
    format.verseNumbers = stored.value(kVerseNumbers, false).toBool();
    format.paragraph = stored.value(kParagraph, false).toBool();
    return format;
}

void chooseCitationFormat(const navigation::CitationFormat& format) {
    ui::Preferences& stored = ui::preferences();
    stored.setValue(kReferenceAfter, format.reference == navigation::CitationFormat::Reference::After);
    stored.setValue(kVerseNumbers, format.verseNumbers);
    stored.setValue(kParagraph, format.paragraph);
}

}  // namespace lexaro::preferences
