// The atlas's maps: their data, their drawing and how the reader handles them. Pictures of the
// maps for the eye: tools/atlas_pictures.cpp.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "modules/atlas/embedded_maps.h"
#include "modules/atlas/label_layout.h"
#include "modules/atlas/map_canvas.h"
#include "modules/atlas/map_data.h"
#include "modules/atlas/map_furniture.h"
#include "modules/atlas/map_labels.h"
#include "modules/atlas/map_window.h"
#include "modules/atlas/place_search.h"
#include "widget_test_main.h"

using namespace lexaro::atlas;

namespace {

// A map that does not parse ends the whole test program through qFatal, so callers use the result
// unchecked.
MapData load(const char* name) {
    QString error;
    auto map = parseMap(embeddedMap(name), &error);
    if (!map) qFatal("map %s: %s", name, qPrintable(error));
    return *map;
}

// The comparison is exact, case included. -1 means that no place has the name and must not be used
// as an index.
int placeNamed(const MapData& map, const QString& name) {
    for (int i = 0; i < map.places.size(); ++i)
        if (map.places[i].name == name) return i;
    return -1;
}

// Exact as well, so a land must be asked for in the capitals the map data has, such as "ГАЛИЛЕЯ".
int regionNamed(const MapData& map, const QString& name) {
    for (int i = 0; i < map.regions.size(); ++i)
        if (map.regions[i].name == name) return i;
    return -1;
}

// The distance from a point to the nearest point of a rectangle.
double distance(const QPointF& point, const QRectF& area) {
    // On each axis the distance is 0 while the point lies between the two edges. From (0, 0) to an
    // area that begins at x 3 and y 4, dx is 3, dy is 4 and the result 5; a point inside gives 0.
    const double dx = std::max({area.left() - point.x(), 0.0, point.x() - area.right()});
    const double dy = std::max({area.top() - point.y(), 0.0, point.y() - area.bottom()});
    return std::hypot(dx, dy);
}

// List only kinds that the canvas draws with a dot: the test of the nearest dot demands a shown
// dot for a labelled place of these kinds.
bool hasDot(PlaceKind kind) {
    return kind == PlaceKind::City || kind == PlaceKind::Town || kind == PlaceKind::Mountain;
}

// The canvas sizes of a map window on a 1280×800 screen, at scale 1 and at scale 1.5.
const QList<QSize> kWholeMapSizes{QSize(1000, 700), QSize(830, 440)};

// A canvas showing the whole map, its labels laid out.
std::unique_ptr<MapCanvas> wholeMap(const char* name, const QSize& size) {
    auto canvas = std::make_unique<MapCanvas>(load(name));
    // The size comes before grab(), which paints the widget even while hidden: the labels are laid
    // out during that painting, for the size the canvas then has.
    canvas->resize(size);
    canvas->grab();
    return canvas;
}

}  // namespace

// QtTest runs the private slots one after another, and each makes its own maps and windows, so
// none leans on an earlier one. Q_OBJECT in a .cpp file needs the .moc include at the end.
class AtlasTest : public QObject {
    Q_OBJECT
private slots:
    void theEmbeddedMapsHoldTheirFeatures() {
        struct Expected {
            const char* name;
            const char* title;
            int places, regions;
        };
        // The counts pin the embedded data: whoever adds a place or a region to a map, or takes
        // one out, must change its number here.
        for (const Expected& each : {Expected{"three", "Древний Восток времен Ветхого Завета", 43, 17},
                                     Expected{"one", "Палестина времен Ветхого Завета", 78, 18},
                                     Expected{"two", "Палестина времен Нового Завета", 44, 12}}) {
            const MapData map = load(each.name);
            QCOMPARE(map.title, QString(each.title));
            QCOMPARE(map.places.size(), each.places);
            QCOMPARE(map.regions.size(), each.regions);
            QVERIFY(!map.shore.isEmpty() && !map.lakes.isEmpty() && !map.rivers.isEmpty());
        }
        // An unknown name gives empty bytes, not an error, so it is isEmpty() that tells.
        QVERIFY(embeddedMap("four").isEmpty());
    }

    void faultyMapFilesAreRefusedWithTheirReason() {
        // The object is left open so that a case can append its fault and the closing brace. The
        // box runs from longitude 34 to 37 and from latitude 29 to 34.
        const QByteArray head = R"({"name":"x","title":"X","bbox":[34,29,37,34],)";
        struct Case {
            QByteArray json;
            const char* reason;
        };
        // The cases with a head break one rule apiece: longitude 40 lies east of the box's edge at
        // 37, the ring begins at 34,29 but ends at 34,30, and "village" is not a kind of place.
        for (
            const Case& each :
            {Case{"{", "not JSON"}, Case{"[]", "not a JSON object"},
             Case{
                 head +
                     R"("coast":[[[34,29],[35,29],[35,30],[34,29]]],"places":[{"name":"Y","lon":40,"lat":30,"kind":"town"}]})",
                 "outside bbox"},
             Case{head + R"("coast":[[[34,29],[35,29],[35,30],[34,30]]]})", "does not end where it begins"},
             Case{
                 head +
                     R"("coast":[[[34,29],[35,29],[35,30],[34,29]]],"places":[{"name":"Y","lon":35,"lat":30,"kind":"village"}]})",
                 "known kind"}}) {
            QString error;
            QVERIFY(!parseMap(each.json, &error));
            // Only a piece of the message is compared, so its wording may change around that
            // piece; on failure the whole message is printed.
            QVERIFY2(error.contains(each.reason), qPrintable(error));
        }
    }

    void frameEdgesAreFilledButNotStroked() {
        // A square of land on the west half of the box: three of its edges lie on the frame.
        const QByteArray json =
            R"({"name":"x","title":"X","bbox":[34,30,36,32],"coast":[[[34,30],[35,30],[35,32],[34,32],[34,30]]]})";
        // The null pointer says that the reason for a refusal is not wanted.
        const auto map = parseMap(json, nullptr);
        QVERIFY(map);
        // A path counts its starting move and each line as elements, so one edge makes 2. The
        // edges along latitude 30, latitude 32 and longitude 34 lie on the frame and are left out.
        QCOMPARE(map->shore.elementCount(), 2);  // the one shore edge: 35,30 → 35,32
        // The fill keeps the frame edges: one move and four lines for the ring's five points.
        QCOMPARE(map->land.elementCount(), 5);
    }

    void labelsTakeTheFirstFreeSpotAndNeverOverlap() {
        LabelLayout layout(QRectF(0, 0, 100, 100));
        layout.block(QRectF(0, 0, 50, 10));
        // The first spot covers y from 5 to 15 and runs into the blocked strip, which ends at 10;
        // the second begins at 20 and is free.
        QCOMPARE(layout.place({QRectF(10, 5, 20, 10), QRectF(10, 20, 20, 10)}), QRectF(10, 20, 20, 10));
        // The spot handed out before is now taken: 15,25 falls inside it, and the other candidate
        // would reach x 110 in an area 100 wide. With nothing free the answer is a null rectangle.
        QCOMPARE(layout.place({QRectF(15, 25, 20, 10), QRectF(90, 90, 20, 10)}), QRectF());  // taken; outside
        // The length never grows: 137 gives 100 and 0.37 gives 0.2, while 5 is round already and
        // stays.
        QCOMPARE(roundScaleLength(137), 100.0);
        QCOMPARE(roundScaleLength(0.37), 0.2);
        QCOMPARE(roundScaleLength(5), 5.0);
    }

    void theCanvasZoomsPansAndNamesPlaces() {
        MapCanvas canvas(load("two"));
        canvas.resize(900, 700);
        canvas.grab();  // lays out the labels
        QCOMPARE(canvas.zoom(), 1.0);

        const int jerusalem = placeNamed(canvas.map(), "Иерусалим");
        QVERIFY(jerusalem >= 0);
        // Holds for the present view only. After a zoom or a pan the transform has to be asked for
        // again, as is done below.
        const QPointF at = canvas.worldToScreen().map(canvas.map().places[jerusalem].at);
        QCOMPARE(canvas.placeAt(at), jerusalem);
        QCOMPARE(canvas.placeAt(QPointF(5, 5)), -1);  // open sea by the title
        // The tooltip opens with the name on a line of its own, and the place's references come
        // with it.
        QVERIFY(canvas.tooltipOf(jerusalem).startsWith("Иерусалим\n"));
        QVERIFY(canvas.tooltipOf(jerusalem).contains(canvas.map().places[jerusalem].refs));

        // Zooming keeps the point under the cursor in place.
        canvas.zoomBy(3, at);
        // zoomBy multiplies the present zoom, here 1 by 3.
        QCOMPARE(canvas.zoom(), 3.0);
        const QPointF after = canvas.worldToScreen().map(canvas.map().places[jerusalem].at);
        QVERIFY(QLineF(at, after).length() < 0.01);
        // Panning moves the map with the hand and cannot carry it out of sight.
        canvas.panBy(QPointF(40, 0));
        QVERIFY(QLineF(after + QPointF(40, 0), canvas.worldToScreen().map(canvas.map().places[jerusalem].at)).length() <
                0.01);
        // A pull of a million pixels is held back so that the centre of the view stays within the
        // map's box.
        canvas.panBy(QPointF(1e6, 1e6));
        QVERIFY(canvas.map().box.contains(canvas.centre()));
        // The factor is cut to the largest zoom, not refused.
        canvas.zoomBy(1e6, at);
        QCOMPARE(canvas.zoom(), MapCanvas::kLargestZoom);
        // Must undo both the zoom and the shift left by the steps above.
        canvas.showWholeMap();
        QCOMPARE(canvas.zoom(), 1.0);
        QCOMPARE(canvas.centre(), canvas.map().box.center());
    }

    void labelsDoNotPileOnEachOtherAtAnyZoom() {
        for (const char* name : {"three", "one", "two"}) {
            MapCanvas canvas(load(name));
            canvas.resize(1000, 760);
            for (double zoom : {1.0, 2.0, 6.0}) {
                // Back to zoom 1 first, since zoomBy multiplies: without this the third round
                // would stand at 1 × 2 × 6 = 12 instead of 6.
                canvas.showWholeMap();
                // The fixed point is the middle of the 1000×760 canvas.
                canvas.zoomBy(zoom, QPointF(500, 380));
                // Paints again so that the labels read below belong to this zoom.
                canvas.grab();
                const auto& labels = canvas.placeLabels();
                int shown = 0;
                for (int i = 0; i < labels.size(); ++i) {
                    // An empty rectangle stands for a label that is not shown.
                    if (labels[i].isEmpty()) continue;
                    ++shown;
                    // Starting at i + 1 looks at each pair once and never compares a label with
                    // itself.
                    for (int k = i + 1; k < labels.size(); ++k)
                        QVERIFY2(labels[k].isEmpty() || !labels[i].intersects(labels[k]),
                                 qPrintable(canvas.map().places[i].name + " / " + canvas.map().places[k].name));
                }
                // Asked at zoom 1 only, as a closer view leaves part of the map outside the
                // canvas. With 43 places at least 22 names must show, since 21 × 2 = 42 falls
                // short.
                QVERIFY2(shown * 2 >= labels.size() || zoom > 1, name);  // most names fit on the whole map
            }
        }
    }

    void aNameStandsNearerToItsOwnDotThanToAnyOther() {
        constexpr double kMargin = 3;  // pixels by which the own dot must be the nearer one
        for (const char* name : {"three", "one", "two"}) {
            for (const QSize& size : kWholeMapSizes) {
                const auto canvas = wholeMap(name, size);
                const MapData& map = canvas->map();
                const QTransform toScreen = canvas->worldToScreen();
                for (int i = 0; i < map.places.size(); ++i) {
                    const QRectF label = canvas->placeLabels()[i];
                    // The labels run parallel to the places, so one index serves both. Names that
                    // are not shown and kinds without a dot have nothing to be measured.
                    if (label.isEmpty() || !hasDot(map.places[i].kind)) continue;
                    // Without its dot on the screen, the distance below would start from a spot
                    // where the reader sees nothing.
                    QVERIFY(canvas->labels().dotShown[i]);
                    // Measured in screen pixels to the nearest edge of the label, not to its
                    // middle, so a long name is not put at a disadvantage.
                    const double own = distance(toScreen.map(map.places[i].at), label);
                    for (int k = 0; k < map.places.size(); ++k) {
                        // A dot that is not drawn cannot draw the name to itself.
                        if (k == i || !canvas->labels().dotShown[k]) continue;
                        const double other = distance(toScreen.map(map.places[k].at), label);
                        // With the own dot 4 pixels away, another must be at least 7 away.
                        QVERIFY2(other >= own + kMargin,
                                 qPrintable(QStringLiteral("%1 at %2×%3: the label %4 reads as %5's")
                                                .arg(name)
                                                .arg(size.width())
                                                .arg(size.height())
                                                .arg(map.places[i].name, map.places[k].name)));
                    }
                }
            }
        }
    }

    void theWholeMapNamesItsLandsAndLeadingPlaces() {
        for (const char* name : {"three", "one", "two"}) {
            for (const QSize& size : kWholeMapSizes) {
                const auto canvas = wholeMap(name, size);
                const MapData& map = canvas->map();
                const QString where = QStringLiteral("%1 at %2×%3: ").arg(name).arg(size.width()).arg(size.height());
                // A city is named by its own label, or by the label of a city sharing its dot.
                const MapLabels& labels = canvas->labels();
                // Misses are gathered first, so that a failure lists the names missing on this map
                // at this size together.
                QStringList unnamed;
                for (int i = 0; i < map.regions.size(); ++i)
                    if (labels.regions[i].isEmpty()) unnamed << map.regions[i].name;
                for (int i = 0; i < map.places.size(); ++i) {
                    // The index of the place whose label names this one, its own or another's;
                    // below 0 there is none.
                    const int shownAs = labels.shownAs[i];
                    // The test for a negative index must stand first, because the two after it use
                    // shownAs as an index. The label's lines are joined with a blank so that a
                    // name broken over two lines is still recognised.
                    if ((map.places[i].kind == PlaceKind::City || isLeadingPlace(map, map.places[i])) &&
                        (shownAs < 0 || labels.places[shownAs].isEmpty() ||
                         !labels.lines[shownAs].join(' ').contains(map.places[i].name)))
                        unnamed << map.places[i].name;
                }
                // With the variable set to a folder, a picture such as two-1000.png is saved
                // there. This comes before the check, so the picture is there to look at even when
                // names are missing.
                if (qEnvironmentVariableIsSet("LEXARO_ATLAS_SHOTS"))
                    canvas->grab().save(QStringLiteral("%1/%2-%3.png")
                                            .arg(qEnvironmentVariable("LEXARO_ATLAS_SHOTS"), name)
                                            .arg(size.width()));
                QVERIFY2(unnamed.isEmpty(), qPrintable(where + unnamed.join(", ")));
            }
        }
        // The loop above asks isLeadingPlace itself and would not notice if it stopped counting a
        // town as leading. These names are therefore demanded outright.
        const auto two = wholeMap("two", kWholeMapSizes.first());
        QVERIFY(isLeadingPlace(two->map(), two->map().places[placeNamed(two->map(), "Капернаум")]));
        QVERIFY(!two->placeLabels()[placeNamed(two->map(), "Капернаум")].isEmpty());
        for (const char* region : {"ГАЛИЛЕЯ", "САМАРИЯ"})
            QVERIFY(!two->labels().regions[regionNamed(two->map(), region)].isEmpty());
    }

    void aLandsNameStaysOnItsLandAtEveryScaleFactor() {
        // The canvas of the map window at scale 1 and at 1.5 on a 1280×800 screen. A land's name
        // stands by its own point, nearer to it than to any other land's: it is never pushed onto
        // a neighbour (САМАРИЯ east of the Jordan, ПЕРЕЯ up by ДЕСЯТИГРАДИЕ), and stands on the
        // same spot of the map at both, within a tenth of its height.
        for (const char* name : {"three", "one", "two"}) {
            QVector<QPointF> onMap[2];  // each name's centre from the frame's corner, in frame heights
            for (int k = 0; k < kWholeMapSizes.size(); ++k) {
                const auto canvas = wholeMap(name, kWholeMapSizes[k]);
                const MapData& map = canvas->map();
                const QTransform toScreen = canvas->worldToScreen();
                // The map's box in screen pixels, the common measure for the two canvas sizes
                // below.
                const QRectF frame = toScreen.mapRect(map.box);
                for (int i = 0; i < map.regions.size(); ++i) {
                    const QRectF label = canvas->labels().regions[i];
                    const QPointF own = toScreen.map(map.regions[i].at);
                    const QString where = QStringLiteral("%1 at %2×%3: %4")
                                              .arg(name)
                                              .arg(kWholeMapSizes[k].width())
                                              .arg(kWholeMapSizes[k].height())
                                              .arg(map.regions[i].name);
                    // No land may go unnamed at either size. This also keeps the two lists in
                    // onMap in step, as nothing is skipped before the append.
                    QVERIFY2(!label.isEmpty(), qPrintable(where));
                    // The slack grows with the lettering: a label 15 pixels high may stand up to
                    // 30 pixels from its land's point.
                    QVERIFY2(distance(own, label) <= 2 * label.height(), qPrintable(where + " is off its land"));
                    // Except where cities sit on a land's point and its neighbours' points are a line
                    // away: ЕФРЕМ under Самария and Сихем, by МАНАССИЯ, on the Old Testament map at 1.5.
                    const bool noRoomOnItsLand =
                        QString::fromLatin1(name) == "one" && k == 1 && map.regions[i].name == QStringLiteral("ЕФРЕМ");
                    // The exception lifts only this comparison with the neighbours; the land must
                    // still be named, near its point and on the same spot at both sizes.
                    for (int other = 0; other < map.regions.size() && !noRoomOnItsLand; ++other)
                        if (other != i)
                            QVERIFY2(QLineF(own, label.center()).length() <
                                         QLineF(toScreen.map(map.regions[other].at), label.center()).length(),
                                     qPrintable(where + " stands on " + map.regions[other].name));
                    // Dividing by the frame's height takes the canvas size out: 300 pixels down a
                    // frame of 600 and 200 down a frame of 400 both give 0.5.
                    onMap[k].append((label.center() - frame.topLeft()) / frame.height());
                }
            }
            // Index i means the same land in both lists. On a frame 400 pixels high the tolerance
            // of 0.1 comes to 40 pixels.
            for (int i = 0; i < onMap[0].size(); ++i)
                QVERIFY2(
                    QLineF(onMap[0][i], onMap[1][i]).length() < 0.1,
                    qPrintable(
                        QStringLiteral("%1: %2 moves with the scale factor").arg(name, load(name).regions[i].name)));
        }
    }

    void aPlaceIsFoundByTheNameTyped() {
        const MapData two = load("two");
        struct Case {
            QString typed;
            QString found;  // empty: nothing
            bool region;
        } cases[] = {
            {"Иерусалим", "Иерусалим", false},
            {"  капернаум ", "Капернаум", false},       // case and blanks do not matter
            {"Капер", "Капернаум", false},              // the start of a name
            {"Филиппова", "Кесария Филиппова", false},  // the start of a word of it
            {"галилея", "ГАЛИЛЕЯ", true},
            {"Ершалаим", "", false},
            {"   ", "", false},
        };
        for (const Case& c : cases) {
            const FoundPlace found = findPlace(two, c.typed);
            // Converts to true only when something was found. Blanks alone must find nothing,
            // although they would be the start of any name once trimmed.
            QCOMPARE(bool(found), !c.found.isEmpty());
            // The kind and the index mean nothing without a find.
            if (!found) continue;
            QCOMPARE(found.kind == FoundPlace::Kind::Region, c.region);
            // The index counts within regions or within places, depending on the kind, so the
            // right list has to be chosen before it is used.
            QCOMPARE(c.region ? two.regions[found.index].name : two.places[found.index].name, c.found);
        }
    }

    void ctrlFInAMapFindsAPlaceThereAndTheMapCentresOnIt() {
        // The reader's own find key is an application-wide shortcut; in a map it finds places.
        QWidget owner;
        QAction bibleSearch(&owner);
        bibleSearch.setShortcut(QKeySequence::Find);
        // With this context the shortcut works from any window of the program, so it competes with
        // the map window for Ctrl+F.
        bibleSearch.setShortcutContext(Qt::ApplicationShortcut);
        owner.addAction(&bibleSearch);
        // Must stay empty: an entry would mean that the key had reached the reader's search
        // instead of the map's.
        QSignalSpy bibleSearched(&bibleSearch, &QAction::triggered);
        MapWindow* window = showMap("two", &owner);
        // Keyboard focus and shortcuts depend on the active window, so no key is sent before this.
        QVERIFY(QTest::qWaitForWindowActive(window));
        MapCanvas* canvas = window->canvas();
        canvas->setFocus();
        // Found by object name, so renaming the field in the window breaks the test here.
        auto* field = window->findChild<QLineEdit*>("PlaceSearch");
        QVERIFY(field && !field->accessibleName().isEmpty());

        struct Case {
            QString typed;
            QString notice;  // what the window says: empty when it shows the place
        } cases[] = {{"Капернаум", ""}, {"ершалаим", "На карте нет места «ершалаим»."}, {"ГАЛИЛЕЯ", ""}};
        for (const Case& c : cases) {
            // The key goes to the canvas, where the focus rests after a successful search, and
            // must carry the focus to the field.
            QTest::keyClick(canvas, Qt::Key_F, Qt::ControlModifier);
            QVERIFY(field->hasFocus());
            QVERIFY(bibleSearched.isEmpty());
            // The letter travels as the event's text under an unknown key, because
            // QTest::keyClicks handles ASCII only. The press alone is sent, as that is what
            // inserts the text.
            for (const QChar letter : c.typed) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
                QApplication::sendEvent(field, &press);
            }
            QTest::keyClick(field, Qt::Key_Return);
            // The third search follows a failed one, so its empty notice shows that the old
            // message is taken away.
            QCOMPARE(window->findChild<QLabel*>("PlaceNotFound")->text(), c.notice);
            // The field is not cleared on this path: the next case finds its land only if the
            // window itself sees to it that the old word gives way to the new one.
            if (!c.notice.isEmpty()) continue;
            const FoundPlace found = findPlace(canvas->map(), c.typed);
            // The canvas marks what was found, so its index must agree with a search made directly
            // on the same map.
            QCOMPARE(canvas->marked().index, found.index);
            const QPointF at = found.kind == FoundPlace::Kind::Place ? canvas->map().places[found.index].at
                                                                     : canvas->map().regions[found.index].at;
            // In map units, and practically exact: the view is centred on the place itself, not
            // merely moved until it shows.
            QVERIFY(QLineF(canvas->centre(), at).length() < 1e-9);  // in the middle of the window
            QVERIFY(canvas->zoom() > 1);
            QVERIFY(canvas->hasFocus());  // the arrows go on from there
            // Lays out the labels for the new view; without it the check of the name below would
            // read the old ones.
            canvas->grab();
            if (found.kind == FoundPlace::Kind::Place) QVERIFY(!canvas->placeLabels()[found.index].isEmpty());
            field->clear();
        }
        // Showing the whole map also takes the mark away.
        canvas->showWholeMap();
        QVERIFY(!canvas->marked());
        window->close();
    }

    void aFramedMapWindowIsKeptInsideTheDesktopsFreeArea() {
        // 1280×800 with a panel of 24 pixels at the top (776 left), at scale 1 and at 1.5.
        const QMargins openboxFrame(1, 21, 1, 5);
        // The client rectangle leaves out the frame, which adds 21 pixels above, 5 below and 1 at
        // each side. In the second row the window ends at 72 + 736 + 5 = 813, past the area's end
        // at 800, so it goes up by 13 to 59. In the third it shrinks to 1280 - 2 = 1278 by 776 -
        // 26 = 750.
        struct Case {
            QRect available;
            QRect client;
            QRect kept;
        } cases[] = {
            {{0, 24, 1280, 776}, {140, 56, 1000, 736}, {140, 56, 1000, 736}},  // inside already
            {{0, 24, 1280, 776}, {140, 72, 1000, 736}, {140, 59, 1000, 736}},  // its bottom under the panel
            {{0, 24, 1280, 776}, {0, 0, 1400, 900}, {1, 45, 1278, 750}},       // larger than the area
            {{0, 16, 853, 517}, {8, 48, 837, 477}, {8, 48, 837, 477}},         // scale 1.5: inside
            {{0, 16, 853, 517}, {8, 60, 837, 477}, {8, 51, 837, 477}},
        };
        for (const Case& c : cases) {
            const QRect kept = keptInside(c.available, c.client, openboxFrame);
            QCOMPARE(kept, c.kept);
            // Checked apart from the expected numbers: the frame too must lie within the free
            // area, not just the client part.
            QVERIFY(c.available.contains(kept.marginsAdded(openboxFrame)));
        }
    }

    void theTooltipNamesWhatIsUnderThePointer() {
        const auto canvas = wholeMap("one", kWholeMapSizes.first());
        const MapData& map = canvas->map();
        const int jerusalem = placeNamed(map, "Иерусалим");
        const QPointF dot = canvas->worldToScreen().map(map.places[jerusalem].at);
        // On the city's dot, on every side of its centre, and on its name.
        for (const QPointF& offset : {QPointF(0, 0), QPointF(3, 0), QPointF(-3, 0), QPointF(0, 3), QPointF(0, -3)})
            QVERIFY2(canvas->tooltipOf(canvas->placeAt(dot + offset)).startsWith("Иерусалим\n"),
                     qPrintable(canvas->tooltipOf(canvas->placeAt(dot + offset))));
        // In the canvas's own pixels, like the points given to placeAt.
        const QRectF label = canvas->placeLabels()[jerusalem];
        QVERIFY(!label.isEmpty());
        // Two pixels in from the left edge and the very middle: the name answers for its city just
        // as the dot does.
        for (const QPointF& onName : {QPointF(label.left() + 2, label.center().y()), label.center()})
            QCOMPARE(canvas->placeAt(onName), jerusalem);
    }

    void aMapWindowFitsTheScreenAtItsFirstShow() {
        // 1280×800 with a panel of 24 pixels at the top, at scale 1 and at scale 1.5.
        const QMargins openboxFrame(1, 21, 1, 5);
        for (const QRect& available : {QRect(0, 24, 1280, 776), QRect(0, 16, 853, 517)}) {
            // The wished height of 760 does not fit even the larger area, which leaves 776 - 26 =
            // 750 inside the frame, so the size has to give way as well as the position.
            const QRect client = fittedWindow(available, QSize(1000, 760));
            QVERIFY2(available.contains(client.marginsAdded(openboxFrame)), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                                                           .arg(client.x())
                                                                                           .arg(client.y())
                                                                                           .arg(client.width())
                                                                                           .arg(client.height())));
            // Keeps the fit from being reached by shrinking the window until the map is of no use.
            QVERIFY(client.width() >= 600 && client.height() >= 400);
        }
        QWidget owner;
        MapWindow* window = showMap("three", &owner);
        QVERIFY(window->testAttribute(Qt::WA_Moved));  // placed by us, not wherever the window manager likes
        // geometry() leaves the frame out, so its margins are added by hand before the comparison
        // with the screen.
        QVERIFY(window->screen()->availableGeometry().contains(window->geometry().marginsAdded(openboxFrame)));
    }

    void theSourcesSpeakRussianAndWrapByThemselves() {
        const QString credits = mapCredits();
        // Words that would show that a note on the sources was left in English; a hit is reported
        // by the word itself.
        for (const char* english : {"Coastlines", "licensed", "Changed", "Place locations", "contributors"})
            QVERIFY2(!credits.contains(english), english);
        // "лицензи" is cut before its ending so that it matches the word in different cases. The
        // names of the sources keep their Latin spelling and must be present.
        for (const char* russian : {"Берега", "лицензи", "OpenBible.info", "OpenStreetMap", "GSHHG 2.3.7"})
            QVERIFY2(credits.contains(russian), russian);
        // Lines break only between paragraphs; the box wraps them to its width.
        for (const QString& paragraph : credits.split("\n\n"))
            QVERIFY2(!paragraph.contains('\n'), qPrintable(paragraph));
    }

    void eachMapHasOneWindowBroughtForwardWhenOpenedAgain() {
        // Becomes the parent of the map windows, which are destroyed with it when the test ends.
        QWidget owner;
        MapWindow* first = showMap("one", &owner);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), QString("Палестина времен Ветхого Завета"));
        QCOMPARE(first->parentWidget(), &owner);
        // Minimised on purpose: opening the map again must return this same window and bring it
        // back to view, not make a second one.
        first->showMinimized();
        QCOMPARE(showMap("one", &owner), first);
        QVERIFY(!first->isMinimized());
        // A name without a map opens nothing and gives null, so callers have to check the result.
        QVERIFY(showMap("nowhere", &owner) == nullptr);

        auto* zoomIn = first->findChild<QToolButton*>("ZoomIn");
        auto* zoomOut = first->findChild<QToolButton*>("ZoomOut");
        // A fresh window shows the whole map at zoom 1, and from there the button offers no way
        // further out.
        QVERIFY(!zoomOut->isEnabled());
        zoomIn->click();
        QVERIFY(first->canvas()->zoom() > 1);
        // The button's state must follow the zoom, so it is read again after the click.
        QVERIFY(zoomOut->isEnabled());
        // Must lead back to zoom 1 from wherever the click on the other button has left it.
        first->findChild<QToolButton*>("WholeMap")->click();
        QCOMPARE(first->canvas()->zoom(), 1.0);
    }
};

LEXARO_WIDGET_TEST_MAIN(AtlasTest)
#include "atlas_test.moc"
