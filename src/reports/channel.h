#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace reports {

/// A bounded queue between two threads: put() waits while it is full, take() while it is
/// empty. close() ends it: take() then drains what is left and gives nothing after; put()
/// gives false once the taker has stopped.
template <typename T> class Channel final {
public:
    explicit Channel(size_t capacity) : m_capacity(capacity) {}

    bool put(T value)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_queue.size() < m_capacity || m_stopped; });
        if (m_stopped)
            return false;
        m_queue.push_back(std::move(value));
        lock.unlock();
        m_changed.notify_all();
        return true;
    }

    std::optional<T> take()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_queue.empty() || m_closed; });
        if (m_queue.empty())
            return std::nullopt;
        T value = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        m_changed.notify_all();
        return value;
    }

    /// The putter is done.
    void close()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_changed.notify_all();
    }
    /// The taker is done: put() stops waiting.
    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
            m_queue.clear();
        }
        m_changed.notify_all();
    }

private:
    const size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<T> m_queue;
    bool m_closed = false;
    bool m_stopped = false;
};

} // namespace reports
