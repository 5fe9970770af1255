// The mouse, the arrow keys, the item panel and the palettes: what the teacher does in the view.
#include <algorithm>
#include <cmath>

#include "ADLevelCodes.h"
#include "TLevelEditor.h"

namespace {
// With Shift, a nudge moves ten times the normal step.
constexpr int32_t kShiftNudge = 10;
constexpr int32_t kScrollKeyStep = 20;
constexpr int32_t kNewRectWidth = 40;
constexpr int32_t kNewRectHeight = 120;
} // namespace

// Rounds to the nearest multiple of the grid cell, with halves going away from zero. With cell 40:
// 59 gives 40, 60 gives 80, and -60 gives -80. When snapping is off or the cell is 1 or less, the
// value is returned unchanged.
int32_t TLevelEditor::Snap(int32_t value) const {
    const int32_t cell = gridSize.get_value_as_int();
    if (!snapCheck.get_active() || cell <= 1) {
        return value;
    }
    return static_cast<int32_t>(std::lround(static_cast<double>(value) / cell)) * cell;
}

int32_t TLevelEditor::NudgeStep() const {
    // The step is one grid cell when snapping is on, otherwise 1 pixel. The max keeps the step at
    // least 1.
    return snapCheck.get_active() ? std::max(1, gridSize.get_value_as_int()) : 1;
}

void TLevelEditor::OnPointer(ADEditCanvas::Pointer pointer, int32_t x, int32_t y, ADEditCanvas::Keys keys) {
    if (!document.HasLevel()) {
        return;
    }
    // The canvas reports x relative to the view, so viewLeft is added to get the level x. y is
    // used as it comes.
    const int32_t levelX = viewLeft + x;
    switch (pointer) {
    case ADEditCanvas::Pointer::DOWN:
        OnPress(levelX, y, keys);
        return;
    case ADEditCanvas::Pointer::MOVE:
    case ADEditCanvas::Pointer::UP: {
        // A move or release without a drag begun in OnPress is ignored.
        if (!document.Dragging()) {
            return;
        }
        // With snapping the item, not the pointer, lands on the grid: the pointer is moved by what
        // the item's position lacks.
        const int32_t toX = dragStartX + Snap(dragItemX + levelX - dragStartX) - dragItemX;
        const int32_t toY = dragStartY + Snap(dragItemY + y - dragStartY) - dragItemY;
        if (pointer == ADEditCanvas::Pointer::MOVE) {
            // While moving, only the view is redrawn. The release ends the drag through
            // AfterChange.
            document.DragTo(toX, toY);
            Redraw();
        } else {
            AfterChange(document.EndDrag(toX, toY), "Moved");
        }
        return;
    }
    }
}

void TLevelEditor::OnPress(int32_t x, int32_t y, ADEditCanvas::Keys keys) {
    // The order decides the gesture. Ctrl adds a point or a rectangle in the ground and logic
    // modes before any picking. Shift adds to the selection in the tiles mode. Anything else picks
    // and starts a drag, including Ctrl in the other modes.
    const ADEditorKind kind = document.Kind();
    if (kind == ADEditorKind::NONE) {
        Say("This mode only shows the level: choose a mode to edit in");
        return;
    }
    if (keys.control && kind == ADEditorKind::GROUND) {
        AddGroundPoint(Snap(x), Snap(y));
        return;
    }
    if (keys.control && kind == ADEditorKind::LOGIC) {
        AddLogicRect(Snap(x), Snap(y));
        return;
    }
    if (keys.shift && kind == ADEditorKind::TILES) {
        AfterChange(document.SelectAt(x, y), "Added to the selection");
        return;
    }
    // Even when nothing is picked, the panel and view are refreshed so they show the current
    // selection.
    if (!document.BeginDrag(x, y)) {
        RefreshItemPanel();
        Redraw();
        Say("Nothing there");
        return;
    }
    // The pointer and the item's position at the press are the reference for the snapping in
    // OnPointer. When no item can be read, the pointer position is used for both.
    dragStartX = x;
    dragStartY = y;
    ADEditorItem item;
    if (document.GetItem(item)) {
        dragItemX = item.x;
        dragItemY = item.y;
    } else {
        dragItemX = x;
        dragItemY = y;
    }
    // For a ground point, the pointer itself is the reference, so snapping puts the point on the
    // grid under the pointer.
    if (kind == ADEditorKind::GROUND) {
        // A ground point is dragged by itself: the pointer is the point.
        dragItemX = x;
        dragItemY = y;
    }
    RefreshItemPanel();
    Redraw();
}

// Returns true when the key was handled. Page keys scroll by a whole view, Home goes to the start,
// and End to the level's width.
bool TLevelEditor::OnArrow(guint key, bool shift) {
    int32_t dx = 0;
    int32_t dy = 0;
    switch (key) {
    case GDK_KEY_Left:
        dx = -1;
        break;
    case GDK_KEY_Right:
        dx = 1;
        break;
    case GDK_KEY_Up:
        dy = -1;
        break;
    case GDK_KEY_Down:
        dy = 1;
        break;
    case GDK_KEY_Page_Up:
        ScrollTo(viewLeft - ADEditCanvas::kViewWidth);
        return true;
    case GDK_KEY_Page_Down:
        ScrollTo(viewLeft + ADEditCanvas::kViewWidth);
        return true;
    case GDK_KEY_Home:
        ScrollTo(0);
        return true;
    case GDK_KEY_End:
        ScrollTo(document.LevelWidth());
        return true;
    default:
        return false;
    }
    // With a selection in an editing mode, the arrows nudge it. With snapping on, grid 40 and
    // Shift, the step is 400 pixels. Without snapping and with Shift it is 10.
    if (document.HasSelection() && document.Kind() != ADEditorKind::NONE) {
        const int32_t step = shift ? kShiftNudge * NudgeStep() : NudgeStep();
        AfterChange(document.Nudge(dx * step, dy * step), "Nudged");
    } else if (dx != 0) {
        ScrollTo(viewLeft + dx * (shift ? ADEditCanvas::kViewWidth / 2 : kScrollKeyStep));
    }
    return true;
}

void TLevelEditor::ApplyItemPanel() {
    // While the panel is being filled (refreshing), nothing is written back. Without a selection
    // there is nothing to write.
    if (refreshing || !document.HasSelection()) {
        return;
    }
    const ADEditorKind kind = document.Kind();
    if (kind == ADEditorKind::LOGIC) {
        // A logic rectangle is written as a whole from the four coordinates and the type. The "0"
        // prefix lets an empty id parse as 0 instead of making stoi throw; id "3" becomes "03",
        // which is 3.
        ADEditRect rect{xSpin.get_value_as_int(), ySpin.get_value_as_int(), rightSpin.get_value_as_int(),
                        bottomSpin.get_value_as_int(), std::stoi("0" + typeCombo.get_active_id().raw())};
        AfterChange(document.SetRect(rect), "Rectangle changed");
        return;
    }
    ADEditorItem item;
    if (!document.GetItem(item)) {
        return;
    }
    item.name = nameEntry.get_text().raw();
    item.x = xSpin.get_value_as_int();
    item.y = ySpin.get_value_as_int();
    // Only tiles take the flag from the check box. Other kinds keep the flag they were read with.
    if (kind == ADEditorKind::TILES) {
        item.flag = inFrontCheck.get_active() ? 1 : 0;
    }
    // Both writes count as a change. SetCharacterSettings is called first in the expression, so it
    // runs even when SetItem already reported a change.
    bool changed = document.SetItem(item);
    ADEditCharacter settings{};
    if (kind == ADEditorKind::CHARACTERS && document.GetCharacterSettings(settings)) {
        settings.type = std::stoi("0" + typeCombo.get_active_id().raw());
        settings.points = pointsSpin.get_value_as_int();
        settings.moveType = moveTypeSpin.get_value_as_int();
        settings.speedX = speedXSpin.get_value_as_int();
        settings.speedY = speedYSpin.get_value_as_int();
        changed = document.SetCharacterSettings(settings) || changed;
    }
    AfterChange(changed, "Item changed");
}

void TLevelEditor::AddFromPalette() {
    // New items go to the view's centre, snapped. Page 0 is the tiles tab because BuildPalettes
    // appends it first.
    const int32_t x = Snap(viewLeft + ADEditCanvas::kViewWidth / 2);
    const int32_t y = Snap(ADEditCanvas::kViewHeight / 2);
    const bool tiles = palettes.get_current_page() == 0;
    Gtk::TreeView& list = tiles ? tileList : characterList;
    const Gtk::TreeModel::iterator row = list.get_selection()->get_selected();
    if (!row) {
        Say(tiles ? "Choose an animation in the list of tiles first"
                  : "Choose a character in the list first");
        return;
    }
    const Glib::ustring chosen = (*row)[listColumns.name];
    const std::string name = chosen.raw();
    const bool added = tiles ? document.AddTile(name, x, y) : document.AddCharacter(name, x, y);
    // On failure the status is then replaced with the document's error, or with a plain "Could not
    // add" when the document gives none.
    AfterChange(added, (tiles ? "Tile " : "Character ") + name + " added at " + std::to_string(x) + ", " +
                           std::to_string(y));
    if (!added) {
        Say(document.LastError().empty() ? "Could not add " + name : document.LastError());
    }
}

void TLevelEditor::AddGroundPoint(int32_t x, int32_t y) {
    // The combo id is the ground type's code. The "0" prefix turns an empty id into 0.
    const int32_t type = std::stoi("0" + groundTypeCombo.get_active_id().raw());
    AfterChange(document.AddGroundPoint(x, y, type),
                "Ground point added at " + std::to_string(x) + ", " + std::to_string(y));
}

void TLevelEditor::AddLogicRect(int32_t left, int32_t top) {
    const int32_t type = std::stoi("0" + rectTypeCombo.get_active_id().raw());
    // A new rectangle is 40 wide and 120 high from the snapped corner. A Ctrl+click at 200, 80
    // gives 200, 80, 240, 200.
    AfterChange(document.AddLogicRect(type, left, top, left + kNewRectWidth, top + kNewRectHeight),
                "Rectangle added");
}
