#include "texts/script_fonts.h"

namespace lexaro::texts {
namespace {

bool isHebrew(const QString& language) { return language == u"he" || language == u"hbo" || language == u"heb"; }
bool isGreek(const QString& language) { return language == u"grc" || language == u"el" || language == u"gre"; }

}  // namespace

QStringList scriptFamilies(const QString& language, const QString& readerFamily) {
    QStringList families;
    // Ezra SIL (fonts-sil-ezra) places points and cantillation marks together; DejaVu has the
    // letters and points but not every accent.
    if (isHebrew(language)) families << QStringLiteral("Ezra SIL") << QStringLiteral("Ezra SIL SR");
    // GFS Didot (fonts-gfs-didot) and DejaVu Serif carry the polytonic Greek block.
    if (isGreek(language)) families << QStringLiteral("GFS Didot") << QStringLiteral("DejaVu Serif");
    if (!readerFamily.isEmpty()) families << readerFamily;
    families << QStringLiteral("DejaVu Serif") << QStringLiteral("DejaVu Sans");
    families.removeDuplicates();
    return families;
}

QFont scriptFont(const QFont& readerFont, const QString& language) {
    QFont font = readerFont;
    font.setFamilies(scriptFamilies(language, readerFont.family()));
    // Points, breathings and accents run into each other in bold: the scripts that carry them are
    // read in their regular face.
    if (isHebrew(language) || isGreek(language)) font.setBold(false);
    return font;
}

}  // namespace lexaro::texts
