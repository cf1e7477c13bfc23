/*
 * Puts a toolbar with zoom buttons, a search field and a notice above a map canvas, and brings
 * such windows up by map name. showMap parses the embedded map once and hands it to the window,
 * which moves it on into the canvas; search and completion then read it back from there. A search
 * goes from the field through findPlace to the canvas, or to the notice when nothing matches.
 * Placement takes two steps: the constructor centres the window with room for a guessed frame, and
 * keepFrameOnScreen corrects this once the real frame margins are known.
 */
#include "modules/atlas/map_window.h"

#include <QCompleter>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "modules/atlas/embedded_maps.h"
#include "modules/atlas/map_canvas.h"
#include "modules/atlas/place_search.h"
#include "ui/own_find_key.h"

namespace lexaro::atlas {
namespace {

// The parent owns the button, so callers keep plain pointers and delete nothing.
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

// showCredits ends an address at the first blank or closing bracket, so an address added here must
// be followed by one of these, not by a comma or a full stop.
QString mapCredits() {
    // One line per paragraph: the box wraps them to its own width.
    return QStringLiteral(
        "Берега, озёра и реки: GSHHG 2.3.7, P. Wessel и W. H. F. Smith, The GMT Team (берега из World Vector "
        "Shoreline, озёра и реки из CIA World Data Bank II), по лицензии GNU LGPL версии 3 или более поздней. "
        "Изменения: данные извлечены, обрезаны по рамке карты, соединены, упрощены и округлены; современные "
        "водохранилища и Суэцкий канал удалены.\n\n"
        "Источник: Wessel, P., and W. H. F. Smith (1996), A global, self-consistent, hierarchical, high-resolution "
        "shoreline database, J. Geophys. Res., 101(B4), 8741–8743.\n\n"
        "Расположение мест: OpenBible.info Bible Geocoding Data (https://www.openbible.info/geo/), по лицензии "
        "CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/); часть мест — © участники OpenStreetMap "
        "(ODbL 1.0). Изменения: для каждого места взято самое надёжное современное расположение и округлено; "
        "добавлены русские названия, ссылки на Библию и положения подписей.");
}

QRect fittedWindow(const QRect& available, const QSize& wanted) {
    // The window manager's frame is not known before the first show: room is left for a generous one.
    const QMargins frame(8, 32, 8, 8);
    // On an available area of 800 by 600 the room is 784 by 560, so a wanted 1000 by 760 is cut to
    // 784 by 560. Width and height are cut separately, so the proportions may change.
    const QRect room = available.marginsRemoved(frame);
    QRect client(QPoint(), wanted.boundedTo(room.size()));
    client.moveCenter(room.center());
    return client;
}

// The size is cut before the position is clamped: a client wider than the room would give
// std::clamp an upper bound below its lower one, which is undefined. QRect::right() is left +
// width - 1, hence the + 1. With a room from 8 to 1911 and a client 1000 wide, the greatest left
// is 912, and the client then ends exactly at 1911.
QRect keptInside(const QRect& available, const QRect& client, const QMargins& frame) {
    const QRect room = available.marginsRemoved(frame);
    QRect kept(client.topLeft(), client.size().boundedTo(room.size()));
    kept.moveLeft(std::clamp(kept.left(), room.left(), room.right() - kept.width() + 1));
    kept.moveTop(std::clamp(kept.top(), room.top(), room.bottom() - kept.height() + 1));
    return kept;
}

QString MapWindow::notFoundNotice(const QString& typed) {
    return QStringLiteral("На карте нет места «%1».").arg(typed.simplified());
}

// Qt::Window makes this a window of its own even with an owner, which still destroys it as its
// child.
MapWindow::MapWindow(MapData map, QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("MapWindow_") + map.name);
    setWindowTitle(map.title);
    setProperty(ui::kOwnsFindKey, true);
    // The map is moved away here, so its name and title are read above, and everything below must
    // go through canvas_->map().
    canvas_ = new MapCanvas(std::move(map), this);

    // The bar has no parent yet; addLayout below hands it to the window's layout.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    zoomIn_ = button(this, QStringLiteral("+"), QStringLiteral("Крупнее"), QStringLiteral("ZoomIn"));
    zoomOut_ = button(this, QStringLiteral("−"), QStringLiteral("Мельче"), QStringLiteral("ZoomOut"));
    whole_ =
        button(this, QStringLiteral("Вся карта"), QStringLiteral("Показать всю карту"), QStringLiteral("WholeMap"));
    auto* credits =
        button(this, QStringLiteral("Источники"), QStringLiteral("Источники данных карты"), QStringLiteral("Credits"));
    for (QToolButton* each : {zoomIn_, zoomOut_, whole_}) bar->addWidget(each);
    placeSearch_ = new QLineEdit(this);
    placeSearch_->setObjectName(QStringLiteral("PlaceSearch"));
    placeSearch_->setPlaceholderText(QStringLiteral("Найти место (Ctrl+F)"));
    placeSearch_->setAccessibleName(QStringLiteral("Найти место на карте"));
    placeSearch_->setToolTip(QStringLiteral("Название места или земли; Enter показывает его на карте"));
    placeSearch_->setClearButtonEnabled(true);
    // Measured in the field's own font, so the width follows the font size.
    placeSearch_->setMinimumWidth(placeSearch_->fontMetrics().horizontalAdvance(QString(22, u'о')));
    // The names are collected once, when the window is built. Matching anywhere in the name lets a
    // later word of it bring up the suggestion.
    auto* completer = new QCompleter(placeNames(canvas_->map()), placeSearch_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    placeSearch_->setCompleter(completer);
    connect(placeSearch_, &QLineEdit::returnPressed, this, &MapWindow::findTypedPlace);
    // A name picked from the list shows at once, as Enter would.
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this, &MapWindow::findTypedPlace);
    bar->addWidget(placeSearch_);
    searchNotice_ = new QLabel(this);
    searchNotice_->setObjectName(QStringLiteral("PlaceNotFound"));
    searchNotice_->setAccessibleName(QStringLiteral("Итог поиска места"));
    searchNotice_->setContentsMargins(6, 0, 0, 0);
    bar->addWidget(searchNotice_);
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
    // Zoom 1 is the lower end: there, zooming out and showing the whole map have nothing left to
    // do.
    auto updateButtons = [this](double zoom) {
        zoomIn_->setEnabled(zoom < MapCanvas::kLargestZoom);
        zoomOut_->setEnabled(zoom > 1);
        whole_->setEnabled(zoom > 1);
    };
    connect(canvas_, &MapCanvas::zoomChanged, this, updateButtons);
    // The signal reports only later changes, so the buttons' first state is set by hand.
    updateButtons(canvas_->zoom());

    // Esc closes the map, as it closes the reader's other windows.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Delete-on-close is not set here, so closing only hides the window, and showMap can bring the
    // same one back.
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // Placed here rather than where the window manager likes, so that the whole window is on the screen.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        setGeometry(fittedWindow(screen->availableGeometry(), QSize(1000, 760)));
}

// Blank input changes nothing, not even an earlier notice. After a miss the focus stays in the
// field, so the name can be corrected at once.
void MapWindow::findTypedPlace() {
    const QString typed = placeSearch_->text();
    if (typed.trimmed().isEmpty()) return;
    const FoundPlace found = findPlace(canvas_->map(), typed);
    // Set before the early return, so that a successful search also clears the notice of a failed
    // one.
    searchNotice_->setText(found ? QString() : notFoundNotice(typed));
    if (!found) return;
    canvas_->showFound(found);
    canvas_->setFocus();  // the arrows and + / − go on from the place shown
}

bool MapWindow::event(QEvent* event) {
    // Ctrl+F here finds a place on this map, not a text in the Bible: the program's own find key
    // (an application-wide shortcut) gives way while a map window is active.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Find)) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // firing the shortcut; keyPressEvent below then picks it up. The two handlers depend on
        // each other.
        event->accept();
        return true;
    }
    // Once the window manager has framed the window, its real frame is known: the whole window,
    // frame and all, is kept inside the area the desktop's panels leave.
    if (!fittedToFrame_ && (event->type() == QEvent::Move || event->type() == QEvent::Show))
        QTimer::singleShot(0, this, &MapWindow::keepFrameOnScreen);
    // The timer only queues the fitting until control is back in the event loop, so the base class
    // handles the move or show first.
    return QWidget::event(event);
}

void MapWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Find)) {
        placeSearch_->setFocus(Qt::ShortcutFocusReason);
        // With the old name selected, typing replaces it.
        placeSearch_->selectAll();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Several calls may be queued before the first one succeeds; the flag turns the later ones away.
// The native window handle does not exist until the window has been created.
void MapWindow::keepFrameOnScreen() {
    const QWindow* handle = windowHandle();
    if (fittedToFrame_ || !isVisible() || !handle) return;
    const QMargins frame = handle->frameMargins();
    if (frame.isNull()) return;  // not framed yet: the next move tells
    // Set before setGeometry, whose own move event would otherwise queue another fitting. From
    // here on the user may drag the window anywhere, even partly off the screen.
    fittedToFrame_ = true;
    if (const QScreen* shown = screen()) {
        // geometry() leaves the frame out, which is why its margins are passed separately.
        const QRect kept = keptInside(shown->availableGeometry(), geometry(), frame);
        if (kept != geometry()) setGeometry(kept);
    }
}

void MapWindow::showCredits() {
    // The box wraps the paragraphs itself; a word joiner after each slash keeps an address whole.
    static const QRegularExpression address(QStringLiteral("https?://[^\\s)]+"));
    QString text = mapCredits();
    // The search runs over a fresh copy of the credits, since text changes inside the loop.
    for (auto match = address.globalMatch(mapCredits()); match.hasNext();) {
        const QString found = match.next().captured();
        text.replace(found, QString(found).replace(QLatin1Char('/'), QStringLiteral("/\u2060")));
    }
    QMessageBox::information(this, QStringLiteral("Источники данных карты"), text);
}

MapWindow* showMap(const QString& name, QWidget* owner) {
    // QPointer becomes null when the owner destroys a window, so the next call builds a new one
    // instead of using a dangling pointer.
    static QHash<QString, QPointer<MapWindow>> windows;
    // An unknown name leaves a null entry behind, which is harmless: the next call simply tries
    // again. The owner counts only when the window is built; later calls do not change it.
    QPointer<MapWindow>& window = windows[name];
    if (!window) {
        const QByteArray json = embeddedMap(name);
        if (json.isEmpty()) return nullptr;
        auto map = parseMap(json, nullptr);
        if (!map) return nullptr;
        window = new MapWindow(std::move(*map), owner);
    }
    // show() alone would leave a minimized window minimized.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace lexaro::atlas
