#pragma once

#include <QTest>

/// Runs a helper that checks with QVERIFY or QCOMPARE, and ends the test when it failed: a
/// failed check returns from the helper only, and the test must not go on with what the
/// helper did not set up.
#define ZT_STEP(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)
