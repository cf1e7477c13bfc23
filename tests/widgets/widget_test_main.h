#pragma once
// The main() of a window test: QTEST_MAIN with Qt's test mode for standard paths, so that the
// preferences and data a window writes go to the test folders (~/.qttest), never a reader's own.
#include <QStandardPaths>
#include <QtTest>

#define LEXARO_WIDGET_TEST_MAIN(TestObject)                            \
    [[maybe_unused]] static const bool lexaroStandardPathsInTestMode = \
        (QStandardPaths::setTestModeEnabled(true), true);              \
    QTEST_MAIN(TestObject)
