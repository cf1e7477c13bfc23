#pragma once
// The families a language's script is shown in: the fonts the package depends on, which carry
// polytonic Greek and Hebrew with points and cantillation, before the reader's own family.

#include <QFont>
#include <QString>
#include <QStringList>

namespace lexaro::texts {

// The families tried in order for a text in language (a code: "he", "grc", "cu", "en").
QStringList scriptFamilies(const QString& language, const QString& readerFamily);
// The reader's text font for a text in language: its size and weight, the script's families.
QFont scriptFont(const QFont& readerFont, const QString& language);

}  // namespace lexaro::texts
