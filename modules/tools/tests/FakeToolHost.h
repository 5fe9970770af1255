#pragma once
// A host that hands tools pictures: each picture "loads" a size and a colour named for its file, draws
// itself as a solid block and records its copies, so tests can follow what a tool does with it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ADBaseGE256.h"
#include "ADDeviceContext.h"
#include "HostMessages.h"

class FakeToolPicture final : public ADBaseGE256 {
public:
    struct Look {
        int32_t width, height;
        ADColor colour;
    };

    explicit FakeToolPicture(const std::map<std::string, Look>& looks) : looks(looks) {}
    ~FakeToolPicture() = default;

    bool Load(const std::string& name, ADBaseFileSystem*) override {
        auto it = looks.find(name);
        if (it == looks.end()) {
            return false;
        }
        file = name;
        width = it->second.width;
        height = it->second.height;
        colour = it->second.colour;
        loaded = true;
        return true;
    }
    bool Create(int32_t w, int32_t h) override {
        width = w;
        height = h;
        loaded = true;
        return true;
    }
    bool DrawOpaquePart(int32_t x, int32_t y, ADBaseGE256* source, int32_t sx, int32_t sy, int32_t w,
                        int32_t h) override {
        copies.push_back({x, y, static_cast<FakeToolPicture*>(source)->file, sx, sy, w, h});
        return true;
    }
    int32_t DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool) override {
        dc->FillRect(x, y, x + width, y + height, colour);
        return 0;
    }
    int32_t DrawPartToDC(ADDeviceContext* dc, int32_t dx, int32_t dy, int32_t sx, int32_t, int32_t, int32_t,
                         int32_t dw, int32_t dh, bool) override {
        // The left cap a shade darker, so that the slices can be told apart.
        dc->FillRect(dx, dy, dx + dw, dy + dh, sx == 0 ? colour - 0x000010 : colour);
        return 0;
    }

    struct Copy {
        int32_t x, y;
        std::string source;
        int32_t sx, sy, w, h;
    };
    std::string file;
    ADColor colour = 0;
    std::vector<Copy> copies;

private:
    const std::map<std::string, Look>& looks;
};

class FakeToolHost {
public:
    // The host callback: obtains and gives back pictures; refuses after `limit` pictures.
    static bool Callback(void* context, int32_t message, int32_t, void* param2) {
        auto* host = static_cast<FakeToolHost*>(context);
        if (message == HM_OBTAIN_IMAGE) {
            auto* result = static_cast<ObtainResult*>(param2);
            if (static_cast<int>(host->pictures.size()) >= host->limit) {
                return false;
            }
            host->pictures.push_back(std::make_unique<FakeToolPicture>(host->looks));
            result->ok = true;
            result->object = host->pictures.back().get();
            return true;
        }
        if (message == HM_RETURN_IMAGE) {
            ++host->returned;
            return true;
        }
        return false;
    }

    FakeToolPicture* Picture(const std::string& file) {
        for (auto& picture : pictures) {
            if (picture->file == file) {
                return picture.get();
            }
        }
        return nullptr;
    }

    std::map<std::string, FakeToolPicture::Look> looks;
    std::vector<std::unique_ptr<FakeToolPicture>> pictures;
    int returned = 0;
    int limit = 1000;
};
