/*
 * Threads start in the constructor and each loops in Work, taking one queued function at a time
 * under the mutex and running it outside the lock, so several run at once. TrySubmit appends and
 * wakes one thread; Close sets closed and wakes all, and a thread leaves only once the queue is
 * empty.
 */
#include "ADWorkPool.h"

ADWorkPool::ADWorkPool(size_t count, size_t maxQueue) : maxQueued(maxQueue) {
    for (size_t i = 0; i < count; ++i) {
        threads.emplace_back([this] { Work(); });
    }
}

ADWorkPool::~ADWorkPool() {
    Close();
}

bool ADWorkPool::TrySubmit(std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        if (closed || queue.size() >= maxQueued) {
            return false;
        }
        queue.push_back(std::move(work));
    }
    waiting.notify_one();
    return true;
}

void ADWorkPool::Close() {
    {
        std::lock_guard lock(mutex);
        closed = true;
    }
    waiting.notify_all();
    // The joinable check lets Close run twice, as when an explicit Close is followed by the
    // destructor.
    for (std::thread& thread : threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void ADWorkPool::Work() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex);
            waiting.wait(lock, [this] { return closed || !queue.empty(); });
            if (queue.empty()) {
                return; // closed and nothing left
            }
            work = std::move(queue.front());
            queue.pop_front();
        }
        work();
    }
}
