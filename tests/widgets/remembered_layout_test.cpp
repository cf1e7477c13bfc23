// The text's face chosen in the preferences.

#include <QFontComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QtTest>

#include "commentary/tolkov_form.h"
#include "preferences/font_page.h"
#include "preferences/preferences_form.h"
#include "reader/main_form.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "ui/preferences.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::find;
using lexaro::reader::test::parts;
using lexaro::text::Offset;
using lexaro::text::Scripture;

namespace {

std::unique_ptr<MainForm> shownAt(Offset offset) {
    auto form = std::make_unique<MainForm>(Scripture::bible());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("window not exposed");
    parts(*form).navigator()->ScrollToOffset(offset, offset);
    parts(*form).navigator()->ShowPosition();
    return form;
}

lexaro::preferences::PreferencesForm* openPreferences(MainForm& form) {
    form.ParametryClick();
    return find<lexaro::preferences::PreferencesForm>(form, "PreferencesForm");
}

// Another family with Cyrillic letters than the one shown.
void chooseAnotherFamily(QFontComboBox* family) {
    const QString shown = family->currentFont().family();
    for (int i = 0; i < family->count(); ++i)
        if (family->itemText(i) != shown) {
            family->setCurrentIndex(i);
            return;
        }
    QFAIL("only one family with Cyrillic letters");
}

// The top verse's height over the height its lines take edge to edge.
qreal topVerseSpacing(const lexaro::reader::TextView* view) {
    const QTextBlock top = view->document()->findBlockByNumber(view->topLine());
    const qreal height = view->document()->documentLayout()->blockBoundingRect(top).height();
    qreal lines = 0;
    for (int i = 0; i < top.layout()->lineCount(); ++i) lines += top.layout()->lineAt(i).height();
    return height / lines;
}

}  // namespace

class RememberedLayoutTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    void theFontShowsAtOnceKeepsThePlaceAndCancelPutsItBack() {
        const Offset verse = Scripture::bible().line(15000).start + 5;
        auto form = shownAt(verse);
        lexaro::commentary::TolkovForm viewer;
        form->attachCommentaryViewer(&viewer);
        viewer.TolR()->setPlainText(QStringLiteral("Первая строка толкования\nвторая"));
        auto* view = parts(*form).r();
        const int top = view->topLine();
        const QString family = view->font().family();
        QCOMPARE(topVerseSpacing(view), 1.0);

        auto* preferences = openPreferences(*form);
        auto* page = find<lexaro::preferences::FontPage>(*preferences, "FontPage");
        chooseAnotherFamily(find<QFontComboBox>(*page, "Family"));
        find<QSpinBox>(*page, "Spacing")->setValue(150);
        find<QRadioButton>(*page, "Regular")->setChecked(true);

        const QString chosen = page->shownChoice().family;
        QVERIFY(chosen != family);
        QCOMPARE(view->font().family(), chosen);
        QVERIFY(!view->font().bold());
        QCOMPARE(view->lineSpacing(), 150);
        QCOMPARE(topVerseSpacing(view), 1.5);
        QCOMPARE(view->topLine(), top);
        QCOMPARE(view->caretOffset(), verse);
        QCOMPARE(parts(*form).T()->font().family(), chosen);
        QCOMPARE(viewer.TolR()->font().family(), chosen);
        QCOMPARE(viewer.TolR()->document()->firstBlock().blockFormat().lineHeight(), 150.0);

        preferences->reject();                                                // "Отмена"
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the window closed for good
        QCOMPARE(view->font().family(), family);
        QVERIFY(view->font().bold());
        QCOMPARE(view->lineSpacing(), 100);
        QCOMPARE(topVerseSpacing(view), 1.0);
        QCOMPARE(view->topLine(), top);
        QCOMPARE(view->caretOffset(), verse);
        QCOMPARE(viewer.TolR()->font().family(), family);
        QVERIFY(!lexaro::ui::preferences().value(QStringLiteral("font/spacing")).isValid());

        preferences = openPreferences(*form);
        page = find<lexaro::preferences::FontPage>(*preferences, "FontPage");
        chooseAnotherFamily(find<QFontComboBox>(*page, "Family"));
        find<QSpinBox>(*page, "Spacing")->setValue(200);
        const QString kept = page->shownChoice().family;
        preferences->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(lexaro::ui::preferences().value(QStringLiteral("font/family")).toString(), kept);
        QCOMPARE(lexaro::ui::preferences().value(QStringLiteral("font/spacing")).toInt(), 200);
        QCOMPARE(lexaro::ui::preferences().value(QStringLiteral("font/bold")).toBool(), true);
        QCOMPARE(view->topLine(), top);

        // A new window shows the stored face.
        form.reset();
        auto next = std::make_unique<MainForm>(Scripture::bible());
        QCOMPARE(parts(*next).r()->font().family(), kept);
        QCOMPARE(parts(*next).r()->lineSpacing(), 200);
        lexaro::ui::storeTextFont({});
    }
};

QTEST_MAIN(RememberedLayoutTest)
#include "remembered_layout_test.moc"
