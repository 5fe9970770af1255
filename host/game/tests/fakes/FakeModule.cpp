// Do-nothing stand-ins for the game's modules, one build per family (FAKE_FAMILY), so that the host's
// start-up and game assembly can be run with a plug-in folder that lacks any one of them. Every call
// the host makes is appended to the file named by VOLLO_FAKE_LOG as "<type id> <operation>".
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "ADBaseAnimations.h"
#include "ADBaseDrawEngine.h"
#include "ADBaseFileSystem.h"
#include "ADBaseImageCache.h"
#include "ADBasePen.h"
#include "ADBaseQuizwork.h"
#include "ADBaseScreen.h"
#include "ADBaseSound.h"
#include "ADBaseStagework.h"
#include "ADBaseTextEngine.h"
#include "ADBaseTool.h"
#include "ADBaseUsers.h"
#include "ADDeviceContext.h"
#include "ADPluginModule.h"

namespace {
// Does nothing when VOLLO_FAKE_LOG is unset. The file is opened in append mode and closed on every
// call, so lines from every fake module gather in one file and each is flushed before the call
// returns. A failed open drops the line.
void Log(int32_t typeId, const std::string& what) {
    const char* path = std::getenv("VOLLO_FAKE_LOG");
    if (path == nullptr) {
        return;
    }
    if (FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%d %s\n", typeId, what.c_str());
        std::fclose(f);
    }
}

// Only the presence of the variable counts; its value is never read.
bool EnvSet(const char* name) {
    return std::getenv(name) != nullptr;
}

// Adds only a destructor that logs "destroyed" under the object's typeId, so a test can see which
// objects the host freed. this-> is needed because typeId lives in the dependent base.
template <class Interface> class Fake : public Interface {
public:
    ~Fake() { Log(this->typeId, "destroyed"); }
};

// These two override nothing, so their destruction is the only thing they log.
class FakePicture : public Fake<ADPluginObject> {};
class FakeDrawEngine : public Fake<ADBaseDrawEngine> {};

class FakeScreen : public Fake<ADBaseScreen> {
public:
    // Logs the requested size and windowed flag. It then reports failure while
    // FAKE_OPENSCREEN_FAIL is set, which lets a test take the host down its failed-open path.
    bool OpenScreen(void*, ADGameView*, int32_t width, int32_t height, int32_t, int32_t,
                    int32_t windowed) override {
        Log(typeId, "OpenScreen " + std::to_string(width) + "x" + std::to_string(height) + " windowed " +
                        std::to_string(windowed));
        return !EnvSet("FAKE_OPENSCREEN_FAIL");
    }
    void CloseScreen() override { Log(typeId, "CloseScreen"); }
    void WindowMoved() override { Log(typeId, "WindowMoved"); }
    void SetTransparentIndex(int32_t index) override {
        Log(typeId, "SetTransparentIndex " + std::to_string(index));
    }
};

class FakeImageCache : public Fake<ADBaseImageCache> {
public:
    // Returns 1 for every file name without reading the file.
    int32_t LoadIdFile(const std::string& fileName, ADBaseFileSystem*) override {
        Log(typeId, "LoadIdFile " + fileName);
        return 1;
    }
    void Clear() override { Log(typeId, "Clear"); }
    int32_t DropDisplayCopies() override {
        Log(typeId, "DropDisplayCopies");
        return 0;
    }
};

class FakeAnimations : public Fake<ADBaseAnimations> {
public:
    // Returns 1 for every file name without reading anything.
    int32_t Load(ADBaseImageCache*, const std::string& fileName, ADBaseFileSystem*) override {
        Log(typeId, "Load " + fileName);
        return 1;
    }
    void Clear() override { Log(typeId, "Clear"); }
};

class FakeLevel : public Fake<ADBaseStagework> {
public:
    void StopLevel() override { Log(typeId, "StopLevel"); }
    // Logs the message number and returns false for every message.
    bool HandleMessage(int32_t message, int32_t, void*) override {
        Log(typeId, "HandleMessage " + std::to_string(message));
        return false;
    }
};

class FakeTextEngine : public Fake<ADBaseTextEngine> {
public:
    bool Setup(void*, ADBaseFileSystem*) override {
        Log(typeId, "Setup");
        return true;
    }
    int32_t LoadFont(const std::string& name, int32_t flag) override {
        Log(typeId, "LoadFont " + name + " " + std::to_string(flag));
        return 0;
    }
    void Clear() override { Log(typeId, "Clear"); }
};

class FakeSound : public Fake<ADBaseSound> {
public:
    void SetMuted(int32_t muted) override { Log(typeId, "SetMuted " + std::to_string(muted)); }
    void Clear() override { Log(typeId, "Clear"); }
    bool LoadSounds(void*, ADBaseFileSystem*, const std::string&) override {
        Log(typeId, "LoadSounds");
        return true;
    }
    bool AddSound(const std::string& name, const std::string& file) override {
        Log(typeId, "AddSound " + name + " " + file);
        return true;
    }
    // Returns 7 for any name and is not logged.
    int32_t SoundId(const std::string&, int32_t) override { return 7; }
    // Sets pollsLeft to 3. IsPlaying's post-decrement then answers true, true, true (3, 2, 1 > 0)
    // and false from the fourth poll on, so a wait for the sound ends after three polls.
    bool Play(int32_t id, int32_t volume, bool loop) override {
        Log(typeId, "Play " + std::to_string(id) + " " + std::to_string(volume) + " " + std::to_string(loop));
        pollsLeft = 3;
        return true;
    }
    bool IsPlaying(int32_t) override { return pollsLeft-- > 0; }
    void Stop(int32_t id) override { Log(typeId, "Stop " + std::to_string(id)); }
    void ReleaseSound(int32_t id) override { Log(typeId, "ReleaseSound " + std::to_string(id)); }
    void RemoveSound(const std::string& name) override { Log(typeId, "RemoveSound " + name); }

private:
    int pollsLeft = 0;
};

class FakeQuizwork : public Fake<ADBaseQuizwork> {
public:
    // Logs the screen and problem names and whether a file system was passed. FAKE_THROW_ON_SETUP
    // throws before the screen engine is stored, so the host sees an exception from Setup.
    bool Setup(void*, const std::string& screens, const std::string& problems, ADBaseScreen* screenEngine,
               ADBaseImageCache*, ADBaseAnimations*, ADBaseFileSystem* files, ADBaseTextEngine*,
               ADBaseDrawEngine*, ADBaseSound*) override {
        Log(typeId, "Setup " + screens + " " + problems + (files != nullptr ? " files" : " nofiles"));
        if (EnvSet("FAKE_THROW_ON_SETUP")) {
            throw std::runtime_error("Setup went wrong");
        }
        screen = screenEngine;
        return true;
    }
    bool SetTools(ADBaseTool* compass, ADBaseTool* ruler, ADBaseTool* protractor, ADBaseTool* eraser,
                  ADBaseTool* freehandPen, ADBaseTool* linePen, ADBaseTool* calculator,
                  ADBaseTool* spreadsheet, ADBaseTool* diagram, ADBaseTool* textTool,
                  ADBaseTool* table) override {
        // Lists the eleven tools' typeIds in parameter order, writing "null" for each empty slot.
        // A test can thus see which slot a missing tool module left empty.
        std::string ids;
        for (ADBaseTool* tool : {compass, ruler, protractor, eraser, freehandPen, linePen, calculator,
                                 spreadsheet, diagram, textTool, table}) {
            ids += " " + (tool != nullptr ? std::to_string(tool->typeId) : std::string("null"));
        }
        Log(typeId, "SetTools" + ids);
        return true;
    }
    bool SetLevel(ADBaseStagework* level, ADBaseImageCache*, ADBaseAnimations*) override {
        // A null level is logged as 0.
        Log(typeId, "SetLevel " + std::to_string(level != nullptr ? level->typeId : 0));
        return true;
    }
    void SetUsers(ADBaseUsers* users) override { Log(typeId, "SetUsers " + std::to_string(users->Count())); }
    void FreeScreens() override { Log(typeId, "FreeScreens"); }
    int32_t TickOnBeat() override {
        Log(typeId, "TickOnBeat");
        // Every call answers TICK_STEPPED.
        return TICK_STEPPED;
    }
    // The throw is checked first, then the close request to the host, then drawing. With several
    // FAKE_ variables set, a throw prevents the other two.
    int32_t Tick() override {
        Log(typeId, "Tick");
        if (EnvSet("FAKE_THROW_ON_TICK")) {
            throw std::runtime_error("Tick went wrong");
        }
        if (EnvSet("FAKE_CLOSE_ON_TICK")) {
            CallHost(HM_CLOSE, 0, nullptr);
        }
        if (EnvSet("FAKE_DRAW_ON_TICK") && screen != nullptr) {
            DrawTestCard();
        }
        return 0;
    }
    void KeyDown(int32_t key) override { Log(typeId, "KeyDown " + std::to_string(key)); }
    int32_t KeyPress(int32_t character) override {
        Log(typeId, "KeyPress " + std::to_string(character));
        return 0;
    }
    int32_t KeyUp(int32_t key) override {
        Log(typeId, "KeyUp " + std::to_string(key));
        return 0;
    }
    // Remembers the press so the test card's cross marks it.
    int32_t MouseDown(int32_t x, int32_t y) override {
        Log(typeId, "MouseDown " + std::to_string(x) + "," + std::to_string(y));
        downX = x;
        downY = y;
        return 0;
    }
    int32_t MouseMove(int32_t x, int32_t y) override {
        Log(typeId, "MouseMove " + std::to_string(x) + "," + std::to_string(y));
        return 0;
    }
    void MouseUp(int32_t x, int32_t y) override {
        Log(typeId, "MouseUp " + std::to_string(x) + "," + std::to_string(y));
    }

private:
    // With FAKE_DRAW_ON_TICK: a frame through the real screen engine, with a border on the play
    // frame's outermost pixels and a cross where the pointer last went down, to look at the game
    // panel's scaling and pointer mapping without the real problem screens.
    void DrawTestCard() {
        screen->Clear(12);
        // If GetDC gives no context, nothing is drawn, but the frame is still presented.
        if (ADDeviceContext* dc = screen->GetDC()) {
            const int32_t w = dc->Width();
            const int32_t h = dc->Height();
            // Uses the context's full width and height, so the border lies on the outermost pixels
            // the play frame has.
            dc->FrameRect(0, 0, w, h, ADRgb(255, 255, 0));
            dc->SetPen(ADRgb(255, 0, 0), 1);
            // A horizontal stroke, then a vertical one, through the last press point.
            dc->MoveTo(downX - 10, downY);
            dc->LineTo(downX + 11, downY);
            dc->MoveTo(downX, downY - 10);
            dc->LineTo(downX, downY + 11);
            dc->SetTextColor(ADRgb(255, 255, 255));
            dc->SetFont("Comic Sans MS", 24, true);
            dc->TextOut(20, 20,
                        std::to_string(w) + " x " + std::to_string(h) + ", pointer " + std::to_string(downX) +
                            "," + std::to_string(downY));
            // Released only inside the if, since only then was a context obtained.
            screen->ReleaseDC(dc);
        }
        screen->Present();
    }

    ADBaseScreen* screen = nullptr;
    // Starting at −100, −100 keeps the cross outside the frame until the first press.
    int32_t downX = -100;
    int32_t downY = -100;
};

// Derives from ADBaseTool rather than Fake, so its destructor logs its own line with the x and y
// it inherits.
class FakeTool : public ADBaseTool {
public:
    ~FakeTool() override { Log(typeId, "destroyed at " + std::to_string(x) + "," + std::to_string(y)); }
    void SetFileSystem(ADBaseFileSystem* fileSystem) override {
        // Records whether a callback function was already set before the file system was handed
        // over, then passes the call on to the base.
        Log(typeId, "SetFileSystem" + std::string(Callback().function != nullptr ? " with callback" : ""));
        ADBaseTool::SetFileSystem(fileSystem);
    }
    void Clear() override { Log(typeId, "Clear"); }
};

class FakePen : public ADBasePen {
public:
    // Also logs the inherited lineMode, so a test can check the pen's state at teardown.
    ~FakePen() override {
        Log(typeId, "destroyed at " + std::to_string(x) + "," + std::to_string(y) + " line mode " +
                        std::to_string(lineMode));
    }
    void SetFileSystem(ADBaseFileSystem* fileSystem) override {
        Log(typeId, "SetFileSystem");
        ADBaseTool::SetFileSystem(fileSystem);
    }
    void Clear() override { Log(typeId, "Clear"); }
};

// Serves the files of a folder; the packed kind reads the folder "<packed file>.content/".
class FakeFiles : public Fake<ADBaseFileSystem> {
public:
    // The call is logged before the failure switch, so even a forced failure shows up in the log.
    // The error_code overloads make a missing path answer false instead of throwing.
    bool Open(const std::string& root, const std::string& lang) override {
        Log(typeId, "Open " + root + " " + lang);
        language = lang;
        std::error_code error;
        if (EnvSet("FAKE_FILES_OPEN_FAIL")) {
            return false;
        }
        // The packed kind needs root to be a regular file, but serves its files from the sibling
        // folder root + ".content/".
        if (typeId == TYPE_FILES_PACKED) {
            folder = root + ".content/";
            return std::filesystem::is_regular_file(root, error);
        }
        // Names are later appended to root as given, with no separator added between them.
        folder = root;
        return std::filesystem::is_directory(root, error);
    }
    // Turns backslashes into slashes and reads the whole file into memory. The caller owns the
    // returned stream and hands it back to CloseFile. A file that cannot be opened gives nullptr.
    ADStream* OpenFile(const std::string& name) override {
        std::string path = name;
        for (char& c : path) {
            if (c == '\\') {
                c = '/';
            }
        }
        std::ifstream in(folder + path, std::ios::binary);
        if (!in) {
            return nullptr;
        }
        std::stringstream bytes;
        bytes << in.rdbuf();
        return new ADStream(bytes.str());
    }
    void CloseFile(ADStream* stream) override { delete stream; }

private:
    std::string folder;
};

#if FAKE_FAMILY == 2000
// Each build compiles exactly one kTypes list, chosen by FAKE_FAMILY. A family with no list stops
// the build at the #error below.
const ADPluginType kTypes[] = {ADPluginTypeOf<FakePicture>(TYPE_GE256, "Picture")};
#elif FAKE_FAMILY == 4010
const ADPluginType kTypes[] = {ADPluginTypeOf<FakeScreen>(TYPE_SCREEN_ENGINE, "Screen")};
#elif FAKE_FAMILY == 7000
const ADPluginType kTypes[] = {ADPluginTypeOf<FakeAnimations>(TYPE_ANIMATIONS, "Animations"),
                               ADPluginTypeOf<FakeImageCache>(TYPE_IMAGE_CACHE, "ImageCache")};
#elif FAKE_FAMILY == 5020
const ADPluginType kTypes[] = {ADPluginTypeOf<FakeLevel>(TYPE_STAGEWORK, "Level")};
#elif FAKE_FAMILY == 1000
const ADPluginType kTypes[] = {ADPluginTypeOf<FakeTextEngine>(TYPE_TEXT_ENGINE, "TextEngine")};
#elif FAKE_FAMILY == 6500
const ADPluginType kTypes[] = {ADPluginTypeOf<FakeDrawEngine>(TYPE_DRAW_ENGINE, "DrawEngine")};
#elif FAKE_FAMILY == 5000
const ADPluginType kTypes[] = {ADPluginTypeOf<FakeSound>(TYPE_SOUND, "Sound")};
#elif FAKE_FAMILY == 5010
const ADPluginType kTypes[] = {ADPluginTypeOf<FakeQuizwork>(TYPE_QUIZWORK, "Quizwork")};
#elif FAKE_FAMILY == 5500
// Defining FAKE_NO_TABLE drops the table tool, so the host can be run without it while the other
// tools stay present.
const ADPluginType kTypes[] = {
    ADPluginTypeOf<FakeTool>(TYPE_TOOL_COMPASS, "Compass"),
    ADPluginTypeOf<FakeTool>(TYPE_TOOL_RULER, "Ruler"),
    ADPluginTypeOf<FakeTool>(TYPE_TOOL_PROTRACTOR, "Grad"),
    ADPluginTypeOf<FakeTool>(TYPE_TOOL_ERASER, "Eraser"),
    ADPluginTypeOf<FakePen>(TYPE_TOOL_PEN, "Pen"),
    ADPluginTypeOf<FakeTool>(TYPE_TOOL_TEXT, "Text"),
    ADPluginTypeOf<FakeTool>(TYPE_TOOL_CALCULATOR, "Calc"),
    ADPluginTypeOf<FakeTool>(TYPE_TOOL_DIAGRAM, "Diagram"),
    ADPluginTypeOf<FakeTool>(TYPE_TOOL_SPREADSHEET, "Excel"),
#ifndef FAKE_NO_TABLE
    ADPluginTypeOf<FakeTool>(TYPE_TOOL_TABLE, "Table"),
#endif
};
#elif FAKE_FAMILY == 6600
// Both file-system kinds share FakeFiles and are told apart in Open by their typeId.
const ADPluginType kTypes[] = {ADPluginTypeOf<FakeFiles>(TYPE_FILES_FOLDER, "Folder"),
                               ADPluginTypeOf<FakeFiles>(TYPE_FILES_PACKED, "Packed")};
#else
#error "FAKE_FAMILY names no module"
#endif

// The module's name comes from FAKE_NAME, and its family number is the same FAKE_FAMILY that chose
// kTypes.
const ADPluginModule kModule{FAKE_NAME, "Stand-in for the host tests", "1.0.0.0", FAKE_FAMILY, kTypes};
} // namespace

VOLLO_PLUGIN_EXPORTS(kModule)
