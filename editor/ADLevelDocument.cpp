/*
 * Edits a level by driving the game's own level engine. OpenData loads the plug-in modules and the
 * game data, builds the image cache, animations, screen, text and level objects, and keeps them in
 * Engine. Each edit is sent to the level engine as a message; apart from the ground file, the
 * document reads the level only through those messages. Undo, redo, Modified and the saved state
 * all work on snapshots: Snapshot has the level save itself while the file layer captures what it
 * writes into a set. Undo and redo put a snapshot's files into the changed overlay and restart the
 * level from them. Methods report failure through Fail, which sets lastError, and success through
 * Succeed.
 */
#include "ADLevelDocument.h"

#include <climits>
#include <cstring>
#include <filesystem>

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseImageCache.h"
#include "ADBaseScreen.h"
#include "ADBaseStagework.h"
#include "ADBaseTextEngine.h"
#include "ADBaseUsers.h"
#include "ADCheckContext.h"
#include "ADDataChecker.h"
#include "ADDeviceContext.h"
#include "ADEditorFiles.h"
#include "ADEditorGround.h"
#include "ADEditorLevelFiles.h"
#include "ADGameView.h"
#include "ADHostMessages.h"
#include "ADIniTable.h"
#include "ADLevelFilesCheck.h"
#include "ADPluginHandler.h"
#include "Encoding.h"
#include "HostMessages.h"
#include "ParseInt.h"

namespace {

// The game's palette, the transparent index of its pictures and the colour the view is cleared to.
const char kPaletteFile[] = "Palettes\\game.pal";
// The name the palette is loaded under and then selected by, in OpenData.
const char kPaletteName[] = "game";
constexpr int32_t kTransparentIndex = 11;
constexpr int32_t kBackgroundIndex = 0;
const char kScoreFont[] = "Fonts\\6_pack_po\xE4ng";
// How far the level's preview moves the view each step.
constexpr int32_t kPreviewStep = 10;
// The play plane: the plane of tiles and characters added outside their own modes.
constexpr int32_t kPlayTilePlane = EDITOR_TILES_PLAY;
// Used by AddTile and AddCharacter when the current mode is not of the item's own kind.
constexpr int32_t kPlayCharacterPlane = EDITOR_CHARACTERS_PLAY;
// Why a record of one kind is refused in the other modes.
const char kCharacterModes[] = "character settings belong to the character modes (5 to 7)";
// Passed as the refusal text to ExchangeRecord when the mode's kind does not match.
const char kLogicMode[] = "ladder rectangles belong to mode 9";
// An edit item record the level did not fill keeps this id.
constexpr int32_t kUnfilled = INT32_MIN;

// The pupil the level is started for; the editor does not play, so nobody is.
class EditorUser final : public ADBaseUser {
public:
    // Passed to StartLevel as the user the level belongs to.
    ~EditorUser() = default;
};

// Modules get the handler as their context, set in Engine::Make, and their host messages are
// forwarded to ADHostDispatch with a null second argument.
bool EditorHostCallback(void* context, int32_t message, int32_t param1, void* param2) {
    return ADHostDispatch(*static_cast<ADPluginHandler*>(context), nullptr, message, param1, param2);
}

// The editor keeps text as UTF-8 while the game data uses CP1252. Names go through ToData on the
// way in and FromData on the way out.
std::string ToData(const std::string& utf8) {
    return Utf8ToCp1252(utf8);
}

std::string FromData(const std::string& cp1252) {
    return Cp1252ToUtf8(cp1252);
}

// A data name as the editor keeps it: backslashes between the folder names.
std::string DataName(const std::string& name) {
    // Converted first and then slashed, so "Levels/Level1" becomes "Levels\Level1" in CP1252.
    std::string result = ToData(name);
    for (char& c : result) {
        if (c == '/') {
            c = '\\';
        }
    }
    return result;
}

// Record strings are converted to UTF-8; the id, coordinates and flag are copied unchanged.
ADEditorItem FromRecord(const ADEditItem& record) {
    ADEditorItem item;
    item.id = record.id;
    item.name = FromData(ADEditItem::Get(record.name));
    item.text = FromData(ADEditItem::Get(record.text));
    item.x = record.x;
    item.y = record.y;
    item.flag = record.flag;
    return item;
}

} // namespace

// Any mode not listed, including values out of range, gives NONE, which NeedEditable refuses.
ADEditorKind ADEditorKindOf(int32_t mode) {
    switch (mode) {
    case EDITOR_TILES_FAR:
    case EDITOR_TILES_PLAY:
    case EDITOR_TILES_FRONT:
        return ADEditorKind::TILES;
    case EDITOR_GROUND:
        return ADEditorKind::GROUND;
    case EDITOR_CHARACTERS_FAR:
    case EDITOR_CHARACTERS_PLAY:
    case EDITOR_CHARACTERS_FRONT:
        return ADEditorKind::CHARACTERS;
    case EDITOR_LOGIC:
        return ADEditorKind::LOGIC;
    default:
        return ADEditorKind::NONE;
    }
}

std::string ADEditorModeName(int32_t mode) {
    static const char* const names[kEditorModeCount] = {"all planes",
                                                        "tiles of the far plane",
                                                        "tiles of the play plane",
                                                        "tiles of the front plane",
                                                        "ground",
                                                        "characters of the far plane",
                                                        "characters of the play plane",
                                                        "characters of the front plane",
                                                        "the play plane",
                                                        "ladders and the player"};
    // Values outside 0 to kEditorModeCount - 1 give "no mode" rather than indexing past the table.
    return mode >= 0 && mode < kEditorModeCount ? names[mode] : "no mode";
}

// The game's objects the document drives, made by the plug-in modules, and the history.
struct ADLevelDocument::Engine {
    // Keeps the last frame the screen engine presented.
    struct FrameKeeper final : ADGameView {
        // The stride is in bytes, so each row is found by byte offset before the copy. The copy is
        // clipped to the picture's size, and a smaller frame leaves the rest of the earlier pixels
        // in place.
        void ShowFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) override {
            const int32_t w = std::min(width, ADEditorPicture::kWidth);
            const int32_t h = std::min(height, ADEditorPicture::kHeight);
            for (int32_t y = 0; y < h; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                                    static_cast<ptrdiff_t>(y) * stride);
                std::memcpy(&frame.pixels[static_cast<size_t>(y) * ADEditorPicture::kWidth], row,
                            static_cast<size_t>(w) * sizeof(uint32_t));
            }
        }
        ADEditorPicture frame;
    };

    // The order matters: the level is stopped before anything it uses is destroyed. The screen is
    // closed before it is destroyed, and the data file system goes last, after the files wrapper
    // that uses it has been reset.
    ~Engine() {
        if (level != nullptr) {
            level->StopLevel();
        }
        for (ADPluginObject* object :
             {static_cast<ADPluginObject*>(level), static_cast<ADPluginObject*>(text),
              static_cast<ADPluginObject*>(animations), static_cast<ADPluginObject*>(cache)}) {
            if (object != nullptr) {
                handler.Destroy(object);
            }
        }
        if (screen != nullptr) {
            screen->CloseScreen();
            handler.Destroy(screen);
        }
        files.reset();
        if (data != nullptr) {
            handler.Destroy(data);
        }
    }

    // The host callback is installed on each object made, so modules reach the host through the
    // handler. A null result is passed on for the caller to check.
    template <class T> T* Make(int32_t typeId) {
        auto* object = static_cast<T*>(handler.Create(typeId));
        if (object != nullptr) {
            object->SetHostCallback(&EditorHostCallback, &handler);
        }
        return object;
    }

    // The level's files as the level writes them now; false when a name was refused.
    bool Snapshot(const std::string& levelFile, ADEditorFileSet& set) {
        std::string name = levelFile;
        files->BeginCapture(&set);
        level->HandleMessage(SW_SAVE_LEVEL, 0, name.data());
        files->EndCapture();
        return set.Find(levelFile) != nullptr;
    }

    ADPluginHandler handler{nullptr};
    ADBaseFileSystem* data = nullptr;
    std::unique_ptr<ADEditorFiles> files;
    ADBaseImageCache* cache = nullptr;
    ADBaseAnimations* animations = nullptr;
    ADBaseScreen* screen = nullptr;
    ADBaseTextEngine* text = nullptr;
    ADBaseStagework* level = nullptr;
    EditorUser user;
    FrameKeeper view;
    // True only between a successful StartLevel and the next StartLevel.
    bool levelHeld = false;
    // Read from the level file's LevelData Width key in StartLevel; the picture width until then.
    int32_t levelWidth = ADEditorPicture::kWidth;
    // Snapshots from before each change. Redo holds the snapshots undone.
    std::vector<ADEditorFileSet> undo;
    std::vector<ADEditorFileSet> redo;
    // The snapshot at the last open or save, which Modified compares against. It stays empty for a
    // new level that is not yet in the data.
    ADEditorFileSet saved;
    // Taken at BeginDrag, so the whole drag becomes one undo step at EndDrag.
    ADEditorFileSet dragBefore;
    // The ground polygon of the selected point (ground mode).
    std::string groundPolygon;
    // Together with groundX and groundY, set by FindGroundPoint. Nudge, AddGroundPoint and SetItem
    // work on these values, not on a fresh pick.
    int32_t groundType = -1;
    int32_t groundX = 0;
    int32_t groundY = 0;
};

ADLevelDocument::ADLevelDocument() = default;

ADLevelDocument::~ADLevelDocument() = default;

bool ADLevelDocument::Fail(const std::string& message) {
    lastError = message;
    return false;
}

bool ADLevelDocument::Succeed() {
    lastError.clear();
    return true;
}

bool ADLevelDocument::OpenData(const std::string& path, const std::string& pluginFolder,
                               const std::string& language) {
    // The old engine is dropped first, so a failure leaves no data open. made is stored only on
    // success; on failure its destructor releases what was created.
    engine.reset();
    auto made = std::make_unique<Engine>();
    Engine& e = *made;
    if (e.handler.LoadDirectory(pluginFolder) == 0) {
        return Fail("no plug-in modules in " + pluginFolder);
    }
    std::error_code error;
    // The error_code overload does not throw. A folder is opened with a trailing "/", and anything
    // else is opened as a packed file.
    const bool folder = std::filesystem::is_directory(path, error);
    e.data = static_cast<ADBaseFileSystem*>(e.handler.Create(folder ? TYPE_FILES_FOLDER : TYPE_FILES_PACKED));
    if (e.data == nullptr || !e.data->Open(folder ? path + "/" : path, language)) {
        return Fail(path + ": no data folder and no readable packed data file");
    }
    e.files = std::make_unique<ADEditorFiles>(e.data);
    e.files->language = language;
    e.cache = e.Make<ADBaseImageCache>(TYPE_IMAGE_CACHE);
    e.animations = e.Make<ADBaseAnimations>(TYPE_ANIMATIONS);
    e.screen = e.Make<ADBaseScreen>(TYPE_SCREEN_ENGINE);
    e.text = e.Make<ADBaseTextEngine>(TYPE_TEXT_ENGINE);
    e.level = e.Make<ADBaseStagework>(TYPE_STAGEWORK);
    if (e.cache == nullptr || e.animations == nullptr || e.screen == nullptr || e.text == nullptr ||
        e.level == nullptr) {
        return Fail("the game's modules are not all in " + pluginFolder);
    }
    // The screen presents its frames to view, whose ShowFrame keeps the pixels that DrawView
    // copies.
    if (!e.screen->OpenScreen(nullptr, &e.view, ADEditorPicture::kWidth, ADEditorPicture::kHeight, 8, 0, 1)) {
        return Fail("the screen engine did not open");
    }
    e.screen->SetTransparentIndex(kTransparentIndex);
    // The palette is optional; without the file none is loaded or selected.
    if (ADBaseFileObject* palette = e.files->OpenFileObject(kPaletteFile)) {
        e.screen->LoadPalette(kPaletteName, palette);
        e.files->CloseFileObject(palette);
        e.screen->SelectPalette(kPaletteName);
    }
    e.text->Setup(nullptr, e.files.get());
    e.text->LoadFont(kScoreFont, 1);
    engine = std::move(made);
    dataPath = path;
    // The new engine holds no level yet.
    levelFile.clear();
    return Succeed();
}

// Collects the LevelData file of each section in every default language's demo screen file.
// Languages without that file are skipped. Empty entries and names whose ADDataKey matches one
// already seen are dropped, so each level appears once, in order of first appearance.
std::vector<std::string> ADLevelDocument::LevelFiles() const {
    std::vector<std::string> levels;
    if (engine == nullptr) {
        return levels;
    }
    for (const std::string& language : ADDataChecker::DefaultLanguages()) {
        const auto bytes = ADReadGameFile(engine->files.get(), "Vollo_" + language + "_Demo.txt");
        if (!bytes) {
            continue;
        }
        const ADIniTable screens(*bytes);
        for (const std::string& section : screens.SectionNames()) {
            const std::string level = screens.ReadString(section, "LevelData", "");
            bool known = level.empty();
            for (const std::string& seen : levels) {
                known = known || ADDataKey(seen) == ADDataKey(FromData(level));
            }
            if (!known) {
                levels.push_back(FromData(level));
            }
        }
    }
    return levels;
}

bool ADLevelDocument::HasLevel() const {
    return engine != nullptr && engine->levelHeld;
}

// Stops the current level and clears the animations and image cache before starting. levelHeld
// stays false if the start fails. The width falls back to the previous value when the file is
// unreadable or has no Width. The current mode is sent again so the engine edits in it, and the
// selection is cleared.
bool ADLevelDocument::StartLevel(const std::string& name) {
    Engine& e = *engine;
    e.level->StopLevel();
    e.levelHeld = false;
    e.animations->Clear();
    e.cache->Clear();
    if (!e.level->StartLevel(nullptr, name, e.animations, e.screen, e.text, e.cache, e.files.get(), nullptr,
                             &e.user)) {
        return Fail("there is no level file " + FromData(name) + " in the game data");
    }
    e.levelHeld = true;
    const auto bytes = ADReadGameFile(e.files.get(), name);
    e.levelWidth = bytes ? ADIniTable(*bytes).ReadInteger("LevelData", "Width", e.levelWidth) : e.levelWidth;
    e.level->HandleMessage(SW_EDIT_MODE, mode, nullptr);
    selected = false;
    dragging = false;
    levelFile = name;
    return Succeed();
}

// With inData, saved becomes a snapshot of the level as read, so Modified is false right after
// opening. Without it, saved stays empty, so a new level counts as modified until saved.
void ADLevelDocument::ForgetHistory(bool inData) {
    engine->undo.clear();
    engine->redo.clear();
    engine->saved = ADEditorFileSet{};
    if (inData) {
        engine->Snapshot(levelFile, engine->saved);
    }
}

bool ADLevelDocument::OpenLevel(const std::string& name) {
    if (engine == nullptr) {
        return Fail("no game data is open");
    }
    const std::string dataName = DataName(name);
    // An empty key means the name does not name a file inside the game data.
    if (ADDataKey(dataName).empty()) {
        return Fail(name + " is not a file inside the game data");
    }
    // What the editor held of another level (or of this one) and did not save is dropped.
    engine->files->Changed().files.clear();
    if (!StartLevel(dataName)) {
        return false;
    }
    ForgetHistory(true);
    return Succeed();
}

// The template's files are copied under the new name into the changed overlay, not the data. The
// new level starts from that overlay and is written only on save.
bool ADLevelDocument::NewLevel(const std::string& name, const std::string& templateFile) {
    if (engine == nullptr) {
        return Fail("no game data is open");
    }
    const std::string newName = DataName(name);
    if (ADDataKey(newName).empty()) {
        return Fail(name + " is not a file inside the game data");
    }
    if (engine->files->FileExists(newName)) {
        return Fail("the level " + name + " exists already");
    }
    ADEditorFileSet copy;
    // CopyLevel may start the template level, so the level open before is replaced even if a later
    // step fails.
    if (!CopyLevel(DataName(templateFile), newName, copy)) {
        return false;
    }
    for (const auto& [key, file] : copy.files) {
        engine->files->Changed().Put(file.name, file.bytes);
    }
    if (!StartLevel(newName)) {
        return false;
    }
    ForgetHistory(false); // nothing of it is in the data yet
    return Succeed();
}

// The files of the level sourceFile, copied under newName; none of the copies may exist yet.
bool ADLevelDocument::CopyLevel(const std::string& sourceFile, const std::string& newName,
                                ADEditorFileSet& copy) {
    ADEditorFileSet source;
    // For the open level, its current state is copied, unsaved edits included. Any other source is
    // started first so that the engine can write it.
    if (ADDataKey(sourceFile) == ADDataKey(levelFile) && HasLevel()) {
        if (!engine->Snapshot(levelFile, source)) {
            return Fail("the level names a file outside the game data");
        }
    } else {
        if (!StartLevel(sourceFile)) {
            return false;
        }
        if (!engine->Snapshot(sourceFile, source)) {
            return Fail("the level names a file outside the game data");
        }
    }
    std::string error;
    if (!ADEditorLevelFiles::CopyAs(source, sourceFile, newName, copy, error)) {
        return Fail(FromData(error));
    }
    for (const auto& [key, file] : copy.files) {
        // A copy that would overwrite any existing file refuses the whole copy.
        if (engine->files->FileExists(file.name)) {
            return Fail("the file " + FromData(file.name) + " exists already");
        }
    }
    return true;
}

// The mode is stored even without a level, so StartLevel sends it later. The selection and any
// drag belong to the old mode and are dropped.
bool ADLevelDocument::SetMode(int32_t newMode) {
    if (newMode < 0 || newMode >= kEditorModeCount) {
        return Fail("there is no mode " + std::to_string(newMode) + " (modes are 0 to 9)");
    }
    mode = newMode;
    selected = false;
    dragging = false;
    if (HasLevel()) {
        engine->level->HandleMessage(SW_EDIT_MODE, mode, nullptr);
    }
    return Succeed();
}

int32_t ADLevelDocument::LevelWidth() const {
    return engine != nullptr ? engine->levelWidth : ADEditorPicture::kWidth;
}

// The view is cleared to the background colour, the level draws its edit view for the window from
// left, top and the picture's size, and the kept frame is copied. Outlines are then drawn onto
// that copy. Without a level the picture is blank.
const ADEditorPicture& ADLevelDocument::DrawView(int32_t left, int32_t top, bool outlines) {
    if (!HasLevel()) {
        picture = ADEditorPicture{};
        return picture;
    }
    Engine& e = *engine;
    e.screen->Clear(kBackgroundIndex);
    e.level->DrawEditView(left, top, left + ADEditorPicture::kWidth, top + ADEditorPicture::kHeight);
    picture.pixels = e.view.frame.pixels;
    if (outlines) {
        auto dc = ADCreateDeviceContext(picture.pixels.data(), ADEditorPicture::kWidth,
                                        ADEditorPicture::kHeight, picture.Stride());
        e.level->DrawOutlines(dc.get(), left, top, left + ADEditorPicture::kWidth,
                              top + ADEditorPicture::kHeight);
    }
    return picture;
}

// Each call moves the window 10 to the right at top 0; from previewLeft 0, the first call draws
// from x 10.
const ADEditorPicture& ADLevelDocument::PreviewStep() {
    previewLeft += kPreviewStep;
    return DrawView(previewLeft, 0, true);
}

// ---- Selection -------------------------------------------------------------------------------------

bool ADLevelDocument::Send(int32_t code, int32_t param1, void* record) {
    if (!HasLevel()) {
        return false;
    }
    engine->level->HandleMessage(code, param1, record);
    return true;
}

// The record is reset and marked unfilled. For example, if nothing is selected, the engine leaves
// id at INT32_MIN and the result is false.
bool ADLevelDocument::FillItem(ADEditItem& record) {
    record = ADEditItem{};
    record.id = kUnfilled;
    Send(EDIT_GET_ITEM, 0, &record);
    return record.id != kUnfilled;
}

// Read from a fresh snapshot, so unsaved edits are included. The ground file is the level's
// LevelData Ground value taken relative to the level's folder. With "Levels\Level1" and Ground
// "g.txt", this is "Levels\g.txt".
bool ADLevelDocument::ReadGround(std::string& bytes) {
    ADEditorFileSet set;
    if (!engine->Snapshot(levelFile, set)) {
        return false;
    }
    // Find cannot be null here, because Snapshot succeeded only if it captured levelFile.
    const std::string ground = ADIniTable(*set.Find(levelFile)).ReadString("LevelData", "Ground", "");
    const std::string* file = set.Find(ADEditorLevelFiles::Folder(levelFile) + ground);
    if (ground.empty() || file == nullptr) {
        return false;
    }
    bytes = *file;
    return true;
}

// Stores the nearest point's polygon name, type and coordinates for later ground edits; false
// leaves those values as they were.
bool ADLevelDocument::FindGroundPoint(int32_t x, int32_t y) {
    Engine& e = *engine;
    std::string bytes;
    size_t polygon = 0, point = 0;
    if (!ReadGround(bytes)) {
        return false;
    }
    const ADEditorGround ground(bytes);
    if (!ground.PointNear(x, y, polygon, point)) {
        return false;
    }
    const ADEditorGroundPolygon& found = ground.Polygons()[polygon];
    e.groundPolygon = found.name;
    e.groundType = found.type;
    e.groundX = found.xs[point];
    e.groundY = found.ys[point];
    return true;
}

bool ADLevelDocument::NeedEditable() {
    if (!HasLevel()) {
        return Fail("no level is open");
    }
    if (Kind() == ADEditorKind::NONE) {
        return Fail("nothing can be edited in mode " + std::to_string(mode) + " (" + ADEditorModeName(mode) +
                    "): choose a mode from 1 to 7 or 9");
    }
    return true;
}

bool ADLevelDocument::NeedSelected(ADEditorKind kind, const char* refusal) {
    if (!NeedSelection()) {
        return false;
    }
    return Kind() == kind ? true : Fail(refusal);
}

bool ADLevelDocument::NeedSelection() {
    if (!NeedEditable()) {
        return false;
    }
    return selected ? true : Fail("nothing is selected");
}

std::string ADLevelDocument::PointText(int32_t x, int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Outside the ground mode, the pick is followed by a drop at the same point, like a click, and the
// selection is whatever the engine then reports. In the ground mode the selection comes from the
// ground file instead.
bool ADLevelDocument::SelectAt(int32_t x, int32_t y) {
    if (!NeedEditable()) {
        return false;
    }
    ADEditPoint point{x, y};
    Send(EDIT_PICK, 0, &point);
    if (Kind() == ADEditorKind::GROUND) {
        selected = FindGroundPoint(x, y);
        return selected ? Succeed() : Fail("there is no ground point at " + PointText(x, y));
    }
    Send(EDIT_DROP, 0, &point);
    ADEditItem record;
    selected = FillItem(record);
    return selected ? Succeed()
                    : Fail("there is nothing at " + PointText(x, y) + " in " + ADEditorModeName(mode));
}

// The snapshot is taken before the pick, so the state from before the drag is what undo returns
// to.
bool ADLevelDocument::BeginDrag(int32_t x, int32_t y) {
    if (!NeedEditable()) {
        return false;
    }
    engine->dragBefore = ADEditorFileSet{};
    engine->Snapshot(levelFile, engine->dragBefore);
    ADEditPoint point{x, y};
    Send(EDIT_PICK, 0, &point);
    ADEditItem record;
    selected = Kind() == ADEditorKind::GROUND ? FindGroundPoint(x, y) : FillItem(record);
    dragging = selected;
    return selected ? Succeed() : Fail("there is nothing at " + PointText(x, y) + " to drag");
}

// Ignored unless BeginDrag found something. Ground points use their own drag message.
void ADLevelDocument::DragTo(int32_t x, int32_t y) {
    if (!dragging) {
        return;
    }
    ADEditPoint point{x, y};
    Send(Kind() == ADEditorKind::GROUND ? EDIT_POINT_DRAG : EDIT_DRAG, 0, &point);
}

// In the ground mode the point is found again at the drop position, so later nudges start from
// where it landed. Remember records an undo step only if the drag changed the files.
bool ADLevelDocument::EndDrag(int32_t x, int32_t y) {
    if (!dragging) {
        return Fail("nothing is being dragged");
    }
    dragging = false;
    ADEditPoint point{x, y};
    const bool ground = Kind() == ADEditorKind::GROUND;
    Send(ground ? EDIT_POINT_DROP : EDIT_DROP, 0, &point);
    if (ground) {
        FindGroundPoint(x, y);
    }
    Remember(std::move(engine->dragBefore));
    return Succeed();
}

// ---- Changes ---------------------------------------------------------------------------------------

void ADLevelDocument::Remember(ADEditorFileSet before) {
    ADEditorFileSet after;
    engine->Snapshot(levelFile, after);
    if (after != before) {
        engine->undo.push_back(std::move(before));
        engine->redo.clear();
    }
}

// Succeeds whether or not the engine changed anything; Remember decides whether there is an undo
// step.
bool ADLevelDocument::Change(int32_t code, int32_t param1, void* record) {
    ADEditorFileSet before;
    if (!engine->Snapshot(levelFile, before)) {
        return Fail("the level names a file outside the game data");
    }
    Send(code, param1, record);
    Remember(std::move(before));
    return Succeed();
}

bool ADLevelDocument::ChangeSelected(int32_t code) {
    if (!NeedSelection()) {
        return false;
    }
    ADEditPoint none;
    return Change(code, 0, &none);
}

// Ground points are moved with an absolute drop. For a point at (100, 50), "move 5 -3" drops it at
// (105, 47) and stores that as the point. Other items get a relative nudge.
bool ADLevelDocument::Nudge(int32_t dx, int32_t dy) {
    if (!NeedSelection()) {
        return false;
    }
    if (Kind() == ADEditorKind::GROUND) {
        ADEditPoint to{engine->groundX + dx, engine->groundY + dy};
        if (!Change(EDIT_POINT_DROP, 0, &to)) {
            return false;
        }
        engine->groundX = to.x;
        engine->groundY = to.y;
        return true;
    }
    ADEditPoint move{dx, dy};
    return Change(EDIT_NUDGE, 0, &move);
}

bool ADLevelDocument::Copy() {
    if (!NeedSelection()) {
        return false;
    }
    if (Kind() == ADEditorKind::GROUND) {
        return Fail("ground points cannot be copied");
    }
    ADEditPoint none;
    Send(EDIT_COPY, 0, &none);
    return Succeed();
}

// After a cut, selected follows whatever the engine reports as selected.
bool ADLevelDocument::Cut() {
    if (Kind() == ADEditorKind::GROUND) {
        return Fail("ground points cannot be cut; delete them");
    }
    if (!ChangeSelected(EDIT_CUT)) {
        return false;
    }
    ADEditItem record;
    selected = FillItem(record);
    return true;
}

bool ADLevelDocument::Paste() {
    if (!NeedEditable()) {
        return false;
    }
    if (Kind() == ADEditorKind::GROUND) {
        return Fail("ground points cannot be pasted");
    }
    ADEditPoint none;
    return Change(EDIT_PASTE, 0, &none);
}

bool ADLevelDocument::Duplicate() {
    if (Kind() == ADEditorKind::GROUND) {
        return Fail("ground points cannot be duplicated");
    }
    return ChangeSelected(EDIT_DUPLICATE);
}

bool ADLevelDocument::Delete() {
    if (!ChangeSelected(EDIT_DELETE)) {
        return false;
    }
    ADEditItem record;
    // A deleted ground point leaves nothing selected. For other kinds, the engine is asked what is
    // selected now.
    selected = Kind() != ADEditorKind::GROUND && FillItem(record);
    return true;
}

bool ADLevelDocument::DeletePolygon() {
    if (Kind() != ADEditorKind::GROUND) {
        return Fail("polygons are deleted in the ground mode (4)");
    }
    if (!ChangeSelected(EDIT_DELETE_POLYGON)) {
        return false;
    }
    selected = false;
    return true;
}

bool ADLevelDocument::ToFront() {
    if (Kind() == ADEditorKind::GROUND) {
        return Fail("ground polygons have no order to change");
    }
    return ChangeSelected(EDIT_TO_FRONT);
}

bool ADLevelDocument::BackOne() {
    if (Kind() == ADEditorKind::GROUND) {
        return Fail("ground polygons have no order to change");
    }
    return ChangeSelected(EDIT_BACK_ONE);
}

// A name that parses as a whole number also matches an animation id, so "12" finds id 12 or an
// animation named "12", whichever comes first. Names are compared without case in CP1252.
bool ADLevelDocument::AddTile(const std::string& name, int32_t x, int32_t y) {
    if (!HasLevel()) {
        return Fail("no level is open");
    }
    const std::string wanted = ToData(name);
    int32_t id = 0;
    const bool numeric = TryParseInt(wanted, id);
    ADBaseAnimation* found = nullptr;
    for (int32_t i = 0; i < engine->animations->Count() && found == nullptr; ++i) {
        ADBaseAnimation* animation = engine->animations->At(i);
        if (animation != nullptr &&
            ((numeric && animation->animationId == id) || Cp1252EqualNoCase(animation->Name(), wanted))) {
            found = animation;
        }
    }
    if (found == nullptr) {
        return Fail("the level has no tile (animation) called " + name);
    }
    // The tile goes on the mode's plane in a tile mode, and on the play plane otherwise.
    const int32_t plane = Kind() == ADEditorKind::TILES ? mode : kPlayTilePlane;
    ADEditorFileSet before;
    engine->Snapshot(levelFile, before);
    engine->level->AddTile(found, x, y, plane);
    Remember(std::move(before));
    return Succeed();
}

bool ADLevelDocument::AddCharacter(const std::string& name, int32_t x, int32_t y) {
    if (!HasLevel()) {
        return Fail("no level is open");
    }
    const std::string wanted = ToData(name);
    ADEditPaletteEntry entry;
    bool found = false;
    // The palette is read entry by entry until the engine returns false. entry keeps the last
    // entry read, which is the match when found is true.
    for (int32_t i = 0; !found && engine->level->HandleMessage(SW_EDIT_PALETTE, i, &entry); ++i) {
        found = Cp1252EqualNoCase(ADEditItem::Get(entry.item.name), wanted);
    }
    if (!found || entry.character == nullptr) {
        return Fail("the level's palette has no character called " + name);
    }
    const int32_t plane = Kind() == ADEditorKind::CHARACTERS ? mode : kPlayCharacterPlane;
    ADEditorFileSet before;
    engine->Snapshot(levelFile, before);
    engine->level->AddCharacter(entry.character, x, y, plane - EDITOR_CHARACTERS_FAR + 5);
    Remember(std::move(before));
    return Succeed();
}

// With a selection, the point is added to the selected polygon with that polygon's type. Without
// one, a new polygon is started under a free name with newPolygonType.
bool ADLevelDocument::AddGroundPoint(int32_t x, int32_t y, int32_t newPolygonType) {
    if (!HasLevel()) {
        return Fail("no level is open");
    }
    if (Kind() != ADEditorKind::GROUND) {
        return Fail("ground points are added in the ground mode (4)");
    }
    ADEditItem record;
    int32_t type = newPolygonType;
    if (selected) {
        ADEditItem::Put(record.name, engine->groundPolygon);
        type = engine->groundType;
    } else {
        std::string bytes;
        ReadGround(bytes);
        ADEditItem::Put(record.name, ADEditorGround(bytes).FreeName());
    }
    record.x = x;
    record.y = y;
    // Kept to confirm that the point selected afterwards belongs to this polygon.
    const std::string polygon = ADEditItem::Get(record.name);
    if (!Change(EDIT_ADD_POLYGON, type, &record)) {
        return false;
    }
    // The new point becomes the selected one, so that the next point follows it.
    ADEditPoint point{x, y};
    Send(EDIT_PICK, 0, &point);
    // If a point of another polygon lies nearer at (x, y), nothing stays selected.
    selected = FindGroundPoint(x, y) && engine->groundPolygon == polygon;
    return Succeed();
}

bool ADLevelDocument::AddLogicRect(int32_t type, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (!HasLevel()) {
        return Fail("no level is open");
    }
    if (Kind() != ADEditorKind::LOGIC) {
        return Fail("ladder rectangles are added in mode 9");
    }
    ADEditRect rect{left, top, right, bottom, type};
    return Change(EDIT_ADD_RECT, type, &rect);
}

// ---- The records -----------------------------------------------------------------------------------

bool ADLevelDocument::GetItem(ADEditorItem& item) {
    if (!NeedSelection()) {
        return false;
    }
    if (Kind() == ADEditorKind::GROUND) {
        std::string bytes;
        ReadGround(bytes);
        const ADEditorGround ground(bytes);
        const ADEditorGroundPolygon* polygon = ground.Find(engine->groundPolygon);
        if (polygon == nullptr) {
            return Fail("the selected ground polygon is gone");
        }
        item = ADEditorItem{};
        item.name = FromData(polygon->name);
        item.x = polygon->xs.empty() ? 0 : polygon->xs.front();
        item.y = polygon->ys.empty() ? 0 : polygon->ys.front();
        item.flag = polygon->type;
        return Succeed();
    }
    ADEditItem record;
    if (!FillItem(record)) {
        return Fail("nothing is selected");
    }
    item = FromRecord(record);
    return Succeed();
}

bool ADLevelDocument::SetItem(const ADEditorItem& item) {
    if (!NeedSelection()) {
        return false;
    }
    const std::string name = ToData(item.name);
    // The limits apply to the CP1252 bytes, so 255 bytes pass and 256 are refused.
    if (name.empty()) {
        return Fail("a name cannot be empty");
    }
    if (name.size() > 255) {
        return Fail("a name has at most 255 characters");
    }
    ADEditItem record;
    record.id = item.id;
    ADEditItem::Put(record.name, name);
    ADEditItem::Put(record.text, ToData(item.text));
    record.x = item.x;
    record.y = item.y;
    record.flag = item.flag;
    if (Kind() == ADEditorKind::GROUND) {
        std::string bytes;
        ReadGround(bytes);
        const ADEditorGround ground(bytes);
        // Keeping the polygon's own name is allowed; taking another polygon's name is refused.
        if (name != engine->groundPolygon && ground.Find(name) != nullptr) {
            return Fail("there is a ground polygon called " + item.name + " already");
        }
        if (!Change(EDIT_SET_ITEM, 0, &record)) {
            return false;
        }
        // Updated so later ground edits find the polygon under its new name.
        engine->groundPolygon = name;
        return true;
    }
    return Change(EDIT_SET_ITEM, 0, &record);
}

// Reads the selected item, changes only its name and writes it back, so the other fields keep
// their values.
bool ADLevelDocument::SetName(const std::string& name) {
    ADEditorItem item;
    if (!GetItem(item)) {
        return false;
    }
    item.name = name;
    return SetItem(item);
}

// With change, the message goes through Change and becomes an undo step. Otherwise it is only
// sent, to read a record.
bool ADLevelDocument::ExchangeRecord(ADEditorKind kind, const char* refusal, int32_t code, void* record,
                                     bool change) {
    if (!NeedSelected(kind, refusal)) {
        return false;
    }
    if (change) {
        return Change(code, 0, record);
    }
    Send(code, 0, record);
    return Succeed();
}

bool ADLevelDocument::GetCharacterSettings(ADEditCharacter& settings) {
    settings = ADEditCharacter{};
    return ExchangeRecord(ADEditorKind::CHARACTERS, kCharacterModes, EDIT_GET_CHARACTER, &settings, false);
}

bool ADLevelDocument::SetCharacterSettings(const ADEditCharacter& settings) {
    ADEditCharacter copy = settings;
    return ExchangeRecord(ADEditorKind::CHARACTERS, kCharacterModes, EDIT_SET_CHARACTER, &copy, true);
}

bool ADLevelDocument::GetRect(ADEditRect& rect) {
    rect = ADEditRect{};
    return ExchangeRecord(ADEditorKind::LOGIC, kLogicMode, EDIT_GET_RECT, &rect, false);
}

bool ADLevelDocument::SetRect(const ADEditRect& rect) {
    // Zero width or height is refused too: left 10 with right 10 fails.
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return Fail("a rectangle's right and bottom must lie beyond its left and top");
    }
    ADEditRect copy = rect;
    return ExchangeRecord(ADEditorKind::LOGIC, kLogicMode, EDIT_SET_RECT, &copy, true);
}

bool ADLevelDocument::GetPlayer(ADEditPlayer& player) {
    if (!HasLevel() || Kind() != ADEditorKind::LOGIC) {
        return Fail("the player's settings belong to mode 9");
    }
    player = ADEditPlayer{};
    Send(EDIT_GET_PLAYER, 0, &player);
    return Succeed();
}

bool ADLevelDocument::SetPlayer(const ADEditPlayer& player) {
    if (!HasLevel() || Kind() != ADEditorKind::LOGIC) {
        return Fail("the player's settings belong to mode 9");
    }
    ADEditPlayer copy = player;
    return Change(EDIT_SET_PLAYER, 0, &copy);
}

// ---- History, saving, the check --------------------------------------------------------------------

bool ADLevelDocument::CanUndo() const {
    return engine != nullptr && !engine->undo.empty();
}

bool ADLevelDocument::CanRedo() const {
    return engine != nullptr && !engine->redo.empty();
}

// The snapshot's files are put into the changed overlay and the level is restarted from them.
// StartLevel clears the selection.
bool ADLevelDocument::Restore(const ADEditorFileSet& set) {
    for (const auto& [key, file] : set.files) {
        engine->files->Changed().Put(file.name, file.bytes);
    }
    return StartLevel(levelFile);
}

// The state before the step goes onto the opposite stack, so an undo followed by a redo returns to
// the same files.
bool ADLevelDocument::Step(std::vector<ADEditorFileSet>& from, std::vector<ADEditorFileSet>& to) {
    ADEditorFileSet now;
    engine->Snapshot(levelFile, now);
    ADEditorFileSet target = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(now));
    return Restore(target);
}

bool ADLevelDocument::Undo() {
    return CanUndo() ? Step(engine->undo, engine->redo) : Fail("there is nothing to undo");
}

bool ADLevelDocument::Redo() {
    return CanRedo() ? Step(engine->redo, engine->undo) : Fail("there is nothing to redo");
}

// Compares a fresh snapshot against the one taken at the last open or save.
bool ADLevelDocument::Modified() const {
    if (!HasLevel()) {
        return false;
    }
    ADEditorFileSet now;
    engine->Snapshot(levelFile, now);
    return now != engine->saved;
}

bool ADLevelDocument::Write(const ADEditorFileSet& set) {
    std::string failed;
    if (!engine->files->WriteToData(set, failed)) {
        return Fail("the file " + FromData(failed) + " could not be written into the game data");
    }
    return true;
}

// Besides taking the snapshot, it checks that every one of the level's own files was captured; one
// missing file refuses the save.
bool ADLevelDocument::CurrentFiles(ADEditorFileSet& set) {
    if (!HasLevel()) {
        return Fail("no level is open");
    }
    if (!engine->Snapshot(levelFile, set)) {
        return Fail("the level names a file outside the game data");
    }
    for (const std::string& name : ADEditorLevelFiles::OwnFiles(set, levelFile)) {
        if (set.Find(name) == nullptr) {
            return Fail("the level's file " + FromData(name) + " is not inside the game data");
        }
    }
    return true;
}

bool ADLevelDocument::Save() {
    ADEditorFileSet set;
    if (!CurrentFiles(set) || !Write(set)) {
        return false;
    }
    // saved moves only after the write succeeded, so a failed save leaves the level modified.
    engine->saved = std::move(set);
    return Succeed();
}

// Runs the same checks as Save without writing.
bool ADLevelDocument::CanSave() {
    ADEditorFileSet set;
    return CurrentFiles(set) ? Succeed() : false;
}

bool ADLevelDocument::SaveAs(const std::string& name) {
    const std::string newName = DataName(name);
    if (ADDataKey(newName).empty()) {
        return Fail(name + " is not a file inside the game data");
    }
    // Saving under the level's own name, compared by data key, is a plain save.
    if (ADDataKey(newName) == ADDataKey(levelFile)) {
        return Save();
    }
    ADEditorFileSet set;
    if (!CurrentFiles(set)) {
        return false;
    }
    ADEditorFileSet copy;
    std::string error;
    if (!ADEditorLevelFiles::CopyAs(set, levelFile, newName, copy, error)) {
        return Fail(FromData(error));
    }
    // Only the copy is written; the level's unsaved state under its old name stays unwritten. The
    // copy then becomes the open level with a fresh history.
    if (!Write(copy)) {
        return false;
    }
    if (!StartLevel(newName)) {
        return false;
    }
    ForgetHistory(true);
    return Succeed();
}

std::vector<ADEditorFinding> ADLevelDocument::Check() {
    std::vector<ADEditorFinding> findings;
    ADEditorFileSet set;
    if (!CurrentFiles(set)) {
        findings.push_back({FromData(levelFile), 0, true, lastError});
        return findings;
    }
    // The data as it would be with the level saved.
    for (const auto& [key, file] : set.files) {
        // The overlay keeps these files after the check, just as edits keep theirs.
        engine->files->Changed().Put(file.name, file.bytes);
    }
    ADCheckReport report;
    ADDataChecker::Run(engine->files.get(), ADDataChecker::DefaultLanguages(), report);
    // A level no screen names yet is checked too.
    ADCheckContext context(engine->files.get(), report);
    ADLevelFilesCheck::Check(context, levelFile);
    for (const ADCheckReport::Finding& finding : report.Sorted()) {
        findings.push_back({FromData(finding.file), finding.line, finding.error, FromData(finding.message)});
    }
    Succeed();
    return findings;
}

std::vector<ADTileChoice> ADLevelDocument::Tiles() const {
    std::vector<ADTileChoice> tiles;
    if (!HasLevel()) {
        return tiles;
    }
    // Null entries are skipped. Each choice pairs the animation id with its name in UTF-8.
    for (int32_t i = 0; i < engine->animations->Count(); ++i) {
        if (ADBaseAnimation* animation = engine->animations->At(i)) {
            tiles.push_back({animation->animationId, FromData(animation->Name())});
        }
    }
    return tiles;
}

std::vector<ADCharacterChoice> ADLevelDocument::Characters() const {
    std::vector<ADCharacterChoice> characters;
    if (!HasLevel()) {
        return characters;
    }
    ADEditPaletteEntry entry;
    // Lists the palette in engine order until the engine returns false.
    for (int32_t i = 0; engine->level->HandleMessage(SW_EDIT_PALETTE, i, &entry); ++i) {
        characters.push_back(
            {FromData(ADEditItem::Get(entry.item.name)), FromData(ADEditItem::Get(entry.item.text))});
    }
    return characters;
}
