/*
 * Runs the game in one process: the constructor reads the settings and prepares the users list and
 * the statistics client, and Create loads the plug-ins, the game's file system and the language
 * table. StartGame then builds the screen, image caches, animations, engines, problem-screen
 * object and tools from the plug-in handler in a fixed order, and Teardown gives them all back.
 * While playing, timer and beat ticks drive steps of the problem-screen object, and keys and mouse
 * events are passed on to it. Modules call back through HostCallback, which hands each message to
 * ADHostDispatch.
 */
#include "ADVolloHost.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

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
#include "ADExceptionText.h"
#include "ADHttpStatClient.h"
#include "ADMessageBox.h"
#include "ADPluginHandler.h"
#include "ADTicks.h"
#include "ADVolloView.h"
#include "BHRegistry.h"
#include "HostMessages.h"

#ifndef VOLLO_VERSION_MAJOR
// Used when the build gives no version, so WindowCaption then reads "v 0.0".
#define VOLLO_VERSION_MAJOR 0
#endif
#ifndef VOLLO_VERSION_MINOR
#define VOLLO_VERSION_MINOR 0
#endif

namespace {
// When both this file and the folder exist, CreateFileSystem takes the file.
constexpr const char* kDataFileName = "GameData.dta";
constexpr const char* kDataFolderName = "GameData";
constexpr const char* kErrorCaption = "Error";
// The palette index the game's pictures use for "nothing here".
constexpr int32_t kTransparentIndex = 11;

// The application object's cursor service has no context; it reaches the one host of the process.
ADVolloHost* cursorHost = nullptr;

// Fits the application object's message-box hook onto ADMessageBox.
int ApplicationMessageBox(const std::string& text, const std::string& caption, int buttons) {
    return ADMessageBox(text, caption, buttons);
}

// Does nothing when no host is alive.
void ApplicationSetCursor(int16_t cursorId) {
    if (cursorHost != nullptr) {
        cursorHost->SetCursor(cursorId);
    }
}

// Only the exact value "1" turns it off; "true" or "yes" still count as interactive. It decides
// only whether failures are also written to stderr; the message box is shown either way.
bool Interactive() {
    const char* flag = std::getenv("VOLLO_NONINTERACTIVE");
    return flag == nullptr || std::string(flag) != "1";
}
} // namespace

// The users list needs the multi-user flag before any file name or log-in. In multi-user mode no
// file name is set, so Save never writes the users file then.
ADVolloHost::ADVolloHost(std::string folder) : programFolder(std::move(folder)) {
    settings.ReadIni(programFolder + "vollo.ini");
    BHRegistry registry;
    settings.ReadRegistry(registry);
    users.SetMultiUser(settings.multiUser);
    // Made in both modes and lent to the list, which keeps the raw pointer; it lives as long as
    // this host.
    statClient = std::make_unique<ADHttpStatClient>(settings.serverName, settings.serverCaFile);
    users.SetStatClient(statClient.get());
    if (!settings.multiUser) {
        // The single-user list lives beside the settings store's values of this installation.
        users.SetFileName(
            (std::filesystem::path(registry.KeyFolder(settings.registryKey)) / "users.json").string());
        users.Load();
    }
    // Runs after Load so the file's records come first and the demo user is inserted only when the
    // file lacked it.
    users.EnsureDemoUser();
    application.messageBox = ApplicationMessageBox;
    application.setCursor = ApplicationSetCursor;
    // The most recently constructed host receives cursor calls.
    cursorHost = this;
}

ADVolloHost::~ADVolloHost() {
    // Modules are given back while the handler still exists; only then is the handler released and
    // the users saved, to the file or to the server.
    Teardown();
    handler.reset();
    users.Save();
    users.ClearUsers();
    language.reset();
    // Cleared only when it still points here, so a later host keeps its cursor hook.
    if (cursorHost == this) {
        cursorHost = nullptr;
    }
}

// Records the failure for later reading and returns false, so each step can end with return
// Fail(...).
bool ADVolloHost::Fail(const std::string& text) {
    startupFailed = true;
    failureText = text;
    if (Interactive()) {
        std::cerr << "vollo: " << text << '\n';
    }
    ADMessageBox(text, kErrorCaption, MB_OK);
    return false;
}

bool ADVolloHost::Create() {
    // The handler comes first because the file system itself is a plug-in object.
    handler = std::make_unique<ADPluginHandler>(&application);
    handler->LoadDirectory(programFolder + "Plugins/");

    std::error_code error;
    // The error_code forms do not throw on a missing path; only the two results matter, so one
    // error object serves both calls.
    const bool haveFile = std::filesystem::is_regular_file(programFolder + kDataFileName, error);
    const bool haveFolder = std::filesystem::is_directory(programFolder + kDataFolderName, error);
    if (!haveFile && !haveFolder) {
        return Fail("Could not load Game data files, check the installation.");
    }
    if (!CreateFileSystem()) {
        return Fail("Could not load File System, check the installation.");
    }
    // The language table is read through the file system just opened, so the order of these steps
    // matters.
    const std::optional<std::string> table = ADReadGameFile(files, settings.LanguageFile());
    if (!table) {
        return Fail("Could not load Language settings, check the installation.");
    }
    language = std::make_unique<BHLanguage>(*table);
    return true;
}

bool ADVolloHost::CreateFileSystem() {
    std::error_code error;
    if (std::filesystem::is_regular_file(programFolder + kDataFileName, error)) {
        files = static_cast<ADBaseFileSystem*>(handler->Create(TYPE_FILES_PACKED));
        dataRoot = programFolder + kDataFileName;
    } else {
        files = static_cast<ADBaseFileSystem*>(handler->Create(TYPE_FILES_FOLDER));
        dataRoot = programFolder + kDataFolderName + "/";
    }
    if (files == nullptr) {
        return false;
    }
    // On a failed Open the object is given back and files is null again, which ReadyToAssemble and
    // LauncherFileSystem test before trying once more.
    if (!files->Open(dataRoot, settings.language)) {
        GiveBack(files);
        return false;
    }
    return true;
}

// Falls back to the key itself, so before Create, Text("Caption") returns "Caption".
std::string ADVolloHost::Text(const std::string& key) const {
    return language ? language->GetText(key) : key;
}

std::string ADVolloHost::WindowCaption() const {
    return Text("Caption") + " - v " + std::to_string(VOLLO_VERSION_MAJOR) + "." +
           std::to_string(VOLLO_VERSION_MINOR);
}

std::string ADVolloHost::LauncherPictureBytes() {
    // An empty string when the picture cannot be read.
    return ADReadGameFile(files, settings.LauncherPicture()).value_or(std::string());
}

// Returns the handler's object for typeId cast to T, or null when the handler makes none.
template <class T> T* ADVolloHost::CreateAs(int32_t typeId) {
    return static_cast<T*>(handler->Create(typeId));
}

ADBaseFileSystem* ADVolloHost::LauncherFileSystem() {
    // The launcher may reopen the file system only while no game runs.
    if (files == nullptr && handler != nullptr && !playing) {
        CreateFileSystem();
    }
    return files;
}

// Nulling the pointer makes a second GiveBack of the same field do nothing, so Teardown can run
// more than once.
template <class T> void ADVolloHost::GiveBack(T*& object) {
    if (object != nullptr) {
        handler->Destroy(object);
        object = nullptr;
    }
}

// Unlike Fail it gives back everything built so far and leaves startupFailed alone, so a later
// start can be tried.
bool ADVolloHost::StartFailed(const std::string& text) {
    Teardown();
    failureText = text;
    if (Interactive()) {
        std::cerr << "vollo: " << text << '\n';
    }
    ADMessageBox(text, kErrorCaption, MB_OK);
    return false;
}

bool ADVolloHost::StartGame() {
    // A module call that throws during the assembly fails the start like a step that returns
    // failure: everything is given back and the "Error" box shows what went wrong.
    try {
        return AssembleGame();
    } catch (...) {
        return StartFailed(ADCurrentExceptionText());
    }
}

// Shows the current exception without tearing anything down; the game keeps running.
void ADVolloHost::ReportException() {
    const std::string text = ADCurrentExceptionText();
    if (Interactive()) {
        std::cerr << "vollo: " << text << '\n';
    }
    ADMessageBox(text, kErrorCaption, MB_OK);
}

bool ADVolloHost::AssembleGame() {
    // Stopped first so no tick arrives while the modules are built.
    if (view != nullptr) {
        view->StopTimer();
    }
    if (handler == nullptr || playing) {
        // A running game returns true without being rebuilt; without a handler the result is
        // false.
        return playing;
    }
    if (!ReadyToAssemble()) {
        return false;
    }
    // Made only to test that the handler can create this type, then given back at once.
    ADPluginObject* picture = handler->Create(TYPE_GE256);
    if (picture == nullptr) {
        return StartFailed("Could not load Lead Tools");
    }
    handler->Destroy(picture);

    if (view != nullptr) {
        // The game layout is shown before the screen opens, since OpenScreen receives the view's
        // game window.
        view->ShowGameLayout(settings.PlayWidth(), settings.PlayHeight(), settings.windowed);
    }
    // Stops at the first failing step; that step has already torn everything down through
    // StartFailed.
    if (!OpenScreenEngine() || !CreatePictureObjects() || !CreateEngines() || !CreateQuizwork()) {
        return false;
    }
    // Set only after every module exists, so ticks and Teardown see a complete game.
    playing = true;
    pacer.Start(ADStepPacer::Clock::now());
    if (view != nullptr) {
        view->StartTimer();
    }
    return true;
}

bool ADVolloHost::ReadyToAssemble() {
    // A single-user start with an empty list offers the settings, and it fails whether or not the
    // pupil accepts.
    if (!settings.multiUser && users.Count() == 0) {
        if (ADMessageBox(Text("ReqNoUsers"), Text("ReqNoUsersC"), MB_OKCANCEL) == IDOK && view != nullptr) {
            view->OpenSettings();
        }
        return false;
    }
    // A failed start gave the file system back; the launcher makes a new one for the next try.
    if (files == nullptr && !CreateFileSystem()) {
        failureText = "Could not load File System, check the installation.";
        ADMessageBox(failureText, kErrorCaption, MB_OK);
        return false;
    }
    return true;
}

bool ADVolloHost::OpenScreenEngine() {
    if ((screen = CreateAs<ADBaseScreen>(TYPE_SCREEN_ENGINE)) == nullptr) {
        return StartFailed("Could not load DirectDraw Engine");
    }
    // The callback is set before OpenScreen, so the screen can call back while opening.
    screen->SetHostCallback(HostCallback, this);
    if (!screen->OpenScreen(this, view != nullptr ? view->GameView() : nullptr, settings.PlayWidth(),
                            settings.PlayHeight(), 8, 0, settings.windowed ? 1 : 0)) {
        return StartFailed("Could not open screen");
    }
    screen->SetTransparentIndex(kTransparentIndex);
    return true;
}

// The two image caches and the two animation sets: the screens' own, loaded now, and the levels',
// which the levels fill.
bool ADVolloHost::CreatePictureObjects() {
    if ((imageCache = CreateAs<ADBaseImageCache>(TYPE_IMAGE_CACHE)) == nullptr) {
        return StartFailed("Could not load Image Cache");
    }
    imageCache->SetHostCallback(HostCallback, this);
    // Only the screens' cache gets the id file; the game cache stays empty for the levels.
    imageCache->LoadIdFile(settings.IdFile(), files);

    if ((gameImageCache = CreateAs<ADBaseImageCache>(TYPE_IMAGE_CACHE)) == nullptr) {
        return StartFailed("Could not load Game Image Cache");
    }
    gameImageCache->SetHostCallback(HostCallback, this);

    if ((animations = CreateAs<ADBaseAnimations>(TYPE_ANIMATIONS)) == nullptr) {
        return StartFailed("Could not load Animations");
    }
    animations->SetHostCallback(HostCallback, this);
    // The screens' animations take their pictures from the screens' image cache.
    animations->Load(imageCache, "animfile.txt", files);

    if ((gameAnimations = CreateAs<ADBaseAnimations>(TYPE_ANIMATIONS)) == nullptr) {
        return StartFailed("Could not load Game Animations");
    }
    gameAnimations->SetHostCallback(HostCallback, this);
    return true;
}

// The level object, the text engine with the score font, the draw engine and the sound system.
bool ADVolloHost::CreateEngines() {
    if ((level = CreateAs<ADBaseStagework>(TYPE_STAGEWORK)) == nullptr) {
        return StartFailed("Could not load Stagework");
    }
    level->SetHostCallback(HostCallback, this);

    if ((textEngine = CreateAs<ADBaseTextEngine>(TYPE_TEXT_ENGINE)) == nullptr) {
        return StartFailed("Could not load Text Engine");
    }
    textEngine->SetHostCallback(HostCallback, this);
    textEngine->Setup(this, files);
    // "Fonts\6_pack_poäng" in Windows-1252.
    textEngine->LoadFont("Fonts\\6_pack_po\xE4ng", 1);

    // The draw engine gets no host callback.
    if ((drawEngine = CreateAs<ADBaseDrawEngine>(TYPE_DRAW_ENGINE)) == nullptr) {
        return StartFailed("Could not load Draw Engine");
    }

    if ((sound = CreateAs<ADBaseSound>(TYPE_SOUND)) == nullptr) {
        return StartFailed("Could not load Sound System");
    }
    sound->SetHostCallback(HostCallback, this);
    // Muted is 1 when sound is off in the settings, else 0.
    sound->SetMuted(settings.soundOn ? 0 : 1);
    return true;
}

// The problem-screen object, given every engine, the users and the tools.
bool ADVolloHost::CreateQuizwork() {
    if ((quizwork = CreateAs<ADBaseQuizwork>(TYPE_QUIZWORK)) == nullptr) {
        return StartFailed("Could not load Quizwork");
    }
    quizwork->SetHostCallback(HostCallback, this);
    // Needs the screen, caches, animations and engines made by the earlier steps, which is why
    // this step comes last.
    quizwork->Setup(this, settings.ScreensFile(), settings.ProblemsFile(), screen, imageCache, animations,
                    files, textEngine, drawEngine, sound);
    quizwork->SetLevel(level, gameImageCache, gameAnimations);
    quizwork->SetUsers(&users);
    quizwork->SetTeacherChoices(settings.teacher);

    CreateTools();
    // Only the table tool decides the outcome; any other tool that could not be made is passed on
    // as null.
    if (table == nullptr) {
        return StartFailed("Could not create Tools.");
    }
    quizwork->SetTools(compass, ruler, protractor, eraser, freehandPen, linePen, calculator, spreadsheet,
                       diagram, textTool, table);
    return true;
}

// Each step stores the new tool, or null, in its field; only the calculator and spreadsheet get
// the host callback, the diagram keeps its own position, and the two pens share one type and
// differ only by line mode 0 or 1. A line mode of -1 marks a tool that is not a pen.
void ADVolloHost::CreateTools() {
    struct ToolStep {
        ADBaseTool** field;
        int32_t typeId;
        bool callback;
        bool place;
        int32_t x;
        int32_t y;
        int32_t lineMode; // pens only
    };
    const ToolStep steps[] = {
        {&compass, TYPE_TOOL_COMPASS, false, true, 100, 100, -1},
        {&ruler, TYPE_TOOL_RULER, false, true, 100, 100, -1},
        {&protractor, TYPE_TOOL_PROTRACTOR, false, true, 150, 120, -1},
        {&eraser, TYPE_TOOL_ERASER, false, true, -100, -100, -1},
        {&freehandPen, TYPE_TOOL_PEN, false, true, -100, -100, 0},
        {&linePen, TYPE_TOOL_PEN, false, true, -100, -100, 1},
        {&diagram, TYPE_TOOL_DIAGRAM, false, false, 0, 0, -1},
        {&textTool, TYPE_TOOL_TEXT, false, true, -100, -100, -1},
        {&calculator, TYPE_TOOL_CALCULATOR, true, true, 300, 200, -1},
        {&spreadsheet, TYPE_TOOL_SPREADSHEET, true, true, 40, 40, -1},
    };
    for (const ToolStep& step : steps) {
        ADBaseTool* tool = CreateAs<ADBaseTool>(step.typeId);
        *step.field = tool;
        if (tool == nullptr) {
            continue;
        }
        if (step.callback) {
            tool->SetHostCallback(HostCallback, this);
        }
        tool->SetFileSystem(files);
        tool->Clear();
        if (step.place) {
            tool->x = step.x;
            tool->y = step.y;
        }
        if (step.lineMode >= 0) {
            static_cast<ADBasePen*>(tool)->lineMode = step.lineMode;
        }
    }
    // The table tool is made apart from the steps: no file system and no position, only Clear.
    table = CreateAs<ADBaseTool>(TYPE_TOOL_TABLE);
    if (table != nullptr) {
        table->Clear();
    }
}

// The screen is closed first, the problem-screen object frees its screens and the level stops
// before each is given back; caches, animations, sound and the text engine are cleared before
// their release, and the file system goes last. Giving the file system back is why a later start
// must make a new one.
void ADVolloHost::Teardown() {
    if (view != nullptr) {
        view->StopTimer();
        view->ShowLauncherLayout();
    }
    playing = false;
    if (handler == nullptr) {
        return;
    }
    if (screen != nullptr) {
        screen->CloseScreen();
    }
    if (quizwork != nullptr) {
        quizwork->FreeScreens();
        GiveBack(quizwork);
    }
    if (level != nullptr) {
        level->StopLevel();
        GiveBack(level);
    }
    GiveBack(table);
    GiveBack(compass);
    GiveBack(ruler);
    GiveBack(protractor);
    GiveBack(eraser);
    GiveBack(freehandPen);
    GiveBack(linePen);
    GiveBack(calculator);
    GiveBack(spreadsheet);
    GiveBack(diagram);
    GiveBack(drawEngine);
    GiveBack(textTool);
    for (ADBaseAnimations** set : {&animations, &gameAnimations}) {
        if (*set != nullptr) {
            (*set)->Clear();
            GiveBack(*set);
        }
    }
    for (ADBaseImageCache** cache : {&imageCache, &gameImageCache}) {
        if (*cache != nullptr) {
            (*cache)->Clear();
            GiveBack(*cache);
        }
    }
    if (sound != nullptr) {
        sound->Clear();
        GiveBack(sound);
    }
    GiveBack(screen);
    if (textEngine != nullptr) {
        textEngine->Clear();
        GiveBack(textEngine);
    }
    GiveBack(files);
}

void ADVolloHost::TimerTick() {
    RunTimer(false);
}

void ADVolloHost::BeatTick() {
    RunTimer(true);
}

// Restarting the frame count and the pacer keeps the time the timer was off out of both.
void ADVolloHost::ResumeOnWindowTimer() {
    frames.Restart();
    pacer.Start(ADStepPacer::Clock::now());
    if (playing && view != nullptr) {
        view->StartTimer();
    }
}

namespace {
// Microseconds of the clock the game steps by: the virtual clock in scripted play, else the real one.
int64_t StepClockUs() {
    if (ADVirtualClockOn()) {
        // The virtual clock counts milliseconds, hence the factor 1000.
        return int64_t{ADGetTickCount()} * 1000;
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// The view's timer is off while the step runs and is started again only afterwards. A changed
// window position since the last tick is reported to the screen before the step.
void ADVolloHost::RunTimer(bool onBeat) {
    if (!playing) {
        return;
    }
    if (view != nullptr) {
        view->StopTimer();
        int32_t top = 0;
        int32_t left = 0;
        view->WindowPosition(top, left);
        if ((top != rememberedTop || left != rememberedLeft) && screen != nullptr) {
            screen->WindowMoved();
        }
        rememberedTop = top;
        rememberedLeft = left;
    }
    frames.TimerCalled();
    const auto now = ADStepPacer::Clock::now();
    // A plain tick always steps; a beat tick steps only when the pacer says the beat is due, and
    // only then is it marked as stepped. Example: a beat tick before the beat does no step but
    // still restarts the timer.
    const bool step = !onBeat || pacer.IsBeat(now);
    if (onBeat && step) {
        pacer.Stepped(now);
    }
    if (quizwork != nullptr && step) {
        // An exception out of a step is shown, and the game takes its next step.
        try {
            const int64_t startUs = StepClockUs();
            // Step time is counted only when the module reports a step actually taken, from the
            // start and end microseconds of the step clock.
            if ((onBeat ? quizwork->TickOnBeat() : quizwork->Tick()) == TICK_STEPPED) {
                frames.StepTaken(startUs, StepClockUs());
            }
        } catch (...) {
            ReportException();
        }
    }
    // The problem screens may have closed the window during the step: no further steps then.
    if (playing && !closing && view != nullptr) {
        view->StartTimer();
    }
}

void ADVolloHost::KeyDown(int32_t virtualKey) {
    if (quizwork != nullptr) {
        // Only the low 16 bits are passed on: 0x10041 becomes 0x41.
        quizwork->KeyDown(virtualKey & 0xFFFF);
    }
}

void ADVolloHost::KeyPress(int32_t character) {
    if (quizwork != nullptr) {
        // Only the low 8 bits: 0x1E4 becomes 0xE4.
        quizwork->KeyPress(character & 0xFF);
    }
}

void ADVolloHost::KeyUp(int32_t virtualKey) {
    if (quizwork != nullptr) {
        quizwork->KeyUp(virtualKey & 0xFFFF);
    }
}

void ADVolloHost::MouseDown(int32_t x, int32_t y) {
    if (quizwork != nullptr) {
        quizwork->MouseDown(x, y);
    }
}

void ADVolloHost::MouseMove(int32_t x, int32_t y) {
    if (quizwork != nullptr) {
        quizwork->MouseMove(x, y);
    }
}

void ADVolloHost::MouseUp(int32_t x, int32_t y) {
    if (quizwork != nullptr) {
        quizwork->MouseUp(x, y);
    }
}

void ADVolloHost::Close() {
    // Set before closing the window, so RunTimer does not start the timer again afterwards.
    closing = true;
    if (view != nullptr) {
        view->CloseWindow();
    }
}

void ADVolloHost::SetCursor(int16_t cursorId) {
    if (view != nullptr) {
        view->SetCursor(cursorId);
    }
}

// Both caches drop their copies, and the level gets the same request as a message.
void ADVolloHost::DropDisplayCopies() {
    if (imageCache != nullptr) {
        imageCache->DropDisplayCopies();
    }
    if (gameImageCache != nullptr) {
        gameImageCache->DropDisplayCopies();
    }
    if (level != nullptr) {
        level->HandleMessage(HM_DROP_DISPLAY_COPIES, 0, nullptr);
    }
}

void ADVolloHost::StatusText(const std::string& text) {
    if (view != nullptr && view->StatusBarVisible()) {
        // The caption and a tab come before the text; nothing is shown while the status bar is
        // hidden.
        view->SetStatusText(Text("Caption") + "\t" + text);
    }
}

// The context is the host given to SetHostCallback; without a host or a handler the message is not
// handled and false is returned.
bool ADVolloHost::HostCallback(void* context, int32_t message, int32_t param1, void* param2) {
    auto* host = static_cast<ADVolloHost*>(context);
    if (host == nullptr || host->handler == nullptr) {
        return false;
    }
    return ADHostDispatch(*host->handler, host, message, param1, param2);
}
