/*
 * Implements each engine, cache, sound, level, user and tool interface these tests need, entirely
 * in memory, with public fields that record every call and that tests set to steer results.
 * FakeDrawEngine owns every object it makes in `owned`, while `drawing` holds borrowed pointers to
 * those passed to Add, so an object shows up in Objects, Texts, GridAt or ObjectAt only after
 * MakeObject and then Add. Clear frees everything in `owned`, so each pointer handed out before it
 * dangles afterwards. LendDrawEngine allocates extra engines on the host's request and deletes
 * them when they are returned, and its `lent` vector keeps only those still out.
 */
#pragma once
// Stand-ins of everything the problem-screen object borrows: a draw engine that keeps its objects in
// memory, a screen engine, image cache, animation set, sound system, level, users and tools that
// record what was asked of them.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseDiagram.h"
#include "ADBaseDrawEngine.h"
#include "ADBaseErasor.h"
#include "ADBaseGEObject.h"
#include "ADBaseImageCache.h"
#include "ADBasePassare.h"
#include "ADBaseScreen.h"
#include "ADBaseSound.h"
#include "ADBaseStagework.h"
#include "ADBaseTable.h"
#include "ADBaseTextTool.h"
#include "ADBaseUsers.h"
#include "BHBaseLanguage.h"
#include "HostMessages.h"

// Keeps the last position, text, size and colour in public fields, and both setters write the same
// fields, so tests read them without going through the interface.
class FakeText final : public ADBaseDrawText {
public:
    int32_t Kind() const override { return DK_TEXT; }
    void SetText(int32_t x, int32_t y, ADBaseFileSystem*, const std::string& t) override {
        // The plain setter goes through the styled one with size 15 and colour 0, so text set
        // either way ends up in the same state.
        SetTextStyled(x, y, nullptr, t, 15, 0);
    }
    void SetTextStyled(int32_t x, int32_t y, ADBaseFileSystem*, const std::string& t, int32_t s,
                       uint32_t c) override {
        px = x;
        py = y;
        text = t;
        size = s;
        colour = c;
    }
    const std::string& Text() const override { return text; }
    int32_t X() const override { return px; }
    int32_t Y() const override { return py; }
    int32_t Size() const override { return size; }
    ADDrawSize MeasureText(ADDeviceContext*) override {
        // Width is always 100 and height is 20 pixels per line, counted from the newlines: "a\nb"
        // has one newline and measures 100 x 40.
        return {100, 20 * (1 + static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')))};
    }
    // Masking with 3 keeps any slot inside the four entries, so slot 5 reads and writes the same
    // entry as slot 1.
    void SetDisplayValue(int32_t slot, int32_t value) override { display[slot & 3] = value; }
    int32_t DisplayValue(int32_t slot) const override { return display[slot & 3]; }
    void SetVisible(bool v) override { visible = v; }
    bool Visible() const override { return visible; }
    void SetErasable(bool e) override { erasable = e; }
    bool Erasable() const override { return erasable; }

    int32_t px = 0, py = 0, size = 15;
    uint32_t colour = 0;
    std::string text;
    int32_t display[4] = {};
    bool visible = true;
    bool erasable = false;
};

class FakeStroke final : public ADBaseDrawStroke {
public:
    int32_t Kind() const override { return DK_STROKE; }
    // Points are kept in the order they arrive, and PointCount is their number.
    void AddPoint(int32_t x, int32_t y) override { points.push_back({x, y}); }
    int32_t PointCount() const override { return static_cast<int32_t>(points.size()); }
    std::vector<ADToolPoint> points;
};

class FakeLine final : public ADBaseDrawLine {
public:
    int32_t Kind() const override { return DK_LINE; }
    void SetLine(int32_t a, int32_t b, int32_t c, int32_t d) override { x1 = a, y1 = b, x2 = c, y2 = d; }
    // Once CommitLine has run, the end point no longer moves, though SetLine can still replace all
    // four coordinates.
    void SetEnd(int32_t x, int32_t y) override {
        if (!committed) {
            x2 = x, y2 = y;
        }
    }
    bool Committed() const override { return committed; }
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool committed = false;
};

class FakeList final : public ADBaseSelectionList {
public:
    int32_t Kind() const override { return DK_LIST; }
    // Splits the text on "\r\n" into lines and selects the first one. The other colour argument
    // and the text colour are not kept.
    void SetUpList(int32_t x, int32_t y, int32_t w, int32_t s, uint32_t, uint32_t selectedIn,
                   const std::string& l) override {
        px = x, py = y, width = w, size = s, selectedColour = selectedIn;
        lines.clear();
        size_t start = 0;
        while (start <= l.size()) {
            size_t end = l.find("\r\n", start);
            lines.push_back(l.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) {
                break;
            }
            start = end + 2;
        }
        selected = lines.empty() ? -1 : 0;
    }
    // Selection stops at the first and last lines instead of wrapping around.
    void SelectUp() override { selected = selected > 0 ? selected - 1 : selected; }
    void SelectDown() override { selected = selected + 1 < LineCount() ? selected + 1 : selected; }
    void SetSelected(int32_t line) override { selected = line; }
    int32_t Selected() const override { return selected; }
    int32_t LineCount() const override { return static_cast<int32_t>(lines.size()); }
    // An out-of-range line makes at() throw std::out_of_range instead of returning an empty
    // string.
    std::string LineText(int32_t line) const override { return lines.at(static_cast<size_t>(line)); }
    // Lines are 20 pixels high.
    bool HitTest(int32_t x, int32_t y) override {
        const int32_t line = (y - py) / 20;
        if (x < px || y < py || line >= LineCount()) {
            return false;
        }
        // A hit changes the selection as a side effect, and Hover calls HitTest, so hovering
        // selects as well.
        selected = line;
        return true;
    }
    bool Hover(int32_t x, int32_t y) override { return HitTest(x, y); }
    void MarkLine(int32_t line) override { marked = line; }
    int32_t MarkedLine() const override { return marked; }
    void SetDisplayValue(int32_t slot, int32_t value) override { display[slot & 3] = value; }
    int32_t DisplayValue(int32_t slot) const override { return display[slot & 3]; }

    int32_t px = 0, py = 0, width = 0, size = 0, selected = -1, marked = -1;
    uint32_t selectedColour = 0;
    int32_t display[4] = {};
    std::vector<std::string> lines;
};

class FakeGrid final : public ADBaseInputGrid {
public:
    int32_t Kind() const override { return DK_GRID; }
    // SetUpGrid takes columns before rows, while SetUpGrid2 takes rows before columns. `second`
    // records which setter was last used.
    void SetUpGrid(int32_t x, int32_t y, int32_t w, int32_t h, int32_t c, int32_t r, int32_t) override {
        px = x, py = y, width = w, height = h, columns = c, rows = r, second = false;
    }
    void SetUpGrid2(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t c, int32_t,
                    int32_t) override {
        px = x, py = y, width = w, height = h, columns = c, rows = r, second = true;
    }
    int32_t Columns() const override { return columns; }
    int32_t Rows() const override { return rows; }
    void SetCellText(int32_t c, int32_t r, const std::string& t) override {
        // Writes outside the set-up size are dropped, so before either setter has run (0 x 0) no
        // cell can be written.
        if (c >= 0 && c < columns && r >= 0 && r < rows) {
            cells[{c, r}] = t;
        }
    }
    std::string CellText(int32_t c, int32_t r) const override {
        auto it = cells.find({c, r});
        // A cell never written reads back as the empty string.
        return it == cells.end() ? std::string() : it->second;
    }
    void StyleCell(int32_t c, int32_t r, int32_t s, uint32_t first, uint32_t secondColour,
                   int32_t style) override {
        // Each style is kept as four numbers: size, first colour, second colour and style, with
        // the colours cast to int32_t.
        styles[{c, r}] = {s, static_cast<int32_t>(first), static_cast<int32_t>(secondColour), style};
    }
    int32_t px = 0, py = 0, width = 0, height = 0, columns = 0, rows = 0;
    bool second = false;
    std::map<std::pair<int32_t, int32_t>, std::string> cells;
    std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> styles;
};

class FakeScoreboard final : public ADBaseScoreboard {
public:
    int32_t Kind() const override { return DK_SCOREBOARD; }
    // Setting the board up again clears every value added before.
    void SetUpBoard(int32_t x, int32_t y, ADBaseFileSystem*) override { px = x, py = y, values.clear(); }
    void AddValue(int32_t value, const std::string&) override { values.push_back(value); }
    // A pair is stored as its product: AddPair(3, 10) followed by AddValue(5) gives two lines and
    // a Total of 35.
    void AddPair(int32_t count, int32_t factor, const std::string&) override {
        values.push_back(count * factor);
    }
    // Start moves the state to SB_COUNTING, and no shown call moves it any further.
    void Start() override { state = SB_COUNTING; }
    int32_t State() const override { return state; }
    int32_t Total() const override {
        int32_t total = 0;
        for (int32_t v : values) {
            total += v;
        }
        return total;
    }
    int32_t LineCount() const override { return static_cast<int32_t>(values.size()); }
    void SetDisplayValue(int32_t slot, int32_t value) override { display[slot & 3] = value; }
    int32_t px = 0, py = 0, state = SB_SET_UP;
    int32_t display[4] = {};
    std::vector<int32_t> values;
};

class FakeScript final : public ADBaseDrawScript {
public:
    int32_t Kind() const override { return DK_SCRIPT; }
    // `done` changes only when a test sets it, which lets a test decide when a played script
    // counts as finished.
    bool Done() const override { return done; }
    bool done = false;
};

class FakeDrawEngine final : public ADBaseDrawEngine {
public:
    ~FakeDrawEngine() = default;
    // Frees every object this engine made, including objects never added or already removed, and
    // forgets the script, whose object `owned` also held.
    void Clear() override {
        drawing.clear();
        owned.clear();
        script = nullptr;
        ++clears;
    }
    // Only these six kinds can be made; any other kind returns nullptr and nothing is stored.
    ADBaseDrawObject* MakeObject(int32_t kind) override {
        std::unique_ptr<ADBaseDrawObject> object;
        switch (kind) {
        case DK_STROKE:
            object = std::make_unique<FakeStroke>();
            break;
        case DK_LINE:
            object = std::make_unique<FakeLine>();
            break;
        case DK_TEXT:
            object = std::make_unique<FakeText>();
            break;
        case DK_LIST:
            object = std::make_unique<FakeList>();
            break;
        case DK_GRID:
            object = std::make_unique<FakeGrid>();
            break;
        case DK_SCOREBOARD:
            object = std::make_unique<FakeScoreboard>();
            break;
        default:
            return nullptr;
        }
        owned.push_back(std::move(object));
        return owned.back().get();
    }
    // Add does not check for duplicates. Adding an object twice lists it twice, and Remove then
    // erases every copy at once.
    bool Add(ADBaseDrawObject* object) override {
        drawing.push_back(object);
        return true;
    }
    bool Remove(ADBaseDrawObject* object) override {
        drawing.erase(std::remove(drawing.begin(), drawing.end(), object), drawing.end());
        return true;
    }
    // Discarding only takes the object out of `drawing`; it stays owned and alive until Clear.
    void Discard(ADBaseDrawObject* object) override { Remove(object); }
    void Draw(ADDeviceContext*, int32_t, int32_t) override { ++draws; }
    std::vector<ADPupilFigure> PupilFigures() const override { return figures; }
    // Animating unless a test says otherwise, so that every step composes a frame.
    bool Animating() override { return animating; }
    bool animating = true;
    void EraseRect(int32_t x, int32_t y, int32_t w, int32_t h) override { erased.push_back({x, y, w, h}); }
    // Commits every line the engine has made, whether or not it is currently drawn.
    void CommitLine() override {
        for (auto& o : owned) {
            if (o->Kind() == DK_LINE) {
                static_cast<FakeLine*>(o.get())->committed = true;
            }
        }
    }
    // The source is taken to be another FakeDrawEngine. Copying from itself is refused because the
    // Clear below would empty the source before it is read.
    bool CopyDrawing(ADBaseDrawEngine* source) override {
        auto* other = static_cast<FakeDrawEngine*>(source);
        if (other == nullptr || other == this) {
            return false;
        }
        // Anything drawn here before is dropped first, and `clears` goes up as part of the copy.
        Clear();
        // Copies stand for their originals by kind and text, enough for the tests.
        for (ADBaseDrawObject* o : other->drawing) {
            ADBaseDrawObject* copy = MakeObject(o->Kind());
            // Only text carries over. Lists, grids, lines and scoreboards arrive blank of the same
            // kind, and objects MakeObject cannot make are skipped.
            if (copy != nullptr && o->Kind() == DK_TEXT) {
                static_cast<FakeText*>(copy)->text = static_cast<FakeText*>(o)->text;
            }
            if (copy != nullptr) {
                Add(copy);
            }
        }
        ++copies;
        return true;
    }
    bool RunDrawing(ADBaseFileSystem*, const std::string& text) override {
        drawings.push_back(text);
        // Each run records its text and adds one new stroke, so ObjectCount grows by one per
        // drawing run.
        Add(MakeObject(DK_STROKE));
        return true;
    }
    // The script object is owned but never added to `drawing`. ScriptObject returns only the most
    // recent one, and earlier scripts stay in `owned` until Clear.
    bool PlayScript(ADBaseFileSystem*, const std::string& file) override {
        scripts.push_back(file);
        owned.push_back(std::make_unique<FakeScript>());
        script = static_cast<FakeScript*>(owned.back().get());
        return true;
    }
    ADBaseDrawScript* ScriptObject() override { return script; }
    // The coordinates are ignored: the grid added last is returned, or nullptr if no grid is
    // drawn.
    ADBaseInputGrid* GridAt(int32_t, int32_t) override {
        for (auto it = drawing.rbegin(); it != drawing.rend(); ++it) {
            if ((*it)->Kind() == DK_GRID) {
                return static_cast<ADBaseInputGrid*>(*it);
            }
        }
        return nullptr;
    }
    int32_t ObjectCount() const override { return static_cast<int32_t>(drawing.size()); }
    // An index outside `drawing` makes at() throw instead of returning nullptr.
    ADBaseDrawObject* ObjectAt(int32_t i) override { return drawing.at(static_cast<size_t>(i)); }

    // The static_cast assumes that every object reporting `kind` really is a T, which holds for
    // objects made by MakeObject.
    template <class T> std::vector<T*> Objects(int32_t kind) {
        std::vector<T*> out;
        for (ADBaseDrawObject* o : drawing) {
            if (o->Kind() == kind) {
                out.push_back(static_cast<T*>(o));
            }
        }
        return out;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (FakeText* t : Objects<FakeText>(DK_TEXT)) {
            out.push_back(t->text);
        }
        return out;
    }

    std::vector<std::unique_ptr<ADBaseDrawObject>> owned;
    std::vector<ADBaseDrawObject*> drawing;
    std::vector<std::vector<int32_t>> erased;
    std::vector<ADPupilFigure> figures; // what PupilFigures reports
    std::vector<std::string> drawings;
    std::vector<std::string> scripts;
    FakeScript* script = nullptr;
    int clears = 0;
    int draws = 0;
    int copies = 0;
};

class FakeScreen final : public ADBaseScreen {
public:
    void Present() override { ++presents; }
    void Clear(int32_t index) override { clearedWith.push_back(index); }
    bool SelectPalette(const std::string& name) override {
        palettes.push_back(name);
        // Each requested name is logged, and only an empty name reports failure.
        return !name.empty();
    }
    bool LoadPalette(const std::string& name, ADBaseFileObject*) override {
        loaded.push_back(name);
        return true;
    }
    // A new surface is allocated with new on every call, and this class keeps no pointer to it.
    ADBaseDirectDrawSurface* CopyBackSurface() override { return new ADBaseDirectDrawSurface(); }
    void DrawSurface(int32_t, int32_t, int32_t, int32_t, ADBaseDirectDrawSurface*) override {
        ++surfaceDraws;
    }
    int presents = 0;
    int surfaceDraws = 0;
    std::vector<int32_t> clearedWith;
    std::vector<std::string> palettes;
    std::vector<std::string> loaded;
};

class FakePicture final : public ADBaseGEObject {
public:
    FakePicture(int32_t w, int32_t h) : width(w), height(h) {}
    int32_t DrawCached(ADBaseScreen*, int32_t x, int32_t y) override {
        drawnAt.push_back({x, y});
        return 0;
    }
    int32_t Width() override { return width; }
    int32_t Height() override { return height; }
    int32_t width, height;
    std::vector<ADToolPoint> drawnAt;
};

class FakeImageCache final : public ADBaseImageCache {
public:
    // Every id has a 40 x 20 picture unless told otherwise; ids listed in missing have none.
    ADBaseGEObject* GetImage(int32_t id) override {
        // The test is for presence of the id as a key, so an id listed in `missing` gives nullptr
        // even if its value is false.
        if (missing.count(id) != 0) {
            return nullptr;
        }
        // The picture is made on first request, and the same pointer is returned for that id from
        // then on. A test can change its width or height in `pictures`.
        auto& picture = pictures[id];
        if (!picture) {
            picture = std::make_unique<FakePicture>(40, 20);
        }
        return picture.get();
    }
    void FreeImages() override { ++frees; }
    bool SetFileName(int32_t id, const std::string& file) override {
        fileNames[id] = file;
        return true;
    }
    std::map<int32_t, std::unique_ptr<FakePicture>> pictures;
    std::map<int32_t, std::string> fileNames;
    std::map<int32_t, bool> missing;
    int frees = 0;
};

class FakeAnimation final : public ADBaseAnimation {
public:
    // Starting from -1, the first AdvanceAndDrawCached returns frame 0. The frame is not wrapped
    // at FrameCount, so a tenth advance returns 9.
    int32_t SetFrame(int32_t index) override { return frame = index; }
    int32_t FrameCount() override { return 9; }
    int32_t AdvanceAndDrawCached(ADBaseScreen*, int32_t, int32_t x, int32_t y) override {
        ++advances;
        at = {x, y};
        return ++frame;
    }
    int32_t DrawCached(ADBaseScreen*, int32_t, int32_t, int32_t) override { return frame; }
    int32_t Width() override { return 60; }
    int32_t Height() override { return 40; }
    int32_t frame = -1;
    int advances = 0;
    ADToolPoint at;
};

class FakeAnimations final : public ADBaseAnimations {
public:
    ADBaseAnimation* Find(int32_t id) override {
        // Any id finds an animation, made on first use and reused after that.
        auto& a = animations[id];
        if (!a) {
            a = std::make_unique<FakeAnimation>();
        }
        return a.get();
    }
    std::map<int32_t, std::unique_ptr<FakeAnimation>> animations;
};

class FakeSound final : public ADBaseSound {
public:
    bool LoadSounds(void*, ADBaseFileSystem*, const std::string&) override { return true; }
    bool AddSound(const std::string&, const std::string& file) override {
        added.push_back(file);
        return true;
    }
    // Every name maps to id 7. A single `playing` flag covers all ids, so Stop on any id ends
    // "playback" for all of them.
    int32_t SoundId(const std::string&, int32_t) override { return 7; }
    bool Play(int32_t, int32_t, bool) override {
        playing = true;
        return true;
    }
    bool IsPlaying(int32_t) override { return playing; }
    void Stop(int32_t) override { playing = false; }
    void StopAll() override {
        playing = false;
        ++stopAlls;
    }
    std::vector<std::string> added;
    bool playing = false;
    int stopAlls = 0;
};

class FakeLevel final : public ADBaseStagework {
public:
    bool StartLevel(void*, const std::string& file, ADBaseAnimations*, ADBaseScreen*, ADBaseTextEngine*,
                    ADBaseImageCache*, ADBaseFileSystem*, ADBaseSound*, ADBaseUser*) override {
        started.push_back(file);
        return true;
    }
    void StopLevel() override { ++stops; }
    void ResumeLevel() override { ++resumes; }
    // Returns the queued results in order, then 0 once the queue is empty.
    int32_t LevelTick() override {
        if (results.empty()) {
            return 0;
        }
        const int32_t r = results.front();
        results.pop_front();
        return r;
    }
    bool HandleMessage(int32_t message, int32_t, void* param2) override {
        // The language message is stored rather than logged, so `messages` only lists the other
        // messages.
        if (message == SW_LANGUAGE) {
            language = static_cast<BHBaseLanguage*>(param2);
            return true;
        }
        messages.push_back(message);
        return true;
    }
    std::deque<int32_t> results;
    std::vector<std::string> started;
    BHBaseLanguage* language = nullptr; // the texts the level was given
    std::vector<int32_t> messages;
    int stops = 0;
    int resumes = 0;
};

class FakeUser final : public ADBaseUser {
public:
    FakeUser(std::string n, std::string p) : name(std::move(n)), password(std::move(p)) {}
    std::string Name() override { return name; }
    std::string Password() override { return password; }
    void SendResult(const std::string& line) override { results.push_back(line); }
    std::string name, password;
    std::vector<std::string> results;
};

class FakeUsers final : public ADBaseUsers {
public:
    FakeUser* Make(const std::string& name, const std::string& password = "") {
        list.push_back(std::make_unique<FakeUser>(name, password));
        return list.back().get();
    }
    int Count() override { return static_cast<int>(list.size()); }
    ADBaseUser* At(int i) override {
        return i >= 0 && i < Count() ? list[static_cast<size_t>(i)].get() : nullptr;
    }
    ADBaseUser* FindByName(const std::string& name) override {
        for (auto& u : list) {
            if (u->name == name) {
                return u.get();
            }
        }
        return nullptr;
    }
    // Ranks by points, highest first. stable_sort keeps users with equal points in the order Make
    // created them.
    ADBaseUser* AtRank(int index) override {
        std::vector<FakeUser*> ranked;
        for (auto& u : list) {
            ranked.push_back(u.get());
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](FakeUser* a, FakeUser* b) { return a->points > b->points; });
        return index >= 0 && index < Count() ? ranked[static_cast<size_t>(index)] : nullptr;
    }
    bool Save() override {
        ++saves;
        return true;
    }
    ADBaseUser* Login(const std::string& name, const std::string& password) override {
        ADBaseUser* user = FindByName(name);
        // Login needs an exact name and password match. Users made without a password log in only
        // with an empty one.
        return user != nullptr && user->Password() == password ? user : nullptr;
    }
    std::vector<std::unique_ptr<FakeUser>> list;
    int saves = 0;
};

// A tool that answers presses and moves with set codes and logs what it was asked.
template <class Base> class FakeToolOf final : public Base {
public:
    // The log is borrowed and has to outlive the tool. Each entry starts with the tool's name, so
    // several tools can share one log and their calls stay in order.
    FakeToolOf(std::string toolName, std::vector<std::string>* sharedLog)
        : toolName(std::move(toolName)), log(sharedLog) {}
    int32_t MouseDown(int32_t, int32_t) override {
        log->push_back(toolName + " down");
        return press;
    }
    int32_t MouseMove(int32_t, int32_t) override {
        log->push_back(toolName + " move");
        return move;
    }
    void MouseUp(int32_t, int32_t) override { log->push_back(toolName + " up"); }
    int32_t KeyPress(int32_t) override {
        log->push_back(toolName + " press");
        return keyResult;
    }
    int32_t KeyDown(int32_t) override {
        log->push_back(toolName + " keydown");
        return 0;
    }
    void Draw(ADDeviceContext*) override { log->push_back(toolName + " draw"); }
    bool Animating() override { return animating; }
    std::string toolName;
    bool animating = false;
    std::vector<std::string>* log;
    int32_t press = 0;
    int32_t move = 0;
    int32_t keyResult = 0;
};

class FakeTableTool final : public ADBaseTable {
public:
    void SetCell(int32_t c, int32_t r) override { cell = {c, r}; }
    // Appends the character to the text of the cell chosen by the last SetCell.
    int32_t KeyPress(int32_t character) override {
        // Types into the current cell, as the real tool does.
        if (table != nullptr) {
            table->SetCellText(cell.x, cell.y,
                               table->CellText(cell.x, cell.y) + static_cast<char>(character));
        }
        return 0;
    }
    ADToolPoint cell;
};

// The host's side of lending extra draw engines: a new fake for HM_OBTAIN_DRAW_ENGINE, freed again on
// HM_RETURN_DRAW_ENGINE; `lent` holds those not yet returned, for the owner to free at the end.
inline void LendDrawEngine(int32_t message, void* param2, std::vector<FakeDrawEngine*>& lent) {
    if (param2 == nullptr) {
        return;
    }
    if (message == HM_OBTAIN_DRAW_ENGINE) {
        auto* result = static_cast<ObtainResult*>(param2);
        lent.push_back(new FakeDrawEngine());
        result->object = lent.back();
        result->ok = true;
    } else if (message == HM_RETURN_DRAW_ENGINE) {
        // The cast goes through ADPluginObject and ADBaseDrawEngine in turn, so the pointer
        // adjustments between the bases are applied before it becomes a FakeDrawEngine again.
        auto* engine = static_cast<FakeDrawEngine*>(
            static_cast<ADBaseDrawEngine*>(static_cast<ADPluginObject*>(param2)));
        // The engine leaves `lent` before it is deleted, so the owner's final cleanup never frees
        // it a second time.
        std::erase(lent, engine);
        delete engine;
    }
}
