/*
 * The level editor's main window: a canvas view of the level with a horizontal scrollbar, mode
 * buttons, tile and character palettes, a panel for the selected item and a check list. The
 * constructor builds all of these, then RefreshAll fills them from the level document. Edits and
 * selections go to the document, and the window then refreshes its title, item panel and picture
 * from it. The refreshing flag is set while code itself sets widget values, and the scrollbar's
 * handler ignores value changes made while it is set.
 */
#include "TLevelEditor.h"

#include <algorithm>

#include "ADLevelCodes.h"
#include "TQuickProblemEditor.h"

namespace {
constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 720;
constexpr int kScrollStep = 10;
// One page of the scrollbar is one full view width.
constexpr int kPageStep = ADEditCanvas::kViewWidth;

struct CharacterTypeName {
    ADCharacterType type;
    const char* name;
};
// The character type choices; each combo id is the enum value as text, so a character's type
// number selects its entry.
const CharacterTypeName kCharacterTypes[] = {
    {CHARACTER_COLLECTABLE, "10 collectable"},
    {CHARACTER_HAZARD, "20 hazard"},
    {CHARACTER_PIT, "21 pit"},
    {CHARACTER_CHECKPOINT, "30 checkpoint flag"},
    {CHARACTER_TRAP, "80 trap"},
    {CHARACTER_BOOK, "150 book"},
    {CHARACTER_QUESTION, "160 question"},
    {CHARACTER_TRIGGER, "170 trigger"},
};
// Logic rectangle type labels, looked up by type - 1 when the combo is filled.
const char* const kRectTypeNames[] = {"1 climb up", "2 climb down", "3 ladder top"};
} // namespace

TLevelEditor::TLevelEditor(ADLevelDocument& doc, ADEditorDataFiles& data, std::string program)
    : document(doc), dataFiles(data), gameProgram(std::move(program)),
      scrollAdjustment(Gtk::Adjustment::create(0, 0, ADEditCanvas::kViewWidth, kScrollStep, kPageStep,
                                               ADEditCanvas::kViewWidth)) {
    set_default_size(kWindowWidth, kWindowHeight);
    BuildMenus();
    BuildModeBar();
    BuildPalettes();

    scrollbar.set_adjustment(scrollAdjustment);
    scrollbar.set_orientation(Gtk::ORIENTATION_HORIZONTAL);
    // A drag on the scrollbar goes through ScrollTo, so it is clamped and redrawn. Values set by
    // ScrollTo or RefreshAll themselves are skipped, which keeps ScrollTo from re-entering itself.
    scrollAdjustment->signal_value_changed().connect([this] {
        if (!refreshing) {
            ScrollTo(static_cast<int32_t>(scrollAdjustment->get_value()));
        }
    });
    canvas.SetPointerHandler([this](ADEditCanvas::Pointer pointer, int32_t x, int32_t y,
                                    ADEditCanvas::Keys keys) { OnPointer(pointer, x, y, keys); });
    viewColumn.pack_start(canvas, false, false);
    viewColumn.pack_start(scrollbar, false, false);
    body.pack_start(viewColumn, false, false);

    BuildItemPanel();
    BuildCheckList();
    body.pack_start(sideColumn, true, true);
    body.set_border_width(4);
    column.pack_start(body, true, true);
    column.pack_start(statusBar, false, false);
    add(column);
    show_all_children();
    // This runs last because it touches the mode buttons, the stores and the item fields, which
    // must exist by now.
    RefreshAll();
}

TLevelEditor::~TLevelEditor() = default;

bool TLevelEditor::OpenLevel(const std::string& levelFile) {
    if (!document.OpenLevel(levelFile)) {
        Say("Could not open " + levelFile + ": " + document.LastError());
        return false;
    }
    // A new level starts at the left edge, drops the old level's findings and check rows, and
    // drops the held quick-problem table.
    viewLeft = 0;
    findings.clear();
    checkStore->clear();
    quickProblems.reset();
    RefreshAll();
    Say("Opened " + levelFile);
    return true;
}

void TLevelEditor::SetMode(int32_t mode) {
    // A mode the document refuses leaves the window as it was, with no message.
    if (!document.SetMode(mode)) {
        return;
    }
    RefreshAll();
    Say("Mode: " + ADEditorModeName(mode));
}

void TLevelEditor::ScrollTo(int32_t left) {
    // most is the last left edge that still fills the view: a level 3000 wide with view width W
    // gives 3000 - W, and a level narrower than the view gives 0.
    const int32_t most = std::max(0, document.LevelWidth() - ADEditCanvas::kViewWidth);
    viewLeft = std::clamp(left, 0, most);
    refreshing = true;
    scrollAdjustment->set_value(viewLeft);
    refreshing = false;
    Redraw();
}

bool TLevelEditor::SelectAt(int32_t x, int32_t y) {
    // The panel is refreshed whether or not something was found, so it always shows the selection
    // the document now holds.
    const bool found = document.SelectAt(x, y);
    RefreshItemPanel();
    Redraw();
    return found;
}

void TLevelEditor::Redraw() {
    if (!document.HasLevel()) {
        return;
    }
    const ADEditorPicture& picture = document.DrawView(viewLeft, 0, showOutlines);
    canvas.ShowPicture(picture.pixels.data(), ADEditorPicture::kWidth, ADEditorPicture::kHeight,
                       picture.Stride());
    // The grid is the edited plane's: the modes that only show the level have none.
    const bool grid = gridCheck.get_active() && document.Kind() != ADEditorKind::NONE;
    canvas.SetGrid(grid ? gridSize.get_value_as_int() : 0, viewLeft, 0);
}

void TLevelEditor::RefreshAll() {
    refreshing = true;
    const int32_t mode = document.Mode();
    // The mode indexes modeButtons directly; a mode out of range leaves the buttons as they are.
    if (mode >= 0 && static_cast<size_t>(mode) < modeButtons.size()) {
        modeButtons[static_cast<size_t>(mode)]->set_active(true);
    }
    // The upper bound is at least one view width, so a level narrower than the view still gives a
    // valid range.
    scrollAdjustment->set_upper(std::max(document.LevelWidth(), ADEditCanvas::kViewWidth));
    scrollAdjustment->set_value(viewLeft);
    refreshing = false;
    RefreshTitle();
    RefreshPalettes();
    ShowKindFields();
    RefreshItemPanel();
    Redraw();
}

void TLevelEditor::RefreshTitle() {
    std::string title = "Vollo level editor";
    if (document.HasLevel()) {
        // " *" marks a level with unsaved changes.
        title = document.LevelFile() + (document.Modified() ? " *" : "") + " - " + title;
    }
    set_title(title);
}

void TLevelEditor::RefreshPalettes() {
    if (!document.HasLevel()) {
        return;
    }
    tileStore->clear();
    for (const ADTileChoice& tile : document.Tiles()) {
        Gtk::TreeModel::Row row = *tileStore->append();
        row[listColumns.name] = tile.name;
        row[listColumns.line] = tile.animationId;
    }
    characterStore->clear();
    for (const ADCharacterChoice& character : document.Characters()) {
        Gtk::TreeModel::Row row = *characterStore->append();
        row[listColumns.name] = character.name;
        row[listColumns.detail] = character.file;
    }
    const ADEditorKind kind = document.Kind();
    // The palette page follows the mode only in tile and character modes; other modes keep the
    // page the user picked.
    if (kind == ADEditorKind::TILES || kind == ADEditorKind::CHARACTERS) {
        palettes.set_current_page(kind == ADEditorKind::TILES ? 0 : 1);
    }
}

void TLevelEditor::RefreshItemPanel() {
    refreshing = true;
    const ADEditorKind kind = document.Kind();
    // Type choices are rebuilt for the current kind, and kinds other than logic and characters
    // leave the combo empty.
    typeCombo.remove_all();
    if (kind == ADEditorKind::LOGIC) {
        for (int32_t type = LOGIC_CLIMB_UP; type <= LOGIC_LADDER_TOP; ++type) {
            typeCombo.append(std::to_string(type), kRectTypeNames[type - 1]);
        }
    } else if (kind == ADEditorKind::CHARACTERS) {
        for (const CharacterTypeName& type : kCharacterTypes) {
            typeCombo.append(std::to_string(type.type), type.name);
        }
    }
    ADEditorItem item;
    // A selection whose item the document cannot read counts as nothing selected, so the fields
    // are disabled and cleared.
    const bool has = document.HasSelection() && document.GetItem(item);
    itemKind.set_text(has ? "Selected in " + ADEditorModeName(document.Mode())
                          : "Nothing selected: click an item in the view");
    applyButton.set_sensitive(has);
    for (Gtk::Widget* field : std::initializer_list<Gtk::Widget*>{
             &nameEntry, &xSpin, &ySpin, &rightSpin, &bottomSpin, &typeCombo, &pointsSpin, &moveTypeSpin,
             &speedXSpin, &speedYSpin, &inFrontCheck}) {
        field->set_sensitive(has);
    }
    nameEntry.set_text(has ? item.name : "");
    xSpin.set_value(has ? item.x : 0);
    ySpin.set_value(has ? item.y : 0);
    inFrontCheck.set_active(has && item.flag != 0);
    textLabel.set_text(
        has ? item.text + (kind == ADEditorKind::TILES ? " (animation " + std::to_string(item.id) + ")" : "")
            : "");
    ADEditRect rect{};
    // For a logic rectangle, x and y are overwritten with its left and top.
    if (has && kind == ADEditorKind::LOGIC && document.GetRect(rect)) {
        xSpin.set_value(rect.left);
        ySpin.set_value(rect.top);
        rightSpin.set_value(rect.right);
        bottomSpin.set_value(rect.bottom);
        typeCombo.set_active_id(std::to_string(rect.type));
    }
    ADEditCharacter settings{};
    if (has && kind == ADEditorKind::CHARACTERS && document.GetCharacterSettings(settings)) {
        // A type missing from the list is added as "N enemy" so that the value can still be shown
        // and kept.
        if (!typeCombo.set_active_id(std::to_string(settings.type))) {
            typeCombo.append(std::to_string(settings.type), std::to_string(settings.type) + " enemy");
            typeCombo.set_active_id(std::to_string(settings.type));
        }
        pointsSpin.set_value(settings.points);
        moveTypeSpin.set_value(settings.moveType);
        speedXSpin.set_value(settings.speedX);
        speedYSpin.set_value(settings.speedY);
    }
    refreshing = false;
}

void TLevelEditor::AfterChange(bool changed, const std::string& what) {
    // A refused change only reports in the status bar; nothing is redrawn.
    if (!changed) {
        Say(what + ": nothing selected, or not in this mode");
        return;
    }
    RefreshTitle();
    RefreshItemPanel();
    Redraw();
    Say(what);
}

void TLevelEditor::Say(const std::string& text) {
    lastMessage = text;
    // Popping before pushing keeps just one message on the status bar's stack.
    statusBar.pop();
    statusBar.push(text);
}

bool TLevelEditor::on_key_press_event(GdkEventKey* event) {
    // Arrow keys belong to the view unless a text field has the focus.
    const Gtk::Widget* focus = get_focus();
    // Spin buttons derive from Gtk::Entry, so they count as typing too.
    const bool typing = focus != nullptr && (dynamic_cast<const Gtk::Entry*>(focus) != nullptr);
    // A text field keeps the keys it edits with (Delete, Ctrl+C ...) before the menus see them.
    if (typing && gtk_window_propagate_key_event(gobj(), event) != 0) {
        return true;
    }
    // Arrows move the view only without Ctrl or Alt, so those combinations still reach the menus;
    // Shift is passed on to OnArrow.
    if (!typing && (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) == 0 &&
        OnArrow(event->keyval, (event->state & GDK_SHIFT_MASK) != 0)) {
        return true;
    }
    return Gtk::Window::on_key_press_event(event);
}

bool TLevelEditor::on_delete_event(GdkEventAny* /*event*/) {
    // Returning true stops the close, so the window closes only when ConfirmDiscard agrees.
    return !ConfirmDiscard();
}
