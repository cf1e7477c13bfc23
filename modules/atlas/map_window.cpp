#include "modules/atlas/map_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "modules/atlas/embedded_maps.h"
#include "modules/atlas/map_canvas.h"

namespace lexaro::atlas {
namespace {

QToolButton* button(QWidget* parent, const QString& text, const QString& hint, const QString& name) {
    auto* result = new QToolButton(parent);
    result->setObjectName(name);
    result->setText(text);
    result->setToolTip(hint);
    result->setAutoRaise(true);
    result->setMinimumWidth(28);
    return result;
}

}  // namespace

QString mapCredits() {
    return QStringLiteral(
        "Coastlines, lakes and rivers: GSHHG 2.3.7, P. Wessel and W. H. F. Smith, The GMT Team\n"
        "(shorelines from the World Vector Shoreline, lakes and rivers from CIA World Data Bank II),\n"
        "licensed under the GNU LGPL version 3 or later. Changed: extracted, clipped, joined,\n"
        "simplified and rounded; modern reservoirs and the Suez Canal removed.\n"
        "Reference: Wessel, P., and W. H. F. Smith (1996), A global, self-consistent, hierarchical,\n"
        "high-resolution shoreline database, J. Geophys. Res., 101(B4), 8741–8743.\n\n"
        "Place locations: OpenBible.info Bible Geocoding Data (https://www.openbible.info/geo/),\n"
        "licensed under CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/); some locations\n"
        "© OpenStreetMap contributors (ODbL 1.0). Changed: the best-scored modern location of each\n"
        "place taken and rounded; Russian names, references and label positions added.");
}

QRect fittedWindow(const QRect& available, const QSize& wanted) {
    // The window manager's frame is not known before the first show: room is left for a generous one.
    const QMargins frame(8, 32, 8, 8);
    const QRect room = available.marginsRemoved(frame);
    QRect client(QPoint(), wanted.boundedTo(room.size()));
    client.moveCenter(room.center());
    return client;
}

MapWindow::MapWindow(MapData map, QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("MapWindow_") + map.name);
    setWindowTitle(map.title);
    canvas_ = new MapCanvas(std::move(map), this);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    zoomIn_ = button(this, QStringLiteral("+"), QStringLiteral("Крупнее"), QStringLiteral("ZoomIn"));
    zoomOut_ = button(this, QStringLiteral("−"), QStringLiteral("Мельче"), QStringLiteral("ZoomOut"));
    whole_ =
        button(this, QStringLiteral("Вся карта"), QStringLiteral("Показать всю карту"), QStringLiteral("WholeMap"));
    auto* credits =
        button(this, QStringLiteral("Источники"), QStringLiteral("Источники данных карты"), QStringLiteral("Credits"));
    for (QToolButton* each : {zoomIn_, zoomOut_, whole_}) bar->addWidget(each);
    bar->addStretch(1);
    bar->addWidget(credits);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(canvas_, 1);

    connect(zoomIn_, &QToolButton::clicked, canvas_, &MapCanvas::zoomIn);
    connect(zoomOut_, &QToolButton::clicked, canvas_, &MapCanvas::zoomOut);
    connect(whole_, &QToolButton::clicked, canvas_, &MapCanvas::showWholeMap);
    connect(credits, &QToolButton::clicked, this, &MapWindow::showCredits);
    auto updateButtons = [this](double zoom) {
        zoomIn_->setEnabled(zoom < MapCanvas::kLargestZoom);
        zoomOut_->setEnabled(zoom > 1);
        whole_->setEnabled(zoom > 1);
    };
    connect(canvas_, &MapCanvas::zoomChanged, this, updateButtons);
    updateButtons(canvas_->zoom());

    // Placed here rather than where the window manager likes, so that the whole window is on the screen.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        setGeometry(fittedWindow(screen->availableGeometry(), QSize(1000, 760)));
}

void MapWindow::showCredits() { QMessageBox::information(this, windowTitle(), mapCredits()); }

MapWindow* showMap(const QString& name, QWidget* owner) {
    static QHash<QString, QPointer<MapWindow>> windows;
    QPointer<MapWindow>& window = windows[name];
    if (!window) {
        const QByteArray json = embeddedMap(name);
        if (json.isEmpty()) return nullptr;
        auto map = parseMap(json, nullptr);
        if (!map) return nullptr;
        window = new MapWindow(std::move(*map), owner);
    }
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace lexaro::atlas
