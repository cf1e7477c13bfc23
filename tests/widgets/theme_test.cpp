// The themes: every mark stays legible on its paper, and the windows take a theme live, under the
// reader's own colours, with "Отмена" bringing back what was.

#include "ui/theme.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "preferences/preferences_form.h"
#include "reader/main_form.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "ui/colour_value.h"
#include "ui/preferences.h"
#include "widget_test_main.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::parts;
using lexaro::text::Scripture;
using lexaro::ui::contrastRatio;

namespace {

constexpr double kLegible = 4.5;  // WCAG AA for body text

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
    return {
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
}

// The preferences window open now (a closed one is deleted only later).
lexaro::preferences::PreferencesForm* openPreferences(const MainForm& form) {
    for (auto* preferencesForm : form.findChildren<lexaro::preferences::PreferencesForm*>())
        if (preferencesForm->isVisible()) return preferencesForm;
    qFatal("no preferences window");
}

QListWidget* themeList(const MainForm& form) {
    return openPreferences(form)->findChild<QListWidget*>(QStringLiteral("Themes"));
}

void chooseTheme(QListWidget* list, const QString& title) {
    const auto found = list->findItems(title, Qt::MatchExactly);
    if (found.size() != 1) qFatal("no theme titled %s", qPrintable(title));
    list->setCurrentItem(found.front());
}

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    void cleanup() { lexaro::ui::applyTheme(lexaro::ui::kClassicTheme); }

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
        QCOMPARE(std::round(lexaro::ui::contrastRatio(first, second) * 100) / 100, ratio);
    }

    void everyThemeOfItsOwnKeepsTheMarksLegible_data() {
        QTest::addColumn<double>("ratio");
        for (const auto& theme : lexaro::ui::themes()) {
            if (!theme.ownPalette) continue;
            for (const Pair& pair : legibilityPairs(theme, lexaro::ui::paletteOf(theme)))
                QTest::addRow("%s: %s", qPrintable(theme.title), pair.name)
                    << contrastRatio(pair.foreground, pair.background);
        }
    }
    void everyThemeOfItsOwnKeepsTheMarksLegible() {
        QFETCH(double, ratio);
        QVERIFY2(ratio >= kLegible, qPrintable(QString::number(ratio, 'f', 2)));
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
        QPalette desktop;
        desktop.setColor(QPalette::Window, desktopWindow);
        QCOMPARE(lexaro::ui::systemThemeFor(desktop).key, shown);
    }

    void switchingThemesRecoloursTheViewUnderTheReadersOwnBackground() {
        MainForm form(Scripture::bible());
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
        const QColor own(0x20, 0x40, 0x60);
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

    void thePreferencesShowAThemeLiveAndCancelBringsBackWhatWas() {
        MainForm form(Scripture::bible());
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
