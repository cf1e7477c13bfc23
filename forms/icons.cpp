/*
 * Turns the SVG resources into icons, each rendered once and then served from a cache. For a
 * themed background a trial picture is measured first: if enough of its outline stands out, the
 * SVG is rendered as it is, otherwise its colours are rewritten in the SVG text and that is
 * rendered. Contrast is judged by ui::contrastRatio throughout, against the limits declared in the
 * header.
 */
#include "forms/icons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>

#include "ui/theme.h"

namespace lexaro::forms {
namespace {

QString sourceOf(Icon which) {
    switch (which) {
        case Icon::Undo: return QStringLiteral(":/forms/icons/undo.svg");
        case Icon::Redo: return QStringLiteral(":/forms/icons/redo.svg");
        case Icon::BookClosed: return QStringLiteral(":/forms/icons/book-closed.svg");
        case Icon::BookOpen: return QStringLiteral(":/forms/icons/book-open.svg");
        case Icon::Map: return QStringLiteral(":/forms/icons/map.svg");
        case Icon::Program: return QStringLiteral(":/forms/icons/lexaro.svg");
        case Icon::GoTo: return QStringLiteral(":/forms/icons/goto.svg");
        case Icon::PreviousChapter: return QStringLiteral(":/forms/icons/chapter-previous.svg");
        case Icon::NextChapter: return QStringLiteral(":/forms/icons/chapter-next.svg");
        case Icon::Find: return QStringLiteral(":/forms/icons/binoculars.svg");
        case Icon::Parallel: return QStringLiteral(":/forms/icons/parallel.svg");
        case Icon::Bookmarks: return QStringLiteral(":/forms/icons/bookmarks.svg");
        case Icon::Copy: return QStringLiteral(":/forms/icons/copy.svg");
        case Icon::Help: return QStringLiteral(":/forms/icons/help.svg");
        case Icon::Exit: return QStringLiteral(":/forms/icons/exit.svg");
        case Icon::Settings: return QStringLiteral(":/forms/icons/settings.svg");
        case Icon::SetBookmark: return QStringLiteral(":/forms/icons/bookmark-add.svg");
        case Icon::Readings: return QStringLiteral(":/forms/icons/readings.svg");
        case Icon::ParallelTexts: return QStringLiteral(":/forms/icons/parallel-texts.svg");
    }
    // Reached only by a value outside the enumeration. There is no default case, so a compiler can
    // warn when a new Icon has no path here.
    return {};
}

constexpr int kMeasuredSize = 32;  // large enough that a one-unit stroke is two pixels wide

// A file that cannot be opened gives empty bytes, from which picture() makes a fully transparent
// image.
QByteArray svgOf(Icon which) {
    QFile file(sourceOf(which));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage picture(const QByteArray& svg, int size) {
    QSvgRenderer renderer(svg);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the SVG is drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QIcon render(const QByteArray& svg) {
    QIcon result;
    // QIcon picks among these by the size asked for, so larger or high-density uses need not
    // stretch the 16-pixel picture.
    for (int size : {16, 32, 64}) result.addPixmap(QPixmap::fromImage(picture(svg, size)));
    return result;
}

// A colour moved in lightness away from the background until the two are told apart.
QColor awayFrom(const QColor& colour, const QColor& background) {
    // Black contrasting less than white means a dark background, so the colour is made lighter; on
    // a light one it is made darker.
    const bool lighten = ui::contrastRatio(background, Qt::black) < ui::contrastRatio(background, Qt::white);
    QColor moved = colour.toHsl();
    // Fifty steps of 0.02 cover the whole lightness range from 0 to 1, so the loop ends even if
    // the contrast is never reached. It aims at 3.1 rather than 3.0, which leaves room for
    // rounding when the colour is written as #rrggbb.
    for (int step = 0; step < 50 && ui::contrastRatio(moved, background) < kPictureContrast + 0.1; ++step) {
        moved.setHslF(moved.hslHueF(), moved.hslSaturationF(),
                      std::clamp(moved.lightnessF() + (lighten ? 0.02f : -0.02f), 0.0f, 1.0f));
    }
    return moved.toRgb();
}

// The SVG with every colour that merges into the background moved away from it.
QByteArray recoloured(QByteArray svg, const QColor& background) {
    // Only six-digit colours are found; short forms such as #fff and named colours pass through
    // unchanged.
    static const QRegularExpression colourPattern(QStringLiteral("#[0-9a-fA-F]{6}"));
    QString text = QString::fromUtf8(svg);
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : colourPattern.globalMatch(text)) {
        const QColor colour = QColor::fromString(match.captured());
        // Copies the stretch since the last match, then the colour. In "a#112233b" the match spans
        // 1 to 8: "a" is copied, the colour follows, done becomes 8, and the tail "b" is added
        // after the loop.
        result += text.mid(done, match.capturedStart() - done);
        result += ui::contrastRatio(colour, background) < kPictureContrast ? awayFrom(colour, background).name()
                                                                           : match.captured();
        done = match.capturedEnd();
    }
    result += text.mid(done);
    return result.toUtf8();
}

QIcon render(Icon which, const QColor& background) {
    const QByteArray svg = svgOf(which);
    // A picture without any opaque pixel measures 1.0, so a missing SVG goes the plain way and is
    // not recoloured.
    if (outlineVisibility(picture(svg, kMeasuredSize), background) >= kLegibleOutline) return render(svg);
    return render(recoloured(svg, background));
}

}  // namespace

QIcon icon(Icon which) {
    // Rendered once each: the tree swaps images on every caret move into another book.
    static QHash<int, QIcon> cache;
    // The icon is returned by value, so a caller's copy stays valid when a later insertion moves
    // the table's entries.
    auto found = cache.find(static_cast<int>(which));
    if (found == cache.end()) found = cache.insert(static_cast<int>(which), render(svgOf(which)));
    return *found;
}

QIcon icon(Icon which, const QColor& background) {
    // A theme switch draws the tool bar anew: each picture once for each background.
    static QHash<std::pair<int, QRgb>, QIcon> cache;
    // rgb() leaves out the alpha, so backgrounds that differ only in transparency share an entry.
    const std::pair key{static_cast<int>(which), background.rgb()};
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.insert(key, render(which, background));
    return *found;
}

double outlineVisibility(const QImage& picture, const QColor& background) {
    // picture() yields premultiplied pixels, and shown() below applies the alpha itself; without
    // this conversion it would count twice.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const auto opaque = [&image](int x, int y) {
        // Points outside the image count as not opaque. That makes the figure's pixels on the
        // image border edge pixels, and keeps pixel() from being asked for invalid coordinates.
        return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) >= 128;
    };
    // The pixel as the background shows it through the picture's antialiased edge.
    const auto shown = [&image, &background](int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        const double alpha = qAlpha(pixel) / 255.0;
        const auto mix = [alpha](int own, int under) { return static_cast<int>(alpha * own + (1 - alpha) * under); };
        return QColor(mix(qRed(pixel), background.red()), mix(qGreen(pixel), background.green()),
                      mix(qBlue(pixel), background.blue()));
    };
    int edges = 0;
    int seen = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Leaves only edge pixels: opaque ones with at least one of the four direct neighbours
            // not opaque.
            if (!opaque(x, y) || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                continue;
            ++edges;
            bool visible = false;
            // Looks at the 5 × 5 square round the edge pixel, since the edge itself may be blended
            // with the background while the stroke just inside is clear. opaque() is tested first,
            // so shown() gets only points within the image.
            for (int dy = -2; dy <= 2 && !visible; ++dy)
                for (int dx = -2; dx <= 2 && !visible; ++dx)
                    visible = opaque(x + dx, y + dy) &&
                              ui::contrastRatio(shown(x + dx, y + dy), background) >= kPictureContrast;
            if (visible) ++seen;
        }
    // With 92 of 100 edge pixels seen the result is 0.92, which passes the 0.9 limit; 89 would
    // not.
    return edges == 0 ? 1.0 : static_cast<double>(seen) / edges;
}

QPixmap splashPicture() { return QPixmap(QStringLiteral(":/forms/splash.jpg")); }

}  // namespace lexaro::forms
