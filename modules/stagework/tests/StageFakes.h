/*
 * Supplies test objects for the level: a character with a fixed box, two frames per action and
 * per-action step points; files kept in a map; a picture that knows only its size; and a screen, a
 * text engine and a sound system that record their calls. Stage ties them together into one level
 * context. Its Host callback hands out a new character or picture whenever one is obtained,
 * deletes it when it is returned, and counts both. Stage also starts the virtual clock and clears
 * the key state, and its destructor undoes both. Tests then place the player, add ground and call
 * Steps, which advances the clock by 40 ms per tick.
 */
#pragma once
// Stand-ins for the level's tests: a character object of a fixed size whose actions have known step
// points and two frames each, a user record, a sound system that records, and a host that hands out
// the characters. The clock is the process's virtual clock; keys are the process's key state.
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ADBaseCharacter.h"
#include "ADBaseFileSystem.h"
#include "ADBaseGE256.h"
#include "ADBaseScreen.h"
#include "ADBaseSound.h"
#include "ADBaseTextEngine.h"
#include "ADBaseUsers.h"
#include "ADKeyState.h"
#include "ADLevel.h"
#include "ADLevelContext.h"
#include "ADTicks.h"
#include "Adpolygons.h"

// A character whose box is width x height at the last position set; collisions compare only those
// boxes.
class FakeCharacter final : public ADBaseCharacter {
public:
    ~FakeCharacter() = default;
    bool Load(ADBaseImageCache*, const std::string& file, const std::string&, ADBaseFileSystem* files,
              ADBaseSound*) override {
        // Only a file that exists loads, and its only content that is read is the number after
        // "Logic:". For example, flag.chr gives 30, while vollo.chr has no such key and gives -1.
        if (files == nullptr || !files->FileExists(file)) {
            return false;
        }
        // The one key of the character file the level asks for.
        ADStream* stream = files->OpenFile(file);
        const std::string bytes = stream->Bytes();
        files->CloseFile(stream);
        const size_t at = bytes.find("Logic:");
        logic = at == std::string::npos
                    ? -1
                    : static_cast<int32_t>(std::strtol(bytes.c_str() + at + 6, nullptr, 10));
        return true;
    }
    int32_t Logic() override { return logic; }
    // A new action starts again at frame 0, and every call counts, even when it repeats the same
    // action.
    void SetAction(int32_t n) override {
        action = n;
        frame = 0;
        ++actionsSet;
    }
    int32_t Action() override { return action; }
    void SetPosition(int32_t, int32_t nx, int32_t ny) override {
        x = nx;
        y = ny;
    }
    // Playing moves the animation on by one frame; drawing without play leaves the frame where it
    // is. Both count as a draw.
    bool PlayInView(ADBaseScreen*, int32_t, int32_t, int32_t, int32_t) override {
        Advance();
        ++draws;
        return false;
    }
    bool DrawInView(ADBaseScreen*, int32_t, int32_t, int32_t, int32_t) override {
        ++draws;
        return false;
    }
    bool DrawAt(ADBaseScreen*, int32_t, int32_t) override {
        ++draws;
        return false;
    }
    int32_t Width() override { return width; }
    int32_t Height() override { return height; }
    bool CollidesWith(ADBaseCharacter* other) override {
        auto* o = static_cast<FakeCharacter*>(other);
        Segment a{x, y, x + width, y + height};
        Segment b{o->x, o->y, o->x + o->width, o->y + o->height};
        return Adpolygons::BoxesOverlap(a, b);
    }
    // With two frames the frame goes 0, 1, 0, and so on; the result is false on the step that
    // wraps back to 0, which marks the end of one pass through the action.
    bool Advance() override {
        frame = (frame + 1) % frames;
        return frame != 0;
    }
    int32_t CurrentFrame() override { return frame; }
    bool SetFrame(int32_t index) override {
        frame = index;
        return true;
    }
    // An action that has no entry in points gives a step of (0, 0).
    void CurrentPoint(int32_t& px, int32_t& py) override {
        auto it = points.find(action);
        px = it == points.end() ? 0 : it->second.first;
        py = it == points.end() ? 0 : it->second.second;
    }
    void SetListener(int32_t lx, int32_t ly) override {
        listenerX = lx;
        listenerY = ly;
    }

    int32_t action = 0, frame = 0, frames = 2, width = 30, height = 60, x = 0, y = 0;
    int32_t draws = 0, actionsSet = 0, listenerX = -1, listenerY = -1, logic = -1;
    // Step points by action: walking (2, 3) moves 8 pixels, climbing (4) 6.
    std::map<int32_t, std::pair<int32_t, int32_t>> points{
        {2, {8, 0}}, {3, {-8, 0}}, {5, {6, 0}}, {6, {-6, 0}}, {4, {6, 6}}, {15, {4, 0}}, {16, {-4, 0}}};
};

// Game files in a map of names to bytes that can also be written.
class WritableFiles final : public ADBaseFileSystem {
public:
    ~WritableFiles() = default;
    bool FileExists(const std::string& name) override { return files.count(name) != 0; }
    ADStream* OpenFile(const std::string& name) override {
        auto it = files.find(name);
        return it == files.end() ? nullptr : new ADStream(it->second);
    }
    void CloseFile(ADStream* stream) override { delete stream; }
    // Writing replaces whatever bytes were stored under that name, so a later OpenFile reads the
    // new bytes.
    bool WriteFile(const std::string& name, ADStream* stream) override {
        files[name] = stream->Bytes();
        return true;
    }
    std::map<std::string, std::string> files;
};

// A picture that knows only its size: 32 x 32 when loaded from a file that exists.
class FakePicture final : public ADBaseGE256 {
public:
    ~FakePicture() = default;
    // A failed load also resets the size to 0 x 0, so a picture that loaded before reports nothing
    // once a load fails.
    bool Load(const std::string& name, ADBaseFileSystem* files) override {
        loaded = files != nullptr && files->FileExists(name);
        width = height = loaded ? 32 : 0;
        return loaded;
    }
    bool Create(int32_t w, int32_t h) override {
        width = w;
        height = h;
        return loaded = true;
    }
    bool IsLoaded() override { return loaded; }
    bool Fill(uint8_t) override { return true; }
    // Only the size of the last opaque copy is kept; -1 means no copy has happened yet.
    bool DrawOpaquePart(int32_t, int32_t, ADBaseGE256*, int32_t, int32_t, int32_t columns,
                        int32_t rows) override {
        copiedColumns = columns;
        copiedRows = rows;
        return true;
    }
    int32_t copiedColumns = -1;
    int32_t copiedRows = -1;
};

// Remembers the texts it draws.
class RecordingText final : public ADBaseTextEngine {
public:
    ~RecordingText() = default;
    bool DrawText(ADBaseGE256*, int32_t, int32_t, int32_t, const std::string& text) override {
        texts.push_back(text);
        return true;
    }
    std::vector<std::string> texts;
};

class FakeScreen final : public ADBaseScreen {
public:
    ~FakeScreen() = default;
    ADBaseDirectDrawSurface* CreateSurfaceFromPicture(ADBaseGE256*) override {
        ++surfaces;
        return new ADBaseDirectDrawSurface();
    }
    void DrawSurface(int32_t x, int32_t y, int32_t, int32_t, ADBaseDirectDrawSurface*) override {
        drawn.push_back({x, y});
    }
    void Present() override { ++presented; }
    int surfaces = 0;
    int presented = 0;
    std::vector<std::pair<int32_t, int32_t>> drawn;
};

class FakeUser final : public ADBaseUser {
public:
    ~FakeUser() = default;
};

class RecordingSound final : public ADBaseSound {
public:
    ~RecordingSound() = default;
    // Names outside this fixed table give -1, in the way an unknown sound would.
    int32_t SoundId(const std::string& name, int32_t) override {
        static const std::map<std::string, int32_t> kIds{
            {"Step", 1}, {"VolloHurt", 2}, {"VolloPause", 3}, {"Ambient", 4}, {"Stomp", 5}};
        auto it = kIds.find(name);
        return it == kIds.end() ? -1 : it->second;
    }
    bool Play(int32_t id, int32_t volume, bool loop) override {
        plays.push_back({id, volume, loop});
        return true;
    }
    struct Call {
        int32_t id, volume;
        bool loop;
    };
    std::vector<Call> plays;
};

// A context whose host hands out fake characters.
struct Stage {
    // Answers four messages and returns false for any other. Every object it hands out is tracked:
    // characters in made, which is never pruned, and pictures in madePictures and the pictures
    // count until they are given back. Returned characters are only counted.
    static bool Host(void* self, int32_t message, int32_t param1, void* param2) {
        auto* stage = static_cast<Stage*>(self);
        if (message == HM_OBTAIN_BY_TYPE && param1 == TYPE_CHARACTER) {
            auto* c = new FakeCharacter();
            stage->made.push_back(c);
            auto* result = static_cast<ObtainResult*>(param2);
            result->ok = true;
            result->object = c;
            return true;
        }
        if (message == HM_OBTAIN_IMAGE) {
            auto* result = static_cast<ObtainResult*>(param2);
            result->ok = true;
            auto* picture = new FakePicture();
            result->object = picture;
            stage->madePictures.push_back(picture);
            ++stage->pictures;
            return true;
        }
        if (message == HM_RETURN_IMAGE) {
            auto* picture = static_cast<FakePicture*>(static_cast<ADBaseGE256*>(param2));
            std::erase(stage->madePictures, picture);
            delete picture;
            --stage->pictures;
            return true;
        }
        if (message == HM_RETURN_BY_TYPE) {
            delete static_cast<FakeCharacter*>(static_cast<ADBaseCharacter*>(param2));
            ++stage->returned;
            return true;
        }
        return false;
    }

    // The character files must be in files before MakeCharacter, because a character's Load fails
    // for any file that does not exist. Without a user, context.user is null.
    explicit Stage(bool withUser = true) {
        ADUseVirtualClock(true, 100000);
        ADClearKeyStates();
        context.callback = {&Stage::Host, this};
        context.fileSystem = &files;
        context.soundSystem = &sound;
        context.user = withUser ? &user : nullptr;
        context.screen = &screen;
        files.files["vollo.chr"] = "Move:0,1,0,0\n";
        files.files["thing.chr"] = "Move:0,1,0,0\n";
        files.files["flag.chr"] = "Move:0,1,0,0\nMove:1,2,0,0\nLogic:30\n";
        level = std::make_unique<ADLevel>(context);
        level->player.characterFile = "vollo.chr";
        level->player.MakeCharacter();
    }
    // The level is destroyed first, while files, sound and this object's counters still exist,
    // since giving its characters and pictures back calls Host; only then are the keys and the
    // clock reset.
    ~Stage() {
        level.reset();
        ADClearKeyStates();
        ADUseVirtualClock(false);
    }

    ADVollo& Player() { return level->player; }
    FakeCharacter& Figure() { return *static_cast<FakeCharacter*>(level->player.character); }
    ADCharacterList& Characters() { return level->parallax.At(1)->characters; }
    // A ground polygon of the type through the points.
    void Ground(int32_t type, std::initializer_list<ADPolyPoint> points) {
        // Polygons are named g0, g1 and so on, by the count before each is added, so the names
        // stay unique. BuildPolygon runs only after every point has been added.
        ADGroundPolygon& p = level->ground.Add("g" + std::to_string(level->ground.Count()));
        p.type = type;
        for (const ADPolyPoint& point : points) {
            p.AddPoint(point.x, point.y);
        }
        p.BuildPolygon();
    }
    // Places the player, ready to play: no recovery from the start.
    void Place(int32_t x, int32_t y) {
        Player().x = x;
        Player().y = y;
        Player().recovering = false;
    }
    // n level steps, 40 ms apart; the result of the last one.
    int32_t Steps(int n) {
        int32_t result = 0;
        for (int i = 0; i < n; ++i) {
            ADAdvanceVirtualClock(40);
            result = level->Tick();
        }
        return result;
    }

    WritableFiles files;
    FakeScreen screen;
    int pictures = 0;
    std::vector<FakePicture*> madePictures; // those not given back
    RecordingSound sound;
    FakeUser user;
    ADLevelContext context;
    std::unique_ptr<ADLevel> level;
    std::vector<FakeCharacter*> made;
    int returned = 0;
};
