#pragma once
// A fixed number of threads working through a bounded queue. When the queue is full, new work is
// refused at once (the caller answers "busy") instead of waiting: nothing upstream ever stalls.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class ADWorkPool {
public:
    ADWorkPool(size_t threads, size_t maxQueued);
    ~ADWorkPool();
    ADWorkPool(const ADWorkPool&) = delete;
    ADWorkPool& operator=(const ADWorkPool&) = delete;

    // False when the queue is full or the pool is closed; the work then never runs.
    bool TrySubmit(std::function<void()> work);
    // Refuses new work, finishes what is queued and running, and ends the threads.
    void Close();

private:
    void Work();

    size_t maxQueued;
    std::mutex mutex;
    std::condition_variable waiting;
    std::deque<std::function<void()>> queue;
    bool closed = false;
    std::vector<std::thread> threads;
};
