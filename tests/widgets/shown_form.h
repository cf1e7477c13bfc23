#pragma once
// A reading window on the screen, as the window tests start from: shown and exposed, and
// optionally with the caret at an offset and the panels naming that place.

#include <QtTest>
#include <memory>

#include "reader/main_form.h"
#include "tests/support/reader_parts.h"
#include "text/scripture.h"

namespace lexaro::reader::test {

inline std::unique_ptr<MainForm> shownForm() {
    auto form = std::make_unique<MainForm>(text::Scripture::bible());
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

}  // namespace lexaro::reader::test
