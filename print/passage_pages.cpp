/*
 * Breaks a document into lines placed on pages, then paints those pages on a paged device.
 * PassageLayout does the measuring in its constructor: title, notes, headings and verses become
 * paragraphs of laid-out lines, and each line then gets a page and a height. paintDocument() walks
 * the result and adds the running head, the rule and the page number. Fonts are measured against
 * the device that is painted on, so its page size must be set beforehand. writeDocumentPdf()
 * paints into memory and touches the file only when the pages are complete.
 */
#include "print/passage_pages.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <cerrno>
#include <memory>

#include "storage/file_io.h"
#include "text/system_error.h"
#include "ui/qt_text.h"

namespace lexaro::print {
namespace {

constexpr qreal kScreenDpi = 96;
constexpr qreal kPointsPerInch = 72;
constexpr qreal kHeadingScale = 1.2;   // a chapter's heading in the text, against the text's size
constexpr qreal kTitleScale = 1.4;     // a document's title
constexpr qreal kMarginalScale = 0.8;  // the running head and the page number
constexpr qreal kVerseGap = 0.25;      // between verses, in lines of the text
constexpr qreal kHeadingGap = 1.0;     // above a chapter's heading after the first, in lines
const QMarginsF kPageMarginsMm(20, 15, 20, 15);

// A font sized in pixels reports no usable point size. At 96 dpi, 16 pixels become 16 * 72 / 96 =
// 12 points.
QFont inPoints(QFont font) {
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * kPointsPerInch / kScreenDpi);
    return font;
}

// Needs a font with a point size, which is why the body font goes through inPoints() before the
// others are scaled from it. An 11 point text gives a marginal font of 8.8 points.
QFont scaled(QFont font, qreal factor) {
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// A paragraph of the page's text: the document's title or a note under it, a chapter's heading or
// a verse, laid out to the page's width.
struct Paragraph {
    // Held by pointer because a QTextLayout cannot be copied, while the vector of paragraphs has
    // to move its elements as it grows.
    std::unique_ptr<QTextLayout> layout;
    int chapter = 0;  // index into the chapters
    // Set for the sections' headings but not for the document's title; placeLines() keeps such a
    // paragraph together with the next one.
    bool heading = false;
};

// Points into the layout's paragraphs_, so it is good only while the PassageLayout lives and that
// vector does not grow.
struct PlacedLine {
    const Paragraph* paragraph = nullptr;
    int line = 0;
    qreal y = 0;  // from the top of the text's area
};

struct Page {
    // An index into the document's sections, like Paragraph::chapter.
    int chapter = 0;  // whose heading runs at the top: the chapter of the page's first line
    std::vector<PlacedLine> lines;
};

// The constructor works in a fixed order: fonts, then the bands and the text height they leave,
// then all paragraphs, and placeLines() last, since the placed lines keep pointers to the finished
// paragraphs.
class PassageLayout {
public:
    PassageLayout(const QPaintDevice& device, const PrintedDocument& document, const PageStyle& style)
        : device_(device),
          body_(inPoints(style.font)),
          heading_(scaled(body_, kHeadingScale)),
          title_(scaled(body_, kTitleScale)),
          note_(body_),
          marginal_(scaled(body_, kMarginalScale)),
          width_(device.width()) {
        const auto& chapters = document.sections;
        heading_.setBold(true);
        title_.setBold(true);
        note_.setItalic(true);
        marginal_.setBold(false);
        marginal_.setItalic(true);
        const QFontMetricsF marginal(marginal_, &device);
        // Two marginal lines: the running head fills the first, the rule is drawn at 1.3, and the
        // remaining 0.7 keeps the text off the rule.
        headBand_ = marginal.lineSpacing() * 2;
        footBand_ = marginal.lineSpacing() * 2;
        textHeight_ = device.height() - headBand_ - footBand_;
        lineSpacing_ = QFontMetricsF(body_, &device).lineSpacing();
        // The title and its notes belong to section 0 and open the first page. The notes are laid
        // out only under a title.
        if (!document.title.empty()) {
            addParagraph(ui::toQString(document.title), 0, title_, 0);
            for (const auto& note : document.notes) addParagraph(ui::toQString(note), 0, note_, 0);
        }
        for (std::size_t c = 0; c < chapters.size(); ++c) {
            addParagraph(ui::toQString(chapters[c].heading), static_cast<int>(c), heading_, 0, true);
            for (const PrintedVerse& verse : chapters[c].verses) {
                if (verse.number == 0) {  // a paragraph of the section's own, such as a reader's note
                    addParagraph(ui::toQString(verse.body), static_cast<int>(c), note_, 0);
                    continue;
                }
                // A verse that carries its chapter is numbered "3:16"; with chapter 0 it is just
                // "16".
                const QString number = verse.chapter > 0 ? QStringLiteral("%1:%2").arg(verse.chapter).arg(verse.number)
                                                         : QString::number(verse.number);
                // The no-break space keeps the number on the same line as the verse's first word.
                // The length passed covers the number alone, 4 for "3:16", so the space and the
                // text keep the plain format.
                addParagraph(number + QChar(u'\u00A0') + ui::toQString(verse.body), static_cast<int>(c), body_,
                             static_cast<int>(number.size()));
            }
        }
        placeLines();
    }

    const std::vector<Page>& pages() const { return pages_; }
    const QFont& marginalFont() const { return marginal_; }
    qreal headBand() const { return headBand_; }
    qreal footBand() const { return footBand_; }

private:
    // Breaks one text into lines of the page's width. A numberLength above 0 sets that many
    // leading characters heavy and raised.
    void addParagraph(const QString& text, int chapter, const QFont& font, int numberLength, bool heading = false) {
        auto layout = std::make_unique<QTextLayout>(text, font, &device_);
        if (numberLength > 0) {
            QTextLayout::FormatRange number;
            number.start = 0;
            number.length = numberLength;
            number.format.setFontWeight(QFont::Black);
            number.format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            layout->setFormats({number});
        }
        layout->setCacheEnabled(true);
        layout->beginLayout();
        qreal y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width_);
            // This height counts from the top of the paragraph, not of the page; paintDocument()
            // takes it off again when it draws the line.
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        paragraphs_.push_back({std::move(layout), chapter, heading});
    }

    // Line by line down the pages; a heading never ends a page, it goes over with its first verse.
    void placeLines() {
        qreal y = 0;
        auto newPage = [&](int chapter) {
            pages_.push_back({chapter, {}});
            y = 0;
        };
        for (std::size_t p = 0; p < paragraphs_.size(); ++p) {
            const Paragraph& paragraph = paragraphs_[p];
            const QTextLayout& layout = *paragraph.layout;
            if (pages_.empty()) newPage(paragraph.chapter);
            // The gap above this paragraph; it is used only when something already stands on the
            // page, so no page starts with blank space.
            const qreal gap = paragraph.heading ? kHeadingGap * lineSpacing_ : kVerseGap * lineSpacing_;
            qreal needed = layout.lineAt(0).height();
            // A heading also reserves the first line of what follows. With a text height of 1000,
            // a line spacing of 20 and a heading line of 24, needed is 24 + 20 + 5 = 49; at y =
            // 940 the sum 940 + 20 + 49 = 1009 is too much, and the heading opens a new page.
            if (paragraph.heading && p + 1 < paragraphs_.size())
                needed += paragraphs_[p + 1].layout->lineAt(0).height() + kVerseGap * lineSpacing_;
            if (!pages_.back().lines.empty()) {
                if (y + gap + needed > textHeight_)
                    newPage(paragraph.chapter);
                else
                    y += gap;
            }
            for (int l = 0; l < layout.lineCount(); ++l) {
                const qreal height = layout.lineAt(l).height();
                // A long paragraph may break between any two lines. The check for an empty page
                // lets a line taller than the whole text area be placed anyway, instead of leaving
                // a blank page before it.
                if (y + height > textHeight_ && !pages_.back().lines.empty()) newPage(paragraph.chapter);
                pages_.back().lines.push_back({&paragraph, l, y});
                y += height;
            }
        }
    }

    const QPaintDevice& device_;
    // Must stay declared before the other fonts: members are initialised in declaration order, and
    // the others are made from this one.
    QFont body_;
    QFont heading_;
    QFont title_;
    QFont note_;
    QFont marginal_;
    qreal width_ = 0;
    qreal headBand_ = 0;
    qreal footBand_ = 0;
    qreal textHeight_ = 0;
    qreal lineSpacing_ = 0;
    std::vector<Paragraph> paragraphs_;
    std::vector<Page> pages_;
};

}  // namespace

PageStyle defaultPageStyle() {
    PageStyle style;
    style.font.setPointSize(11);
    return style;
}

QColor inkOnWhite(const QColor& textColour) {
    // Pale text (a dark theme's) would vanish on paper; such a theme prints black.
    constexpr float kPalest = 0.6F;
    // An invalid colour also gives black. Lightness runs from 0 to 1: a grey of 128 is about 0.5
    // and is kept, a grey of 192 is about 0.75 and turns black.
    return textColour.isValid() && textColour.lightnessF() <= kPalest ? textColour : QColor(Qt::black);
}

int paintPassage(QPagedPaintDevice& device, const std::vector<PrintedChapter>& chapters, const PageStyle& style) {
    // With no title, each page is headed by the heading of its own chapter.
    return paintDocument(device, PrintedDocument{{}, {}, chapters}, style);
}

int paintDocument(QPagedPaintDevice& device, const PrintedDocument& document, const PageStyle& style) {
    const auto& chapters = document.sections;
    if (chapters.empty()) return 0;
    const PassageLayout layout(device, document, style);
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor ink = inkOnWhite(style.text);
    const qreal width = device.width();
    const qreal height = device.height();
    const auto& pages = layout.pages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The device already stands on its first page when painting begins, so new pages are asked
        // for only between pages; otherwise the output would start with an empty one.
        if (p > 0) device.newPage();
        const Page& page = pages[p];
        painter.setPen(ink);
        painter.setFont(layout.marginalFont());
        const qreal marginalLine = QFontMetricsF(layout.marginalFont(), &device).lineSpacing();
        const std::string& head = document.title.empty() ? chapters[page.chapter].heading : document.title;
        painter.drawText(QRectF(0, 0, width, marginalLine), Qt::AlignHCenter | Qt::AlignTop, ui::toQString(head));
        QPen rule(ink);
        // Taken from the line height and not fixed, so the rule looks equally thick at any device
        // resolution.
        rule.setWidthF(marginalLine / 24);
        painter.setPen(rule);
        painter.drawLine(QPointF(0, marginalLine * 1.3), QPointF(width, marginalLine * 1.3));
        painter.setPen(ink);
        painter.drawText(QRectF(0, height - marginalLine, width, marginalLine), Qt::AlignHCenter | Qt::AlignBottom,
                         QString::number(p + 1));
        for (const PlacedLine& placed : page.lines) {
            const QTextLine line = placed.paragraph->layout->lineAt(placed.line);
            // QTextLine::draw() adds the line's own position within its paragraph. Subtracting
            // line.y() leaves just the place on the page, so a paragraph's fifth line can stand at
            // the top of the next page.
            line.draw(&painter, QPointF(0, layout.headBand() + placed.y - line.y()));
        }
    }
    painter.end();
    return static_cast<int>(pages.size());
}

bool writePassagePdf(const QString& path, const std::vector<PrintedChapter>& chapters, const PageStyle& style,
                     QString* error) {
    return writeDocumentPdf(path, PrintedDocument{{}, {}, chapters}, style, error);
}

bool writeDocumentPdf(const QString& path, const PrintedDocument& document, const PageStyle& style, QString* error) {
    const auto& chapters = document.sections;
    // Returns false so that each failure can leave in one statement; error may be null when the
    // caller wants no reason.
    auto fail = [&](const QString& reason) {
        if (error) *error = QStringLiteral("Не удается записать файл %1: %2").arg(path, reason);
        return false;
    };
    // Comes first because the PDF's title below may be read from chapters.front().
    if (chapters.empty()) return fail(QStringLiteral("в отрывке нет ни одного стиха"));
    // A device or a FIFO at the name (/dev/null, say) would otherwise be replaced by a file.
    const std::string file = QFile::encodeName(path).toStdString();
    const QString notRegular = QStringLiteral("это не обычный файл; PDF записывается только в новый или обычный файл");
    // Asked before painting, so that a name that cannot be written is refused without laying out
    // the document.
    if (!storage::isReplaceable(file)) return fail(notRegular);
    QByteArray bytes;
    {
        // Declared before the writer and so destroyed after it. The bytes are read only when this
        // block has closed both.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Lexaro"));
        writer.setTitle(ui::toQString(document.title.empty() ? chapters.front().heading : document.title));
        // Has to precede paintDocument(), whose layout takes its width and height from the writer.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMarginsMm, QPageLayout::Millimeter));
        if (paintDocument(writer, document, style) == 0) return fail(QStringLiteral("не удалось нарисовать страницы"));
    }
    // The same save as the program's data files: whole or not at all, with the old file's mode,
    // owner and group, through links to their target.
    if (!storage::replaceFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return fail(errno == ENOTSUP ? notRegular : QString::fromUtf8(text::systemErrorText(errno)));
    return true;
}

}  // namespace lexaro::print
