/*
 * Builds one citation from the verses a selection touches and offers it on the clipboard in two
 * forms, plain and HTML, both made from the same pieces.
 */
#include "reader/citation_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ui/qt_text.h"

namespace lexaro::reader {
namespace {

// Escaping has to come before the line breaks: done afterwards, it would turn the inserted tags
// into visible text.
QString htmlLines(const std::string& cp1251Text) {
    return ui::toQString(cp1251Text).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

}  // namespace

QString citationHtml(const navigation::CitationPieces& pieces) {
    const QString reference = QStringLiteral("<b>") + htmlLines(pieces.reference) + QStringLiteral("</b>");
    const QString joint = pieces.joint == '\n' ? QStringLiteral("<br>") : QStringLiteral(" ");
    const QString verses = htmlLines(pieces.verses);
    return QStringLiteral("<p>") + (pieces.referenceFirst ? reference + joint + verses : verses + joint + reference) +
           QStringLiteral("</p>");
}

bool copyCitation(const text::Scripture& scripture, const text::BibleText& text, text::Offset start, text::Offset end,
                  const navigation::CitationFormat& format) {
    const auto range = navigation::selectedVerses(scripture, start, end);
    if (!range) return false;
    const auto pieces = navigation::citationPieces(scripture, text, *range, format);
    if (!pieces) return false;
    // Allocated only once both lookups have succeeded, so the early returns leave nothing to free;
    // setMimeData then takes ownership, and it must not be deleted here.
    auto* data = new QMimeData;
    data->setText(ui::toQString(pieces->joined()));
    data->setHtml(citationHtml(*pieces));
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

}  // namespace lexaro::reader
