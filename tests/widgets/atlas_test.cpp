// The atlas's maps: their data, their drawing and how the reader handles them. Set
// LEXARO_ATLAS_SHOTS to a folder to save a picture of each map there.

#include <QToolButton>
#include <QtTest>

#include "modules/atlas/embedded_maps.h"
#include "modules/atlas/label_layout.h"
#include "modules/atlas/map_canvas.h"
#include "modules/atlas/map_data.h"
#include "modules/atlas/map_furniture.h"
#include "modules/atlas/map_window.h"

using namespace lexaro::atlas;

namespace {

MapData load(const char* name) {
    QString error;
    auto map = parseMap(embeddedMap(name), &error);
    if (!map) qFatal("map %s: %s", name, qPrintable(error));
    return *map;
}

int placeNamed(const MapData& map, const QString& name) {
    for (int i = 0; i < map.places.size(); ++i)
        if (map.places[i].name == name) return i;
    return -1;
}

}  // namespace

class AtlasTest : public QObject {
    Q_OBJECT
private slots:
    void theEmbeddedMapsHoldTheirFeatures() {
        struct Expected {
            const char* name;
            const char* title;
            int places, regions;
        };
        for (const Expected& each : {Expected{"three", "Древний Восток времен Ветхого Завета", 43, 17},
                                     Expected{"one", "Палестина времен Ветхого Завета", 78, 18},
                                     Expected{"two", "Палестина времен Нового Завета", 44, 12}}) {
            const MapData map = load(each.name);
            QCOMPARE(map.title, QString(each.title));
            QCOMPARE(map.places.size(), each.places);
            QCOMPARE(map.regions.size(), each.regions);
            QVERIFY(!map.shore.isEmpty() && !map.lakes.isEmpty() && !map.rivers.isEmpty());
        }
        QVERIFY(embeddedMap("four").isEmpty());
    }

    void faultyMapFilesAreRefusedWithTheirReason() {
        const QByteArray head = R"({"name":"x","title":"X","bbox":[34,29,37,34],)";
        struct Case {
            QByteArray json;
            const char* reason;
        };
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
            QVERIFY2(error.contains(each.reason), qPrintable(error));
        }
    }

    void frameEdgesAreFilledButNotStroked() {
        // A square of land on the west half of the box: three of its edges lie on the frame.
        const QByteArray json =
            R"({"name":"x","title":"X","bbox":[34,30,36,32],"coast":[[[34,30],[35,30],[35,32],[34,32],[34,30]]]})";
        const auto map = parseMap(json, nullptr);
        QVERIFY(map);
        QCOMPARE(map->shore.elementCount(), 2);  // the one shore edge: 35,30 → 35,32
        QCOMPARE(map->land.elementCount(), 5);
    }

    void labelsTakeTheFirstFreeSpotAndNeverOverlap() {
        LabelLayout layout(QRectF(0, 0, 100, 100));
        layout.block(QRectF(0, 0, 50, 10));
        QCOMPARE(layout.place({QRectF(10, 5, 20, 10), QRectF(10, 20, 20, 10)}), QRectF(10, 20, 20, 10));
        QCOMPARE(layout.place({QRectF(15, 25, 20, 10), QRectF(90, 90, 20, 10)}), QRectF());  // taken; outside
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
        const QPointF at = canvas.worldToScreen().map(canvas.map().places[jerusalem].at);
        QCOMPARE(canvas.placeAt(at), jerusalem);
        QCOMPARE(canvas.placeAt(QPointF(5, 5)), -1);  // open sea by the title
        QVERIFY(canvas.tooltipOf(jerusalem).startsWith("Иерусалим\n"));
        QVERIFY(canvas.tooltipOf(jerusalem).contains(canvas.map().places[jerusalem].refs));

        // Zooming keeps the point under the cursor in place.
        canvas.zoomBy(3, at);
        QCOMPARE(canvas.zoom(), 3.0);
        const QPointF after = canvas.worldToScreen().map(canvas.map().places[jerusalem].at);
        QVERIFY(QLineF(at, after).length() < 0.01);
        // Panning moves the map with the hand and cannot carry it out of sight.
        canvas.panBy(QPointF(40, 0));
        QVERIFY(QLineF(after + QPointF(40, 0), canvas.worldToScreen().map(canvas.map().places[jerusalem].at)).length() <
                0.01);
        canvas.panBy(QPointF(1e6, 1e6));
        QVERIFY(canvas.map().box.contains(canvas.centre()));
        canvas.zoomBy(1e6, at);
        QCOMPARE(canvas.zoom(), MapCanvas::kLargestZoom);
        canvas.showWholeMap();
        QCOMPARE(canvas.zoom(), 1.0);
        QCOMPARE(canvas.centre(), canvas.map().box.center());
    }

    void labelsDoNotPileOnEachOtherAtAnyZoom() {
        for (const char* name : {"three", "one", "two"}) {
            MapCanvas canvas(load(name));
            canvas.resize(1000, 760);
            for (double zoom : {1.0, 2.0, 6.0}) {
                canvas.showWholeMap();
                canvas.zoomBy(zoom, QPointF(500, 380));
                canvas.grab();
                const auto& labels = canvas.placeLabels();
                int shown = 0;
                for (int i = 0; i < labels.size(); ++i) {
                    if (labels[i].isEmpty()) continue;
                    ++shown;
                    for (int k = i + 1; k < labels.size(); ++k)
                        QVERIFY2(labels[k].isEmpty() || !labels[i].intersects(labels[k]),
                                 qPrintable(canvas.map().places[i].name + " / " + canvas.map().places[k].name));
                }
                QVERIFY2(shown * 2 >= labels.size() || zoom > 1, name);  // most names fit on the whole map
            }
        }
    }

    void eachMapHasOneWindowBroughtForwardWhenOpenedAgain() {
        QWidget owner;
        MapWindow* first = showMap("one", &owner);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), QString("Палестина времен Ветхого Завета"));
        QCOMPARE(first->parentWidget(), &owner);
        first->showMinimized();
        QCOMPARE(showMap("one", &owner), first);
        QVERIFY(!first->isMinimized());
        QVERIFY(showMap("nowhere", &owner) == nullptr);

        auto* zoomIn = first->findChild<QToolButton*>("ZoomIn");
        auto* zoomOut = first->findChild<QToolButton*>("ZoomOut");
        QVERIFY(!zoomOut->isEnabled());
        zoomIn->click();
        QVERIFY(first->canvas()->zoom() > 1);
        QVERIFY(zoomOut->isEnabled());
        first->findChild<QToolButton*>("WholeMap")->click();
        QCOMPARE(first->canvas()->zoom(), 1.0);
    }

    void savesPicturesWhenAsked() {
        const QString folder = qEnvironmentVariable("LEXARO_ATLAS_SHOTS");
        if (folder.isEmpty()) QSKIP("LEXARO_ATLAS_SHOTS not set");
        QWidget owner;
        for (const char* name : {"three", "one", "two"}) {
            MapWindow* window = showMap(name, &owner);
            window->resize(1000, 760);
            QTest::qWait(200);
            QVERIFY(window->grab().save(folder + "/" + name + ".png"));
            window->canvas()->zoomBy(4, window->canvas()->rect().center());
            QVERIFY(window->grab().save(folder + "/" + name + "-zoomed.png"));
        }
    }
};

QTEST_MAIN(AtlasTest)
#include "atlas_test.moc"
