#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace reports {

/// A bounded queue between two threads: put() waits while it is full, take() while it is
/// empty. close() ends it: take() then drains what is left and gives nothing after.
template <typename T> class Channel final {
public:
    explicit Channel(size_t capacity) : m_capacity(capacity) {}

    void put(T value)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_queue.size() < m_capacity; });
        push(lock, std::move(value));
    }

    std::optional<T> take()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_queue.empty() || m_closed; });
        return pop(lock);
    }

    /// Puts value when there is room, without waiting; false (value dropped) otherwise.
    bool tryPut(T value)
    {
        std::unique_lock lock(m_mutex);
        if (m_queue.size() >= m_capacity)
            return false;
        push(lock, std::move(value));
        return true;
    }

    /// A value when one is there, without waiting.
    std::optional<T> tryTake()
    {
        std::unique_lock lock(m_mutex);
        return pop(lock);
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

private:
    void push(std::unique_lock<std::mutex> &lock, T value)
    {
        m_queue.push_back(std::move(value));
        lock.unlock();
        m_changed.notify_all();
    }

    std::optional<T> pop(std::unique_lock<std::mutex> &lock)
    {
        if (m_queue.empty())
            return std::nullopt;
        T value = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        m_changed.notify_all();
        return value;
    }

    const size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<T> m_queue;
    bool m_closed = false;
};

} // namespace reports
