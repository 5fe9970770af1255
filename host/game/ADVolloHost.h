#pragma once
// The host's logic behind the main window: settings, plug-in handler, file system, language table,
// users and the play objects; start-up checks, game assembly, the game step, input forwarding and
// the teardown. Needs no display, so tests drive it with fake modules and a recording view.
#include <cstdint>
#include <memory>
#include <string>

#include "ADApplication.h"
#include "ADFrameTrace.h"
#include "ADHostMessages.h"
#include "ADHostSettings.h"
#include "ADStatClient.h"
#include "ADStepPacer.h"
#include "ADTrace.h"
#include "ADUsers.h"
#include "BHLanguage.h"

class ADBaseAnimations;
class ADBaseFileSystem;
class ADBaseImageCache;
class ADBaseDrawEngine;
class ADBaseQuizwork;
class ADBaseScreen;
class ADBaseSound;
class ADBaseStagework;
class ADBaseTextEngine;
class ADBaseTool;
class ADPluginHandler;
class ADPluginObject;
class ADVolloView;

class ADVolloHost final : public ADHostWindow {
public:
    // Construction: defaults, the INI file (programFolder + "vollo.ini"), the registry, the user
    // list with the demo pupil. programFolder ends with '/'.
    explicit ADVolloHost(std::string programFolder);
    // Program end: teardown, modules unloaded, user list saved and destroyed, language destroyed.
    ~ADVolloHost();
    ADVolloHost(const ADVolloHost&) = delete;
    ADVolloHost& operator=(const ADVolloHost&) = delete;

    void SetView(ADVolloView* window) { view = window; }

    // The creation event: modules, data check, file system, language table. On failure the message
    // box has been shown and StartupFailed() is true.
    bool Create();
    bool StartupFailed() const { return startupFailed; }
    const std::string& FailureText() const { return failureText; }

    // "Caption - v major.minor" for the window, and the launcher's texts.
    std::string WindowCaption() const;
    // The application's own title (what the desktop names the running program): "Caption".
    std::string ApplicationTitle() const { return Text("Caption"); }
    std::string Text(const std::string& key) const;
    // Bytes of the launcher picture, empty when the data has none.
    std::string LauncherPictureBytes();

    // The start button. Returns true when play is on.
    bool StartGame();
    // After a failed start and at program end.
    void Teardown();
    bool Playing() const { return playing; }

    // A call of a freely ticking timer (scripted play calls it every 8 ms of its clock): the
    // problem-screen object paces itself and takes a step when 40 ms have passed since its last one.
    void TimerTick();
    // A call of the window's timer, armed for the pacer's beat: on the beat the game takes one step
    // (ADBaseQuizwork::TickOnBeat), however soon after a late one; an early call only re-arms.
    void BeatTick();
    // Scripted play handed the running game to the window (the process is on the real clock again):
    // the pacer starts a fresh beat, the frame trace counts from here, and the window's timer runs.
    void ResumeOnWindowTimer();
    // Milliseconds until the next game step is due: what the window's timer waits.
    uint32_t NextStepDelayMs() const { return pacer.DelayMs(ADStepPacer::Clock::now()); }

    // Input of the window and the game panel; ignored unless a problem-screen object exists.
    void KeyDown(int32_t virtualKey);
    void KeyPress(int32_t character);
    void KeyUp(int32_t virtualKey);
    void MouseDown(int32_t x, int32_t y);
    void MouseMove(int32_t x, int32_t y);
    void MouseUp(int32_t x, int32_t y);

    // ADHostWindow: the window-side host messages.
    void Close() override;
    void SetCursor(int16_t cursorId) override;
    void DropDisplayCopies() override;
    void StatusText(const std::string& text) override;

    // The host callback every play object gets, with this object as its context.
    static bool HostCallback(void* context, int32_t message, int32_t param1, void* param2);

    ADHostSettings& Settings() { return settings; }
    ADUsers& Users() { return users; }
    ADStatClient* StatClient() { return statClient.get(); }
    BHLanguage* Language() { return language.get(); }
    ADPluginHandler* Handler() { return handler.get(); }
    ADBaseFileSystem* FileSystem() { return files; }
    // The file system for the launcher's own uses (the settings dialog's sound test): made again when
    // a failed start gave the last one back.
    ADBaseFileSystem* LauncherFileSystem();
    ADBaseQuizwork* Quizwork() { return quizwork; }
    ADBaseScreen* Screen() { return screen; }
    const std::string& ProgramFolder() const { return programFolder; }
    const std::string& DataRoot() const { return dataRoot; }
    ADApplication* Application() { return &application; }

private:
    bool CreateFileSystem();
    bool Fail(const std::string& text);
    bool StartFailed(const std::string& text);
    // Makes the game's objects in the order of the start-up table, each failure with its own text.
    bool AssembleGame();
    bool ReadyToAssemble();
    bool OpenScreenEngine();
    bool CreatePictureObjects();
    bool CreateEngines();
    bool CreateQuizwork();
    // Shows the exception being handled in the "Error" box; the game goes on.
    void ReportException();
    template <class T> void GiveBack(T*& object);
    template <class T> T* CreateAs(int32_t typeId);
    void CreateTools();

    std::string programFolder;
    ADHostSettings settings;
    std::unique_ptr<ADStatClient> statClient; // reads settings.serverName; outlives users
    ADUsers users;
    ADApplication application;
    ADVolloView* view = nullptr;
    std::unique_ptr<ADPluginHandler> handler;
    std::unique_ptr<BHLanguage> language;
    std::string dataRoot;
    bool startupFailed = false;
    std::string failureText;
    bool playing = false;
    bool closing = false; // the window was asked to close; the program is ending
    int32_t rememberedTop = 0;
    int32_t rememberedLeft = 0;
    // One timer call; onBeat: the window's beat (the pacer decides), else a free tick.
    void RunTimer(bool onBeat);
    ADStepPacer pacer;
    ADFrameTrace frames{ADTraceOn(ADTraceChannel::Frames)};

    ADBaseFileSystem* files = nullptr;
    ADBaseScreen* screen = nullptr;
    ADBaseImageCache* imageCache = nullptr;
    ADBaseImageCache* gameImageCache = nullptr;
    ADBaseAnimations* animations = nullptr;
    ADBaseAnimations* gameAnimations = nullptr;
    ADBaseStagework* level = nullptr;
    ADBaseTextEngine* textEngine = nullptr;
    ADBaseDrawEngine* drawEngine = nullptr;
    ADBaseSound* sound = nullptr;
    ADBaseQuizwork* quizwork = nullptr;
    ADBaseTool* compass = nullptr;
    ADBaseTool* ruler = nullptr;
    ADBaseTool* protractor = nullptr;
    ADBaseTool* eraser = nullptr;
    ADBaseTool* freehandPen = nullptr;
    ADBaseTool* linePen = nullptr;
    ADBaseTool* diagram = nullptr;
    ADBaseTool* textTool = nullptr;
    ADBaseTool* calculator = nullptr;
    ADBaseTool* spreadsheet = nullptr;
    ADBaseTool* table = nullptr;
};
