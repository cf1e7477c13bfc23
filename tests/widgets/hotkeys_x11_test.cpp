// The global hot keys through a real X server: keys sent with xdotool reach the program by
// its grabs on the root window. Runs under Xvfb (run_under_xvfb.sh).

#include <QClipboard>
#include <QProcess>
#include <QtTest>

#include "goto/goto_form.h"
#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "search/find_form.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/cp1251.h"
#include "text/scripture.h"
#include "ui/preferences.h"
#include "widget_test_main.h"

using lexaro::reader::ReaderWindows;
using lexaro::reader::test::parts;
using lexaro::text::Scripture;

namespace {

// QProcess::execute blocks until xdotool exits, but the program handles the key later in its event
// loop, so callers poll for the effect. A failed QCOMPARE returns from this helper alone: the test
// is marked failed, yet the caller runs on.
void sendKey(const char* keys) { QCOMPARE(QProcess::execute("xdotool", {"key", "--clearmodifiers", keys}), 0); }

}  // namespace

class HotKeysX11Test : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    // QtTest runs initTestCase first and skips the test functions when it fails, so no key is sent
    // under another platform plugin, where there would be no X grabs to exercise.
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }

    void ctrlGOpensTheGoToDialogAndCtrlFTheFindDialog() {
        ReaderWindows windows;
        windows.mainForm().show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.mainForm()));
        QVERIFY(!windows.gotoForm().isVisible());
        sendKey("ctrl+g");
        QTRY_VERIFY_WITH_TIMEOUT(windows.gotoForm().isVisible(), 5000);
        sendKey("ctrl+f");
        QTRY_VERIFY_WITH_TIMEOUT(windows.findForm().isVisible(), 5000);
    }

    void ctrlAltCCopiesTheVerseAtTheCaret() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The index found in the CP1251 bytes serves directly as an Offset. The phrase stands in
        // the middle of Genesis 1:1, so the copy must widen from the caret to the whole verse.
        const auto god =
            static_cast<lexaro::text::Offset>(Scripture::bible().text().find(lexaro::cp1251::fromUtf8("Бог небо")));
        parts(form).navigator()->ScrollToOffset(god, god);
        parts(form).navigator()->ShowPosition();
        // A known text put there first proves that the verse came from this key press and not from
        // an earlier copy.
        QGuiApplication::clipboard()->setText("before");
        sendKey("ctrl+alt+c");
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(),
                                  QString("[Быт.1:1] В начале сотворил Бог небо и землю."), 5000);
    }

    void thePreferenceLeavesTheKeysToOtherProgramsAndTakesThemBack() {
        // Must be stored before the windows are built: the first check reads the switcher's state
        // with no registerHotKeys call in between.
        lexaro::ui::preferences().setValue(QStringLiteral("keys/systemWide"), false);
        ReaderWindows windows;
        auto* switcher = parts(windows.mainForm()).switcher();
        QVERIFY(!switcher->hotKeysSystemWide());  // not grabbed: Ctrl+F is the other programs' again
        lexaro::ui::preferences().setValue(QStringLiteral("keys/systemWide"), true);
        switcher->registerHotKeys();  // as the preferences window does when confirmed
        QVERIFY(switcher->hotKeysSystemWide());
        windows.mainForm().show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.mainForm()));
        sendKey("ctrl+g");
        QTRY_VERIFY_WITH_TIMEOUT(windows.gotoForm().isVisible(), 5000);
    }

    void ctrlOHidesAndShowsTheWindow() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        sendKey("ctrl+o");
        // Hidden or minimised both count as gone. Qt still reports a minimised window as visible,
        // so the return needs both conditions.
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible() || form.isMinimized(), 5000);
        sendKey("ctrl+o");
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible() && !form.isMinimized(), 5000);
    }
};

LEXARO_WIDGET_TEST_MAIN(HotKeysX11Test)
#include "hotkeys_x11_test.moc"
