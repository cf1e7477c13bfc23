// The themes: every mark stays legible on its paper, and the windows take a theme live, under the
// reader's own colours, with "Отмена" bringing back what was.

#include "ui/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "commentary/tolkov_form.h"
#include "forms/icons.h"
#include "goto/goto_form.h"
#include "preferences/preferences_form.h"
#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "readings/readings_form.h"
#include "search/confirm_form.h"
#include "search/find_form.h"
#include "search/gb_edit.h"
#include "search/list_form.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "ui/colour_value.h"
#include "ui/message_box.h"
#include "ui/preferences.h"
#include "widget_test_main.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::parts;
using lexaro::text::Scripture;
using lexaro::ui::contrastRatio;

namespace {

// These tests measure colour contrast and watch open windows while the theme changes. One list of
// foreground and background pairs serves both the themes with their own palette, where each pair
// must reach this ratio, and the classic theme, where the figures are mostly just logged. The
// window tests apply a theme and read the palettes of the controls, with and without a background
// chosen by the reader. The theme belongs to the whole application, so the classic one is put back
// after each test.
constexpr double kLegible = 4.5;  // WCAG AA for body text

// The name goes into the test row or the log line, so that a poor ratio can be traced to its place
// on the screen.
struct Pair {
    const char* name;
    QColor foreground;
    QColor background;
};

// What the reader must be able to read in a theme with this palette.
std::vector<Pair> legibilityPairs(const lexaro::ui::Theme& theme, const QPalette& palette) {
    // The text view shows the window text colour on the 3-D light colour (Settings.dat's defaults).
    const QColor paper = palette.color(QPalette::Midlight);
    const QColor text = palette.color(QPalette::WindowText);
    std::vector<Pair> pairs{
        {"text on paper", text, paper},
        {"list text on base", palette.color(QPalette::Text), palette.color(QPalette::Base)},
        {"found word on paper", theme.mark, paper},
        {"selection", palette.color(QPalette::Active, QPalette::HighlightedText),
         palette.color(QPalette::Active, QPalette::Highlight)},
        {"current book, tree without focus", palette.color(QPalette::Inactive, QPalette::HighlightedText),
         palette.color(QPalette::Inactive, QPalette::Highlight)},
        {"text on landing shade", text, theme.landing},
        {"word-search mark", theme.foundMarkText, theme.foundMarkBackground},
        {"go-to lists", palette.color(QPalette::ToolTipText), palette.color(QPalette::ToolTipBase)},
        {"accent button text", theme.accentText, palette.color(QPalette::Button)},
    };
    static const char* const highlightNames[] = {"text on yellow highlight", "text on green highlight",
                                                 "text on blue highlight",   "text on pink highlight",
                                                 "text on orange highlight", "text on violet highlight"};
    for (std::size_t colour = 0; colour < theme.highlights.size(); ++colour)
        pairs.push_back({highlightNames[colour], text, theme.highlights[colour]});
    return pairs;
}

// The preferences window open now (a closed one is deleted only later), if any.
lexaro::preferences::PreferencesForm* shownPreferences(const MainForm& form) {
    for (auto* preferencesForm : form.findChildren<lexaro::preferences::PreferencesForm*>())
        if (preferencesForm->isVisible()) return preferencesForm;
    return nullptr;
}

lexaro::preferences::PreferencesForm* openPreferences(const MainForm& form) {
    if (auto* shown = shownPreferences(form)) return shown;
    qFatal("no preferences window");
}

QListWidget* themeList(const MainForm& form) {
    return openPreferences(form)->findChild<QListWidget*>(QStringLiteral("Themes"));
}

void chooseTheme(QListWidget* list, const QString& title) {
    // The whole title must match, and exactly once, otherwise the run stops before a wrong theme
    // is chosen.
    const auto found = list->findItems(title, Qt::MatchExactly);
    if (found.size() != 1) qFatal("no theme titled %s", qPrintable(title));
    // Making the item current is all the test does: the theme must be applied by that alone,
    // without a click or a confirmation.
    list->setCurrentItem(found.front());
}

// The reader's way to a theme: "Параметры…" by its key, the page "Оформление", a click on the
// theme's title, "ОК".
void switchTheme(MainForm& form, const QString& title) {
    // Under a window manager the focus may still pass to a dialog that stays on top: the key
    // counts once the main window is the active one.
    for (int attempt = 0; attempt < 5 && !shownPreferences(form); ++attempt) {
        form.activateWindow();
        if (!QTest::qWaitFor([&form] { return QApplication::activeWindow() == &form; })) continue;
        QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, Qt::Key_Comma, Qt::ControlModifier);
        if (QTest::qWaitFor([&form] { return shownPreferences(form) != nullptr; }, 1000)) break;
    }
    auto* dialog = openPreferences(form);
    QTabBar* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("Pages"))->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab)
        if (tabs->tabText(tab) == QStringLiteral("Оформление"))
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QListWidget* list = themeList(form);
    const auto found = list->findItems(title, Qt::MatchExactly);
    if (found.size() != 1) qFatal("no theme titled %s", qPrintable(title));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("Buttons"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// The text of the view, the tree and the parallel list against their backgrounds.
QString illegibleReadingControls(const MainForm& form) {
    QStringList illegible;
    const std::pair<const char*, QWidget*> controls[] = {
        {"text view", parts(form).r()}, {"tree", parts(form).T()}, {"parallel list", parts(form).Prl()}};
    for (const auto& [name, control] : controls) {
        const QPalette& colours = control->palette();
        const double ratio = contrastRatio(colours.color(QPalette::Text), colours.color(QPalette::Base));
        if (ratio < kLegible) illegible << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(ratio, 0, 'f', 2);
    }
    return illegible.join(QStringLiteral(", "));
}

// The reader's windows, each with its widgets in the order they were made.
std::vector<QWidget*> windowsOf(const lexaro::reader::ReaderWindows& windows) {
    return {&windows.mainForm(),    &windows.gotoForm(),   &windows.findForm(),    &windows.listForm(),
            &windows.confirmForm(), &windows.tolkovForm(), &windows.readingsForm()};
}

// The window's own widgets, not those of the windows it owns.
QList<QWidget*> widgetsOf(QWidget* window) {
    QList<QWidget*> own{window};
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->window() == window) own << child;
    return own;
}

QString path(const QWidget* widget) {
    QStringList names;
    for (const QWidget* at = widget; at; at = at->isWindow() ? nullptr : at->parentWidget())
        names.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                 : at->objectName());
    return names.join(u'/');
}

// Where the live windows show other colours than the same windows made in the theme now shown.
QString staleColours(const lexaro::reader::ReaderWindows& live, const lexaro::reader::ReaderWindows& fresh) {
    QStringList stale;
    const auto liveWindows = windowsOf(live);
    const auto freshWindows = windowsOf(fresh);
    for (std::size_t window = 0; window < liveWindows.size(); ++window) {
        const QList<QWidget*> liveWidgets = widgetsOf(liveWindows[window]);
        const QList<QWidget*> freshWidgets = widgetsOf(freshWindows[window]);
        for (qsizetype i = 0; i < std::min(liveWidgets.size(), freshWidgets.size()); ++i) {
            if (path(liveWidgets[i]) != path(freshWidgets[i])) break;  // made on demand from here on
            for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                    QPalette::Button, QPalette::ButtonText}) {
                const QColor shown = liveWidgets[i]->palette().color(QPalette::Active, role);
                const QColor wanted = freshWidgets[i]->palette().color(QPalette::Active, role);
                if (shown != wanted)
                    stale << QStringLiteral("%1 role %2: %3 for %4")
                                 .arg(path(liveWidgets[i]))
                                 .arg(role)
                                 .arg(shown.name(), wanted.name());
            }
        }
    }
    return stale.join(u'\n');
}

// The labels and lists of the shown windows whose text does not stand out from its background.
QString unreadableTexts(const lexaro::reader::ReaderWindows& windows) {
    QStringList unreadable;
    for (QWidget* window : windowsOf(windows)) {
        if (!window->isVisible()) continue;
        for (QWidget* widget : widgetsOf(window)) {
            QColor text;
            QColor background;
            if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().trimmed().isEmpty()) {
                const QWidget* under = label;  // the nearest widget that paints its background
                while (!under->isWindow() && !under->autoFillBackground()) under = under->parentWidget();
                text = label->palette().color(QPalette::WindowText);
                background = under->palette().color(QPalette::Window);
            } else if (auto* list = qobject_cast<QAbstractItemView*>(widget)) {
                text = list->palette().color(QPalette::Text);
                background = list->palette().color(QPalette::Base);
            } else {
                continue;
            }
            if (const double ratio = contrastRatio(text, background); ratio < kLegible)
                unreadable << QStringLiteral("%1: %2 on %3, %4")
                                  .arg(path(widget), text.name(), background.name())
                                  .arg(ratio, 0, 'f', 2);
        }
    }
    return unreadable.join(u'\n');
}

// The tool bar's pictures whose outline does not show on the bar.
QString illegibleIcons(const MainForm& form) {
    QStringList illegible;
    const QColor bar = lexaro::ui::currentTheme().frame;
    for (QAction* action : parts(form).ToolBar1()->actions()) {
        if (action->icon().isNull()) continue;
        const QImage picture = action->icon().pixmap(QSize(32, 32), 1.0).toImage();
        if (const double shown = lexaro::forms::outlineVisibility(picture, bar); shown < lexaro::forms::kLegibleOutline)
            illegible << QStringLiteral("%1 %2").arg(action->objectName()).arg(shown, 0, 'f', 2);
    }
    const QIcon settings = parts(form).ToolBar1()->ToolButton13->icon();
    if (lexaro::forms::outlineVisibility(settings.pixmap(QSize(32, 32), 1.0).toImage(), bar) <
        lexaro::forms::kLegibleOutline)
        illegible << QStringLiteral("ToolButton13");
    return illegible.join(u',');
}

QImage disc(const QColor& colour) {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRect(4, 4, 24, 24));
    return image;
}

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    void init() {  // each test with no Settings.dat and preferences of its own
        QFile::remove(lexaro::storage::kSettingsFileName);
        const QString file = QDir(workDir.path()).filePath(QStringLiteral("preferences.ini"));
        QFile::remove(file);
        lexaro::ui::usePreferencesFile(file);
        // A second set of windows in the folder says its files will not be saved: nobody answers here.
        lexaro::ui::setMessageSink([](const QString&) {});
    }
    void cleanup() {
        lexaro::ui::setMessageSink({});
        lexaro::ui::applyTheme(lexaro::ui::kClassicTheme);
    }

    // The ratio runs from 1 for equal colours to 21 for black and white, and swapping the two must
    // not change it. The grey at 4.54 lies just above the limit of 4.5, and red at 4.00 lies below
    // it.
    void theContrastRatioOfKnownPairs_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("alike") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
        QTest::newRow("the AA grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }
    void theContrastRatioOfKnownPairs() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // Rounded to two places to match the table: red on white comes to about 3.998 and counts
        // as 4.00.
        QCOMPARE(std::round(lexaro::ui::contrastRatio(first, second) * 100) / 100, ratio);
    }

    // Makes one row for each theme and pair, so a failure names both and the remaining pairs are
    // still checked.
    void everyThemeOfItsOwnKeepsTheMarksLegible_data() {
        QTest::addColumn<double>("ratio");
        for (const auto& theme : lexaro::ui::themes()) {
            // A theme without its own palette depends on the desktop, so its ratios are not fixed
            // by the program.
            if (!theme.ownPalette) continue;
            for (const Pair& pair : legibilityPairs(theme, lexaro::ui::paletteOf(theme)))
                QTest::addRow("%s: %s", qPrintable(theme.title), pair.name)
                    << contrastRatio(pair.foreground, pair.background);
        }
    }
    void everyThemeOfItsOwnKeepsTheMarksLegible() {
        QFETCH(double, ratio);
        // The measured ratio is put into the message, since the bare condition would not tell how
        // far off it is.
        QVERIFY2(ratio >= kLegible, qPrintable(QString::number(ratio, 'f', 2)));
    }

    // A highlight that reads like the paper would not be seen: each stands apart from the paper.
    void everyThemesHighlightsStandOutFromThePaper_data() {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("paper");
        for (const auto& theme : lexaro::ui::themes()) {
            if (!theme.ownPalette) continue;
            for (std::size_t colour = 0; colour < theme.highlights.size(); ++colour)
                QTest::addRow("%s: %d", qPrintable(theme.title), int(colour))
                    << theme.highlights[colour] << lexaro::ui::paletteOf(theme).color(QPalette::Midlight);
        }
    }
    void everyThemesHighlightsStandOutFromThePaper() {
        QFETCH(QColor, highlight);
        QFETCH(QColor, paper);
        QVERIFY(highlight != paper);
        QVERIFY2(contrastRatio(highlight, paper) >= 1.1, qPrintable(highlight.name()));
    }

    // The classic theme is the program's first look on the desktop's palette, kept as it was: what
    // it draws must read, except the two colours it keeps from that look, which must still stand
    // out from the paper (WCAG's 3:1 for large text would be too much for the found word's red).
    void theClassicThemeKeepsItsTextLegible_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("needed");
        const auto& classic = lexaro::ui::themeOf(lexaro::ui::kClassicTheme);
        QVERIFY(!classic.ownPalette);
        const QList<QByteArray> keptFromTheFirstLook{"found word on paper", "selection",
                                                     "current book, tree without focus"};
        for (const Pair& pair : legibilityPairs(classic, QApplication::palette()))
            QTest::newRow(pair.name) << contrastRatio(pair.foreground, pair.background)
                                     << (keptFromTheFirstLook.contains(pair.name) ? 2.0 : kLegible);
    }
    void theClassicThemeKeepsItsTextLegible() {
        QFETCH(double, ratio);
        QFETCH(double, needed);
        QVERIFY2(ratio >= needed, qPrintable(QString::number(ratio, 'f', 2)));
    }

    void theSystemEntryStandsForTheLightOrTheDarkTheme_data() {
        QTest::addColumn<QColor>("desktopWindow");
        QTest::addColumn<QString>("shown");
        QTest::newRow("light desktop") << QColor(0xef, 0xef, 0xef) << QStringLiteral("light");
        QTest::newRow("dark desktop") << QColor(0x30, 0x30, 0x30) << QStringLiteral("dark");
    }
    void theSystemEntryStandsForTheLightOrTheDarkTheme() {
        QFETCH(QColor, desktopWindow);
        QFETCH(QString, shown);
        // A palette made here, not the one of the running desktop, so the answer is the same on
        // each machine. Only its window colour is set: 0xef must give the light theme and 0x30 the
        // dark one.
        QPalette desktop;
        desktop.setColor(QPalette::Window, desktopWindow);
        QCOMPARE(lexaro::ui::systemThemeFor(desktop).key, shown);
    }

    void switchingThemesRecoloursTheViewUnderTheReadersOwnBackground() {
        MainForm form(lexaro::testing::bibleData());
        auto* view = parts(form).r();
        const QColor classicPaper = view->palette().color(QPalette::Base);
        view->setMark(100, 110);
        const auto& dark = lexaro::ui::themeOf(QStringLiteral("dark"));

        lexaro::ui::applyTheme(dark.key);
        QCOMPARE(view->palette().color(QPalette::Base), dark.paper);
        QCOMPARE(view->palette().color(QPalette::Text), dark.windowText);
        QCOMPARE(parts(form).T()->palette().color(QPalette::Base), dark.paper);
        QCOMPARE(form.palette().color(QPalette::Window), dark.frame);
        QCOMPARE(view->extraSelections().back().format.foreground().color(), dark.mark);

        // The reader's own background stays; the default text colour follows the theme.
        const QColor own(0xe0, 0xf0, 0xff);
        auto* colours = form.findChild<lexaro::reader::ReaderColours*>(QStringLiteral("ReaderColours"));
        colours->applyBackground(lexaro::ui::valueOf(own));
        colours->applyTextColourToView(lexaro::storage::kWindowTextColour);
        const auto& sepia = lexaro::ui::themeOf(QStringLiteral("sepia"));
        lexaro::ui::applyTheme(sepia.key);
        QCOMPARE(view->palette().color(QPalette::Base), own);
        QCOMPARE(parts(form).T()->palette().color(QPalette::Base), own);
        QCOMPARE(view->palette().color(QPalette::Text), sepia.windowText);

        colours->applyBackground(lexaro::storage::k3DLightColour);
        lexaro::ui::applyTheme(lexaro::ui::kClassicTheme);
        QCOMPARE(view->palette().color(QPalette::Base), classicPaper);
        QCOMPARE(view->extraSelections().back().format.foreground().color(), QColor(255, 0, 0));
    }

    // The first close writes the record's zero text colour; it stands for no choice, so the text
    // follows every theme, at the next start and after a switch.
    void aTextColourNeverChosenFollowsEveryTheme_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        for (const auto& theme : lexaro::ui::themes())
            QTest::addRow("%s", qPrintable(theme.title)) << theme.key << theme.title;
    }
    void aTextColourNeverChosenFollowsEveryTheme() {
        QFETCH(QString, key);
        QFETCH(QString, title);
        {
            MainForm first(lexaro::testing::bibleData());
            first.show();
            first.close();
        }
        QVERIFY(QFile::exists(lexaro::storage::kSettingsFileName));
        {
            MainForm form(lexaro::testing::bibleData());
            form.show();
            parts(form).ParalBut()->trigger();
            switchTheme(form, title);
            QCOMPARE(lexaro::ui::chosenThemeKey(), key);
            QVERIFY2(illegibleReadingControls(form).isEmpty(), qPrintable(illegibleReadingControls(form)));
            form.close();
        }
        MainForm restarted(lexaro::testing::bibleData());  // in the theme just chosen
        restarted.show();
        QVERIFY2(illegibleReadingControls(restarted).isEmpty(), qPrintable(illegibleReadingControls(restarted)));
    }

    // A colour the reader chose stays over every theme, black too.
    void aChosenBlackTextStaysOverTheDarkTheme() {
        {
            MainForm first(lexaro::testing::bibleData());
            first.show();
            auto* colours = parts(first).colours();
            colours->pickColour = [](const QColor&) { return std::optional<QColor>(Qt::white); };
            colours->N3Click();
            colours->pickColour = [](const QColor&) { return std::optional<QColor>(Qt::black); };
            colours->N10Click();
            first.close();
        }
        lexaro::ui::applyTheme(QStringLiteral("dark"));
        MainForm form(lexaro::testing::bibleData());
        form.show();
        QCOMPARE(parts(form).r()->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(parts(form).r()->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(parts(form).T()->palette().color(QPalette::Text), QColor(Qt::black));
    }

    // A text colour never chosen follows a theme of its own, but never so that it cannot be read on
    // a background the reader did choose: the dark theme's light text would vanish on white paper.
    // (The classic look keeps the desktop's text colour on any paper, as it always did.)
    void aTextColourNeverChosenStaysReadableOnAChosenBackground_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QColor>("background");
        QTest::newRow("white paper, Тёмная") << QStringLiteral("dark") << QColor(Qt::white);
        QTest::newRow("black paper, Светлая") << QStringLiteral("light") << QColor(Qt::black);
        QTest::newRow("pale yellow paper, Сепия") << QStringLiteral("sepia") << QColor(0xff, 0xf8, 0xdc);
    }
    void aTextColourNeverChosenStaysReadableOnAChosenBackground() {
        QFETCH(QString, theme);
        QFETCH(QColor, background);
        lexaro::ui::applyTheme(theme);
        MainForm form(lexaro::testing::bibleData());
        form.show();
        auto* colours = parts(form).colours();
        colours->pickColour = [background](const QColor&) { return std::optional<QColor>(background); };
        colours->N3Click();
        for (QWidget* shown : std::initializer_list<QWidget*>{parts(form).r(), parts(form).T()}) {
            const QPalette palette = shown->palette();
            QCOMPARE(palette.color(QPalette::Base), background);
            const double ratio = contrastRatio(palette.color(QPalette::Text), background);
            QVERIFY2(ratio >= kLegible, qPrintable(shown->objectName() + u' ' + QString::number(ratio, 'f', 2)));
        }
    }

    // A switch through the preferences reaches every window, the open ones and the hidden ones,
    // as if it had been made in that theme, and their texts stay readable.
    void everyWindowFollowsALiveSwitch() {
        lexaro::ui::applyTheme(QStringLiteral("light"));
        lexaro::reader::ReaderWindows live;
        auto& form = live.mainForm();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        live.gotoForm().showDialog();
        live.findForm().showDialog();
        live.findForm().E()->setText(QStringLiteral("Вифлеем"));
        QTest::mouseClick(live.findForm().B1(), Qt::LeftButton);
        QTRY_VERIFY(live.listForm().isVisible());
        for (const QString& title : {QStringLiteral("Тёмная"), QStringLiteral("Сепия"), QStringLiteral("Светлая"),
                                     QStringLiteral("Тёмная"), QStringLiteral("Классическая")}) {
            switchTheme(form, title);
            QCOMPARE(lexaro::ui::currentTheme().title, title);
            const lexaro::reader::ReaderWindows fresh;
            QTRY_VERIFY2(staleColours(live, fresh).isEmpty(), qPrintable(title + u'\n' + staleColours(live, fresh)));
            QVERIFY2(unreadableTexts(live).isEmpty(), qPrintable(title + u'\n' + unreadableTexts(live)));
        }
    }

    // The measure of a picture's outline: a disc that stands out, one that merges, one between.
    void theOutlineOfAPictureIsMeasured_data() {
        QTest::addColumn<QColor>("picture");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("legible");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << true;
        QTest::newRow("white on the dark bar") << QColor(Qt::white) << QColor(0x2d2d2d) << true;
        QTest::newRow("dark blue on the dark bar") << QColor(0x1f5fa8) << QColor(0x2d2d2d) << false;
        QTest::newRow("grey on grey") << QColor(0x808080) << QColor(0x909090) << false;
    }
    void theOutlineOfAPictureIsMeasured() {
        QFETCH(QColor, picture);
        QFETCH(QColor, background);
        QFETCH(bool, legible);
        QCOMPARE(lexaro::forms::outlineVisibility(disc(picture), background) >= lexaro::forms::kLegibleOutline,
                 legible);
    }

    // The tool bar's pictures show on the bar in every theme, after a switch as at a start.
    void theToolBarsPicturesShowInEveryTheme_data() {
        QTest::addColumn<QString>("title");
        for (const auto& theme : lexaro::ui::themes()) QTest::addRow("%s", qPrintable(theme.title)) << theme.title;
    }
    void theToolBarsPicturesShowInEveryTheme() {
        QFETCH(QString, title);
        MainForm form(lexaro::testing::bibleData());
        form.show();
        switchTheme(form, title);
        QVERIFY2(illegibleIcons(form).isEmpty(), qPrintable(illegibleIcons(form)));
        const MainForm started(lexaro::testing::bibleData());
        QVERIFY2(illegibleIcons(started).isEmpty(), qPrintable(illegibleIcons(started)));
    }

    void thePreferencesShowAThemeLiveAndCancelBringsBackWhatWas() {
        MainForm form(lexaro::testing::bibleData());
        form.show();
        auto* view = parts(form).r();
        const QColor classicPaper = view->palette().color(QPalette::Base);
        const auto& dark = lexaro::ui::themeOf(QStringLiteral("dark"));

        parts(form).action("Parametry")->trigger();
        chooseTheme(themeList(form), QStringLiteral("Тёмная"));
        QCOMPARE(view->palette().color(QPalette::Base), dark.paper);
        auto* buttons = openPreferences(form)->findChild<QDialogButtonBox*>(QStringLiteral("Buttons"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
        buttons->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(view->palette().color(QPalette::Base), classicPaper);
        QCOMPARE(lexaro::ui::chosenThemeKey(), lexaro::ui::kClassicTheme);
        QVERIFY(!lexaro::ui::preferences().value(lexaro::ui::kThemeKey).isValid());

        parts(form).action("Parametry")->trigger();
        chooseTheme(themeList(form), QStringLiteral("Сепия"));
        openPreferences(form)->accept();
        QCOMPARE(lexaro::ui::preferences().value(lexaro::ui::kThemeKey).toString(), QStringLiteral("sepia"));
        QCOMPARE(view->palette().color(QPalette::Base), lexaro::ui::themeOf(QStringLiteral("sepia")).paper);
        lexaro::ui::applyStoredTheme();  // as the next start does
        QCOMPARE(lexaro::ui::chosenThemeKey(), QStringLiteral("sepia"));
    }
};

LEXARO_WIDGET_TEST_MAIN(ThemeTest)
#include "theme_test.moc"
