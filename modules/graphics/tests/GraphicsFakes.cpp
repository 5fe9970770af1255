/*
 * Test doubles behind the cache and graphics tests. FakePicture reads digit-row files from a
 * FakeFileSystem, and Rows() gives its pixels back as text. FakeFileSystem opens streams over
 * in-memory bytes and counts the ones still open. FakeHost::Callback is the host end of the obtain
 * and return messages: it creates and deletes FakePictures and counts both.
 */
#include "GraphicsFakes.h"

#include <algorithm>

#include "TextLines.h"

// Any earlier pixels are dropped first. The width is rounded up to a multiple of 4 (5 becomes 8, 4
// stays 4) and every pixel starts at 0.
bool FakePicture::Create(int32_t w, int32_t h) {
    Free();
    if (failCreate || w <= 0 || h <= 0) {
        return false;
    }
    width = (w + 3) / 4 * 4;
    height = h;
    buffer.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    pixels = buffer.data();
    loaded = true;
    return true;
}

int32_t FakePicture::Free() {
    buffer.clear();
    pixels = nullptr;
    width = height = 0;
    loaded = false;
    return 0;
}

// The file system must be a FakeFileSystem. Rows must be non-empty, of one length and made only of
// digits. Row r of the text is stored at buffer row count-1-r, so "1000\n0200" stores "0200"
// first. A width under a multiple of 4 is padded with zero columns.
bool FakePicture::Load(const std::string& fileName, ADBaseFileSystem* files) {
    Free();
    auto* fake = static_cast<FakeFileSystem*>(files);
    auto it = fake->files.find(fileName);
    if (it == fake->files.end()) {
        return false;
    }
    const std::vector<std::string> rows = SplitLines(it->second);
    if (rows.empty() || rows[0].empty()) {
        return false;
    }
    for (const std::string& row : rows) {
        if (row.size() != rows[0].size() ||
            !std::all_of(row.begin(), row.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
    }
    Create(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        uint8_t* stored = pixels + (rows.size() - 1 - r) * static_cast<size_t>(width);
        for (size_t c = 0; c < rows[r].size(); ++c) {
            stored[c] = static_cast<uint8_t>(rows[r][c] - '0');
        }
    }
    return true;
}

// Each stored row is reversed, padding columns included, and mirrorCount counts every call.
bool FakePicture::Mirror() {
    ++mirrorCount;
    for (int32_t r = 0; r < height; ++r) {
        std::reverse(pixels + r * width, pixels + (r + 1) * width);
    }
    return true;
}

// The sizes must match. The copy then takes as many bytes as this buffer holds.
bool FakePicture::CopyPixels(ADBaseGE256* source) {
    if (source->Width() != width || source->Height() != height) {
        return false;
    }
    std::copy(source->Pixels(), source->Pixels() + buffer.size(), buffer.begin());
    return true;
}

// Rows are read from the top stored row down and joined by "/", so the example above gives
// "1000/0200".
std::string FakePicture::Rows() const {
    std::string text;
    for (int32_t r = height - 1; r >= 0; --r) {
        for (int32_t c = 0; c < width; ++c) {
            text += static_cast<char>('0' + pixels[r * width + c]);
        }
        text += r > 0 ? "/" : "";
    }
    return text;
}

// refuseOpen makes even an existing file fail. Each stream opened is counted until CloseFile,
// which ignores null.
ADStream* FakeFileSystem::OpenFile(const std::string& fileName) {
    auto it = files.find(fileName);
    if (refuseOpen || it == files.end()) {
        return nullptr;
    }
    ++openStreams;
    return new ADStream(it->second);
}

void FakeFileSystem::CloseFile(ADStream* stream) {
    if (stream != nullptr) {
        --openStreams;
        delete stream;
    }
}

int32_t FakeFileSystem::FileSize(const std::string& fileName) {
    auto it = files.find(fileName);
    return it == files.end() ? 0 : static_cast<int32_t>(it->second.size());
}

// Each message is recorded first. The second and alt messages are refused unless
// answerSecondAndAlt is set. With handOutPictures off, an obtain still returns true but leaves the
// result untouched.
bool FakeHost::Callback(void* context, int32_t message, int32_t, void* param2) {
    auto* host = static_cast<FakeHost*>(context);
    host->messages.push_back(message);
    const bool secondOrAlt = message == HM_OBTAIN_SECOND_IMAGE || message == HM_OBTAIN_ALT_IMAGE ||
                             message == HM_RETURN_SECOND_IMAGE || message == HM_RETURN_ALT_IMAGE;
    if (secondOrAlt && !host->answerSecondAndAlt) {
        return false;
    }
    switch (message) {
    case HM_OBTAIN_IMAGE:
    case HM_OBTAIN_SECOND_IMAGE:
    case HM_OBTAIN_ALT_IMAGE: {
        auto* result = static_cast<ObtainResult*>(param2);
        if (!host->handOutPictures) {
            return true;
        }
        auto* picture = new FakePicture();
        picture->failCreate = message == HM_OBTAIN_SECOND_IMAGE && host->secondCreateFails;
        host->handedOut.push_back(picture);
        ++host->obtained;
        result->ok = true;
        result->object = picture;
        return true;
    }
    case HM_RETURN_IMAGE:
    case HM_RETURN_SECOND_IMAGE:
    case HM_RETURN_ALT_IMAGE: {
        // The pointer is cast down through the class chain, so the address is adjusted at each
        // step, before it is removed from handedOut and deleted.
        auto* picture =
            static_cast<FakePicture*>(static_cast<ADBaseGE256*>(static_cast<ADPluginObject*>(param2)));
        std::erase(host->handedOut, picture);
        delete picture;
        ++host->returned;
        return true;
    }
    default:
        return false;
    }
}
