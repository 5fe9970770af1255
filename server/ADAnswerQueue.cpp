#include "ADAnswerQueue.h"

void ADAnswerQueue::Add(const ADAnswerRow& answer) {
    Entry entry{&answer, false, false, {}};
    std::unique_lock lock(mutex);
    pending.push_back(&entry);
    while (!entry.done) {
        if (writing) {
            written.wait(lock);
            continue;
        }
        // No batch is being written: this caller writes everything that is waiting, its own answer too.
        writing = true;
        std::vector<Entry*> batch;
        batch.swap(pending);
        lock.unlock();
        Write(batch);
        lock.lock();
        for (Entry* done : batch) {
            done->done = true;
        }
        writing = false;
        written.notify_all();
    }
    if (!entry.stored) {
        throw ADStorageError("the answer could not be stored: " + entry.failure);
    }
}

void ADAnswerQueue::Write(const std::vector<Entry*>& batch) {
    std::vector<ADAnswerRow> rows;
    rows.reserve(batch.size());
    for (const Entry* entry : batch) {
        rows.push_back(*entry->answer);
    }
    try {
        storage.AddAnswers(rows);
        for (Entry* entry : batch) {
            entry->stored = true;
        }
        return;
    } catch (const ADStorageError&) {
        // One bad answer (a pupil removed meanwhile) must not cost the others theirs.
    }
    for (Entry* entry : batch) {
        try {
            storage.AddAnswer(*entry->answer);
            entry->stored = true;
        } catch (const ADStorageError& e) {
            entry->stored = false;
            entry->failure = e.what();
        }
    }
}
