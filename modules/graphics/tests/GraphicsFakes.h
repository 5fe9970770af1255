#pragma once
// Test doubles of the interfaces the Graphics module talks to: pictures handed out by a fake host, a
// file system over a map of names to bytes, and a screen engine that records what it is asked to do.
#include <map>
#include <string>
#include <vector>

#include "ADBaseFileSystem.h"
#include "ADBaseGE256.h"
#include "ADBaseGEObject.h"
#include "ADBaseScreen.h"
#include "HostMessages.h"

// A picture file of the fake file system is rows of digits, top row first ("0100\n0000"); anything
// else does not load. Rows are stored bottom-up, as the real pictures store them.
class FakePicture final : public ADBaseGE256 {
public:
    ~FakePicture() { Free(); }

    bool Load(const std::string& fileName, ADBaseFileSystem* files) override;
    bool Create(int32_t w, int32_t h) override;
    int32_t Free() override;
    bool IsLoaded() override { return loaded; }
    bool Mirror() override;
    int32_t DrawToDC(ADDeviceContext*, int32_t x, int32_t y, bool transparent) override {
        calls.push_back("DrawToDC " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(transparent));
        return 7;
    }
    bool CopyPixels(ADBaseGE256* source) override;
    bool Collides(ADBaseGE256* other, int32_t x, int32_t y) override {
        calls.push_back("Collides " + std::to_string(x) + " " + std::to_string(y));
        lastOther = other;
        return true;
    }

    // The picture as rows of digits, top row first.
    std::string Rows() const;

    std::vector<std::string> calls;
    ADBaseGE256* lastOther = nullptr;
    int mirrorCount = 0;
    bool failCreate = false;

private:
    std::vector<uint8_t> buffer;
};

class FakeFileSystem final : public ADBaseFileSystem {
public:
    ~FakeFileSystem() = default;

    bool FileExists(const std::string& fileName) override { return files.count(fileName) != 0; }
    ADStream* OpenFile(const std::string& fileName) override;
    void CloseFile(ADStream* stream) override;
    int32_t FileSize(const std::string& fileName) override;

    std::map<std::string, std::string> files;
    int openStreams = 0;
    bool refuseOpen = false;
};

// The host side of the obtain and give-back messages, counting what went out and came back.
class FakeHost {
public:
    static bool Callback(void* context, int32_t message, int32_t param1, void* param2);

    template <class T> void Attach(T& object) { object.SetHostCallback(&FakeHost::Callback, this); }
    int Outstanding() const { return obtained - returned; }

    int obtained = 0;
    int returned = 0;
    bool handOutPictures = true;
    bool answerSecondAndAlt = false; // the messages our real host does not answer
    bool secondCreateFails = false;
    std::vector<int32_t> messages;
    std::vector<FakePicture*> handedOut;
};

class FakeSurface : public ADBaseDirectDrawSurface {
public:
    explicit FakeSurface(int* destroyed = nullptr) : destroyedCounter(destroyed) {}
    ~FakeSurface() override {
        if (destroyedCounter != nullptr) {
            ++*destroyedCounter;
        }
    }
    bool IsLost() override { return lost; }
    bool DrawPicture(int32_t x, int32_t y, ADBaseGE256* picture, int32_t sx, int32_t sy, int32_t w,
                     int32_t h) override {
        calls.push_back("DrawPicture " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(sx) + " " + std::to_string(sy) + " " + std::to_string(w) + " " +
                        std::to_string(h));
        lastPicture = picture;
        return drawResult;
    }
    bool DrawAltPicture(int32_t x, int32_t y, ADPluginObject* picture, int32_t, int32_t, int32_t w,
                        int32_t h) override {
        calls.push_back("DrawAltPicture " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(w) + " " + std::to_string(h) +
                        (picture == nullptr ? " null" : " alt"));
        return drawResult;
    }

    std::vector<std::string> calls;
    ADBaseGE256* lastPicture = nullptr;
    bool lost = false;
    bool drawResult = true;
    int* destroyedCounter;
};

class FakeScreen final : public ADBaseScreen {
public:
    ~FakeScreen() = default;
    ADBaseDirectDrawSurface* BackSurface() override { return hasBackSurface ? &back : nullptr; }
    ADBaseDirectDrawSurface* CreateSurfaceFromPicture(ADBaseGE256* picture) override {
        ++copiesMade;
        lastCopied = picture;
        return refuseCopies ? nullptr : new FakeSurface(&copiesDestroyed);
    }
    void DrawSurface(int32_t x, int32_t y, int32_t, int32_t, ADBaseDirectDrawSurface* surface) override {
        drawn.push_back("DrawSurface " + std::to_string(x) + " " + std::to_string(y));
        lastDrawn = surface;
    }

    FakeSurface back;
    bool hasBackSurface = true;
    bool refuseCopies = false;
    int copiesMade = 0;
    int copiesDestroyed = 0;
    ADBaseGE256* lastCopied = nullptr;
    ADBaseDirectDrawSurface* lastDrawn = nullptr;
    std::vector<std::string> drawn;
};
