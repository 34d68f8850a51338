#pragma once

#include "platform/recordfile/recordfile.h"

namespace platform {

/// A transaction on an open catalogue file: begun when made, rolled back when it goes out of
/// scope without a commit that succeeded. A commit that fails is rolled back too. Either
/// rollback keeps the failure's error in the file's error(), so that it can be told after.
class Transaction final {
public:
    explicit Transaction(RecordFile &file, int waitSeconds = 1)
        : m_file(file), m_begun(file.begin(waitSeconds))
    {
        if (!m_begun)
            m_error = file.error();
    }
    ~Transaction()
    {
        if (m_begun && !m_ended)
            m_file.abandon();
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    /// True when the transaction could be begun; else error() says why.
    bool begun() const { return m_begun; }
    /// Commits what was written; false when it was never begun or the commit failed.
    [[nodiscard]] bool commit()
    {
        if (!m_begun || m_ended)
            return false;
        m_ended = true;
        if (m_file.commit())
            return true;
        m_error = m_file.error();
        m_file.abandon();
        return false;
    }
    /// Why begin or commit failed (the file's error() says it too).
    const ErrorState &error() const { return m_error; }

private:
    RecordFile &m_file;
    bool m_begun = false;
    bool m_ended = false;
    ErrorState m_error;
};

} // namespace platform
