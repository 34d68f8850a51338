#pragma once

#include <QString>

namespace testsupport {

/// The folder of the tests' fixtures: $ZENTORY_TEST_DATA when set (as ctest sets it), else the
/// source tree's, so a test started by hand finds them too.
inline QString testData()
{
    const QString set = qEnvironmentVariable("ZENTORY_TEST_DATA");
    return set.isEmpty() ? QStringLiteral(ZENTORY_TEST_DATA_DIR) : set;
}

} // namespace testsupport
