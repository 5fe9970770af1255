#pragma once
// A whole file held in memory: what the file system hands out from OpenFile and takes in WriteFile.
#include <cstddef>
#include <cstring>
#include <string>

class ADStream {
public:
    ADStream() = default;
    explicit ADStream(std::string bytes) : data(std::move(bytes)) {}

    const std::string& Bytes() const { return data; }
    std::string& Bytes() { return data; }
    size_t Size() const { return data.size(); }
    size_t Position() const { return position; }
    void Seek(size_t to) { position = to < data.size() ? to : data.size(); }

    // Copies up to count bytes from the current position; returns how many were copied.
    size_t Read(void* buffer, size_t count) {
        const size_t left = data.size() - position;
        const size_t n = count < left ? count : left;
        std::memcpy(buffer, data.data() + position, n);
        position += n;
        return n;
    }

private:
    std::string data;
    size_t position = 0;
};
