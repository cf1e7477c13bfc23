#pragma once
// A reading window on the screen, as the window tests start from: shown and exposed, and
// optionally with the caret at an offset and the panels naming that place.

#include <QtTest>
#include <memory>

#include "reader/contents_tree.h"
#include "reader/main_form.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "text/scripture.h"

namespace lexaro::reader::test {

inline std::unique_ptr<MainForm> shownForm() {
    auto form = std::make_unique<MainForm>(testing::bibleData());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("window not exposed");
    return form;
}

inline std::unique_ptr<MainForm> shownAt(text::Offset offset) {
    auto form = shownForm();
    parts(*form).navigator()->ScrollToOffset(offset, offset);
    parts(*form).navigator()->ShowPosition();
    return form;
}

// Chooses the contents tree's entry with this label and presses Enter on it.
inline void openFromTree(MainForm& form, const QString& label) {
    for (int i = 0; i < parts(form).T()->nodeCount(); ++i) {
        if (parts(form).T()->node(i)->text(0) != label) continue;
        parts(form).T()->setCurrentItem(parts(form).T()->node(i));
        QTest::keyClick(parts(form).T(), Qt::Key_Return);
        return;
    }
    QFAIL(qPrintable("no tree entry " + label));
}

}  // namespace lexaro::reader::test
