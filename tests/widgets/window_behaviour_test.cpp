// The text view's menu and clipboard, colours, hiding with the secondary windows, closing and
// help, on the offscreen platform.

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "tests/widgets/temporary_current_dir.h"
#include "goto/goto_form.h"
#include "reader/bookmark_strip.h"
#include "reader/contents_tree.h"
#include "reader/main_form.h"
#include "ui/message_box.h"
#include "reader/reader_windows.h"
#include "reader/text_view.h"
#include "search/find_form.h"
#include "search/gb_edit.h"
#include "search/list_form.h"
#include "storage/settings_file.h"
#include "text/cp1251.h"
#include "text/scripture.h"

using lexaro::reader::MainForm;
using lexaro::reader::ReaderWindows;
using lexaro::text::Offset;
using lexaro::text::Scripture;

namespace {

Offset offsetOf(const char* utf8) {
    return static_cast<Offset>(Scripture::bible().text().find(lexaro::cp1251::fromUtf8(utf8)));
}

// The caret placed as a click places it, then the menu prepared as it opens.
void prepareAt(MainForm& form, Offset offset) {
    form.ScrollToOffset(offset, offset);
    form.ShowPosition();
    form.PopupMenu1Popup();
}

QString caption(const MainForm& form, const char* item) { return form.menuItem(item)->text(); }
bool enabled(const MainForm& form, const char* item) { return form.menuItem(item)->isEnabled(); }

const QString kGenesis11 = "[Быт.1:1] В начале сотворил Бог небо и землю.";

}  // namespace

class WindowBehaviourTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    void init() {
        QFile::remove(lexaro::storage::kSettingsFileName);
        QFile::remove(lexaro::storage::kBookmarksFileName);
        QFile::remove("Lexaro.html");
        messages.clear();
        lexaro::ui::setMessageSink([this](const QString& text) { messages << text; });
    }
    void cleanup() { lexaro::ui::setMessageSink({}); }

    void theMenuHoldsItsTwelveItemsInOrder() {
        MainForm form;
        QStringList names;
        for (QAction* action : form.PopupMenu1()->actions()) names << action->objectName();
        QCOMPARE(names, (QStringList{"FindWord", "Find", "N6", "Goto_", "N7", "Zakladka", "HideZakl", "N8", "Copy_",
                                     "N11", "N9", "About"}));
        QCOMPARE(form.menuItem("N11")->shortcut(), QKeySequence("Ctrl+Alt+C"));
        QCOMPARE(caption(form, "Copy_"), QString("Копировать выделенный фрагмент в буфер"));
    }

    void theMenuNamesTheWordAndTheVerseAtTheCaret() {
        MainForm form;
        form.show();
        const Offset god = offsetOf("Бог небо");
        prepareAt(form, god + 3);  // just after "Бог"
        QCOMPARE(caption(form, "FindWord"), QString("Найти слово: \"Бог\""));
        QVERIFY(enabled(form, "FindWord"));
        QCOMPARE(caption(form, "N11"), QString("Копировать стих: Быт.1:1"));
        QVERIFY(enabled(form, "N11"));
        QCOMPARE(caption(form, "HideZakl"), QString("Показать закладки"));
        form.PopupMenu1Popup();  // again, the same captions
        QCOMPARE(caption(form, "FindWord"), QString("Найти слово: \"Бог\""));

        prepareAt(form, god);  // just before it
        QCOMPARE(caption(form, "FindWord"), QString("Найти слово:"));
        QVERIFY(!enabled(form, "FindWord"));
        prepareAt(form, offsetOf("и землю") + 1);  // a one-letter word
        QVERIFY(!enabled(form, "FindWord"));

        const auto& bible = Scripture::bible();
        for (Offset nothing : {bible.line(2).start + 1, bible.line(1).start + 2, Offset{0}, bible.lineEnd(2)}) {
            prepareAt(form, nothing);  // verse number, marker, heading, end of the line
            QCOMPARE(caption(form, "N11"), QString("Копировать стих: "));
            QVERIFY(!enabled(form, "N11"));
        }
        form.HideZaklClick();
        form.PopupMenu1Popup();
        QCOMPARE(caption(form, "HideZakl"), QString("Скрыть закладки"));
    }

    void copyingTheVersePutsItWithItsReferenceOnTheClipboard() {
        MainForm form;
        form.show();
        prepareAt(form, offsetOf("Бог небо") + 3);
        form.menuItem("N11")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), kGenesis11);

        QGuiApplication::clipboard()->clear();
        prepareAt(form, offsetOf("Адам жил сто тридцать") + 2);  // a verse with a number inside it
        form.N11Click();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith("[Быт.5:3] Адам жил сто тридцать [230] лет и родил"));
        QVERIFY(copied.endsWith("."));
    }

    void theHotKeyCopiesOnlyWhatTheMenuWouldOffer() {
        MainForm form;
        form.show();
        QGuiApplication::clipboard()->setText("before");
        form.onHotKey(lexaro::platform::HotKey::CopyVerse);  // on the heading: nothing
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
        form.ScrollToOffset(offsetOf("Бог небо"), offsetOf("Бог небо"));
        form.ShowPosition();
        form.onHotKey(lexaro::platform::HotKey::CopyVerse);
        QCOMPARE(QGuiApplication::clipboard()->text(), kGenesis11);
    }

    void copyingTheSelectionGivesTheSameTextFromTheMenuAndTheToolbar() {
        MainForm form;
        form.show();
        const Offset god = offsetOf("Бог небо");
        form.ScrollToOffset(god, god + 8);
        form.menuItem("Copy_")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Бог небо"));
        QGuiApplication::clipboard()->clear();
        form.ToolButton8()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Бог небо"));
        QCOMPARE(form.ToolButton8()->toolTip(), QString("Копировать выделенный\nфрагмент в буфер"));
    }

    void findWordPutsTheWordIntoTheFindDialog() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        prepareAt(form, offsetOf("Бог небо") + 3);
        form.menuItem("FindWord")->trigger();
        QVERIFY(windows.findForm().isVisible());
        QCOMPARE(windows.findForm().E()->Text(), QString("Бог"));
        QCOMPARE(windows.findForm().B1()->text(), QString("Найти"));
    }

    void coloursChangeTheirControlsAndACancelChangesNothing() {
        MainForm form;
        form.show();
        const Offset verse = Scripture::bible().line(300).start;
        form.ScrollToOffset(verse, verse);
        QColor offered;
        std::optional<QColor> answer = QColor(10, 20, 30);
        form.pickColour = [&](const QColor& initial) {
            offered = initial;
            return answer;
        };
        form.N3Click();
        QCOMPARE(offered, QColor(Qt::black));  // black at first
        for (QWidget* control : {static_cast<QWidget*>(form.r()), static_cast<QWidget*>(form.Prl()),
                                 static_cast<QWidget*>(form.T())})
            QCOMPARE(control->palette().color(QPalette::Base), QColor(10, 20, 30));
        QCOMPARE(form.r()->caretOffset(), verse);  // the background leaves the caret

        answer = QColor(200, 0, 0);
        form.N10Click();
        QCOMPARE(offered, QColor(10, 20, 30));  // the last confirmed colour
        QCOMPARE(form.r()->palette().color(QPalette::Text), QColor(200, 0, 0));
        QCOMPARE(form.T()->palette().color(QPalette::Text), QColor(200, 0, 0));
        QCOMPARE(form.r()->caretOffset(), 0);
        QCOMPARE(form.settings().textColour, 0x000000C8u);

        answer = std::nullopt;  // cancelled
        form.ScrollToOffset(verse, verse);
        form.N10Click();
        form.N3Click();
        QCOMPARE(form.r()->caretOffset(), verse);
        QCOMPARE(form.r()->palette().color(QPalette::Base), QColor(10, 20, 30));
        form.close();
        QFile file(lexaro::storage::kSettingsFileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto record = lexaro::storage::parseSettings(file.readAll().toStdString());
        QVERIFY(record.has_value());
        QCOMPARE(record->background, 0x001E140Au);
        QCOMPARE(record->textColour, 0x000000C8u);
    }

    void minimisingHidesTheOpenSecondaryWindowsAndBringsBackExactlyThose() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        windows.findForm().showDialog();
        windows.gotoForm().showDialog();
        QVERIFY(!windows.listForm().isVisible());
        form.minimiseCommand();
        QVERIFY(!form.isVisible() || form.isMinimized());
        QVERIFY(!windows.findForm().isVisible());
        QVERIFY(!windows.gotoForm().isVisible());

        form.onHotKey(lexaro::platform::HotKey::GoTo);  // nothing while hidden
        form.onHotKey(lexaro::platform::HotKey::Close);
        QVERIFY(!QFile::exists(lexaro::storage::kSettingsFileName));

        form.onHotKey(lexaro::platform::HotKey::ToggleWindow);  // Ctrl+O
        QVERIFY(form.isVisible() && !form.isMinimized());
        QVERIFY(windows.findForm().isVisible());
        QVERIFY(windows.gotoForm().isVisible());
        QVERIFY(!windows.listForm().isVisible());
    }

    void theIconMenuNamesWhatItsFirstItemWillDo() {
        MainForm form;
        form.show();
        emit form.PopupMenu3()->aboutToShow();
        QCOMPARE(form.PopupMenu3()->actions().first()->text(), QString("Свернуть"));
        form.minimiseCommand();
        emit form.PopupMenu3()->aboutToShow();
        QCOMPARE(form.PopupMenu3()->actions().first()->text(), QString("Развернуть"));
        QStringList names;
        for (QAction* action : form.PopupMenu3()->actions()) names << action->objectName();
        QCOMPARE(names, (QStringList{"N1", "N4", "N5", "N2"}));
    }

    void everyWayOfClosingSavesOnce() {
        const std::vector<std::function<void(MainForm&)>> ways = {
            [](MainForm& form) { form.ToolButton5()->trigger(); },
            [](MainForm& form) { form.PopupMenu3()->actions().last()->trigger(); },  // "Выйти"
            [](MainForm& form) { form.onHotKey(lexaro::platform::HotKey::Close); },
            [](MainForm& form) { form.close(); },  // the close box
        };
        for (std::size_t way = 0; way < ways.size(); ++way) {
            QFile::remove(lexaro::storage::kSettingsFileName);
            MainForm form;
            form.show();
            QSignalSpy closed(&form, &MainForm::windowClosed);
            ways[way](form);
            QVERIFY2(QFile::exists(lexaro::storage::kSettingsFileName), qPrintable(QString::number(way)));
            QCOMPARE(closed.count(), 1);
            QFile::remove(lexaro::storage::kSettingsFileName);
            form.close();  // closing again writes nothing more
            QVERIFY(!QFile::exists(lexaro::storage::kSettingsFileName));
        }
    }

    void helpOpensThePageOrSaysItIsMissing() {
        MainForm form;
        QStringList opened;
        form.openHelpFile = [&opened](const QString& path) {
            opened << path;
            return true;
        };
        form.AboutClick();
        form.ToolButton3()->trigger();
        QCOMPARE(messages, QStringList(2, "Не удается обнаружить файл помощи Lexaro.html"));
        QVERIFY(opened.isEmpty());
        QFile page("Lexaro.html");
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        form.menuItem("About")->trigger();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().endsWith("/Lexaro.html"));
    }

private:
    QStringList messages;
};

QTEST_MAIN(WindowBehaviourTest)
#include "window_behaviour_test.moc"
