#pragma once
// A passage laid out on pages and painted on a printer or a PDF writer: the chapter heading at the
// top of each page, the page number at its foot, the verses with their numbers in the reader's
// font, in the reader's text colour on white.

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

#include "print/printed_passage.h"

class QPagedPaintDevice;

namespace lexaro::print {

struct PageStyle {
    QFont font;  // family and size as the reader shows the text; a size in pixels is taken at 96 dpi
    QColor text = Qt::black;
};

// What the terminal's PDF takes, having no reader to ask: the platform's font at 11 points, black.
PageStyle defaultPageStyle();

// The colour the text takes on white paper: the reader's own unless too pale to be read there.
QColor inkOnWhite(const QColor& textColour);

// Paints every page, starting new pages on the device as it goes; the number of pages, 0 when the
// device cannot be painted on or there is nothing to paint.
int paintPassage(QPagedPaintDevice& device, const std::vector<PrintedChapter>& chapters, const PageStyle& style);
// A document: its title runs at the top of every page, its title and notes open the first page.
int paintDocument(QPagedPaintDevice& device, const PrintedDocument& document, const PageStyle& style);

// Writes the passage to an A4 PDF file by storage::replaceFile: a new file or one over a regular
// file (its mode, owner and group kept), never over a device or a FIFO; a failure leaves an
// earlier file at path as it was. False with the reason in Russian otherwise.
bool writePassagePdf(const QString& path, const std::vector<PrintedChapter>& chapters, const PageStyle& style,
                     QString* error);
bool writeDocumentPdf(const QString& path, const PrintedDocument& document, const PageStyle& style, QString* error);

}  // namespace lexaro::print
