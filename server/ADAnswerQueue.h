#pragma once
// Group commit of answers: callers that arrive while one batch is being written wait and go into
// the next batch together, so one disk sync covers many answers. Every call still returns only when
// its own answer is durable (or throws when it could not be stored).
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "ADStatStorage.h"

class ADAnswerQueue {
public:
    explicit ADAnswerQueue(ADStatStorage& storage) : storage(storage) {}

    void Add(const ADAnswerRow& answer);

private:
    struct Entry {
        const ADAnswerRow* answer;
        bool done = false;
        bool stored = false;
        std::string failure; // why it was not stored, for the log
    };
    void Write(const std::vector<Entry*>& batch);

    ADStatStorage& storage;
    std::mutex mutex;
    std::condition_variable written;
    std::vector<Entry*> pending;
    bool writing = false;
};
