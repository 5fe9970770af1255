// The window's widgets and menus: built once, filled from the document by the refresh calls.
#include <gtkmm/accelgroup.h>
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/separatormenuitem.h>

#include "ADLevelCodes.h"
#include "TLevelEditor.h"

namespace {
// The grid spin runs from 2 to 200 and starts at 40. Coordinates are limited to ±100000 and
// character settings to ±10000.
constexpr int kDefaultGrid = 40;
constexpr int kMaxGrid = 200;
constexpr int kMinGrid = 2;
constexpr int kMaxCoordinate = 100000;
constexpr int kMaxSetting = 10000;
constexpr int kPaletteWidth = 200;
constexpr int kSideWidth = 300;
constexpr int kCheckHeight = 160;
constexpr int kMarginAround = 6;

// Short labels of the mode buttons, in mode order.
const char* const kModeLabels[kEditorModeCount] = {"All planes", "Far tiles",   "Tiles",      "Front tiles",
                                                   "Ground",     "Far figures", "Characters", "Front figures",
                                                   "Play plane", "Ladders"};

// Pairs a ground type with its combo text. The code, written as a string, becomes the combo id
// that AddGroundPoint parses back.
struct GroundTypeName {
    ADGroundType type;
    const char* name;
};
// The combo lists the types in this order. What is stored as the id is the code, not the position.
const GroundTypeName kGroundTypes[] = {
    {GROUND_PLATFORM, "1 platform"},  {GROUND_SOFT, "3 soft"},           {GROUND_HARMFUL, "4 harmful"},
    {GROUND_WALL, "5 wall"},          {GROUND_EXIT_WALL, "6 exit wall"}, {GROUND_SOLID, "7 solid"},
    {GROUND_END, "8 end (the gate)"},
};

struct RectTypeName {
    ADLogicRectType type;
    const char* name;
};
// These are the same kind of id and text pairs for the logic rectangle combo, read back by
// ApplyItemPanel and AddLogicRect.
const RectTypeName kRectTypes[] = {
    {LOGIC_CLIMB_UP, "1 climb up"}, {LOGIC_CLIMB_DOWN, "2 climb down"}, {LOGIC_LADDER_TOP, "3 ladder top"}};

// Arrows step by 1 and page keys by 10. Numeric mode rejects anything but a number.
void SetRange(Gtk::SpinButton& spin, int low, int high) {
    spin.set_range(low, high);
    spin.set_increments(1, 10);
    spin.set_numeric(true);
}

Gtk::MenuItem* AddItem(Gtk::Menu& menu, const Glib::RefPtr<Gtk::AccelGroup>& accel, const char* label,
                       guint key, Gdk::ModifierType modifiers, const std::function<void()>& action) {
    // The true turns on the mnemonic, so the underscore in the label marks its Alt letter. The
    // item is managed, so the menu owns it.
    auto* item = Gtk::manage(new Gtk::MenuItem(label, true));
    // A key of 0 means the item has no shortcut.
    if (key != 0) {
        item->add_accelerator("activate", accel, key, modifiers, Gtk::ACCEL_VISIBLE);
    }
    item->signal_activate().connect(action);
    menu.append(*item);
    return item;
}

Gtk::Menu& AddMenu(Gtk::MenuBar& bar, const char* label) {
    // Returns the submenu under a new top-level item. Both are managed and owned by the bar.
    auto* top = Gtk::manage(new Gtk::MenuItem(label, true));
    auto* menu = Gtk::manage(new Gtk::Menu());
    top->set_submenu(*menu);
    bar.append(*top);
    return *menu;
}
} // namespace

TLevelEditor::ListColumns::ListColumns() {
    add(name);
    add(detail);
    add(line);
}

void TLevelEditor::BuildMenus() {
    auto accel = Gtk::AccelGroup::create();
    // The group is attached to the window, so the shortcuts work wherever the focus is in it.
    add_accel_group(accel);
    const auto none = Gdk::ModifierType(0);
    const auto ctrl = Gdk::CONTROL_MASK;
    const auto ctrlShift = Gdk::CONTROL_MASK | Gdk::SHIFT_MASK;

    Gtk::Menu& file = AddMenu(menuBar, "_File");
    AddItem(file, accel, "_New level from template...", GDK_KEY_n, ctrl, [this] { NewLevel(); });
    AddItem(file, accel, "_Open level...", GDK_KEY_o, ctrl, [this] { ChooseLevel(); });
    AddItem(file, accel, "_Save", GDK_KEY_s, ctrl, [this] { Save(); });
    // Save and Save as differ only by Shift.
    AddItem(file, accel, "Save _as...", GDK_KEY_s, ctrlShift, [this] { SaveAs(); });
    AddItem(file, accel, "_Check the level", GDK_KEY_F7, none,
            [this] { Say(std::to_string(RunCheck().size()) + " found"); });
    // Ctrl+Shift+Q opens the quick problems and Ctrl+Q quits. Quit hides the window only when
    // ConfirmDiscard agrees.
    AddItem(file, accel, "_Quick problems of the level...", GDK_KEY_q, ctrlShift,
            [this] { OpenQuickProblems(); });
    AddItem(file, accel, "_Play from here", GDK_KEY_F5, none, [this] { PlayFromHere(); });
    file.append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
    AddItem(file, accel, "_Quit", GDK_KEY_q, ctrl, [this] {
        if (ConfirmDiscard()) {
            hide();
        }
    });

    Gtk::Menu& edit = AddMenu(menuBar, "_Edit");
    AddItem(edit, accel, "_Undo", GDK_KEY_z, ctrl, [this] { Undo(); });
    AddItem(edit, accel, "_Redo", GDK_KEY_y, ctrl, [this] { Redo(); });
    edit.append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
    // Each edit command passes the document's result to AfterChange. Copy only reports, because it
    // changes nothing in the level.
    AddItem(edit, accel, "Cu_t", GDK_KEY_x, ctrl, [this] { AfterChange(document.Cut(), "Cut"); });
    AddItem(edit, accel, "_Copy", GDK_KEY_c, ctrl,
            [this] { Say(document.Copy() ? "Copied" : "Nothing selected to copy"); });
    AddItem(edit, accel, "_Paste", GDK_KEY_v, ctrl, [this] { AfterChange(document.Paste(), "Pasted"); });
    AddItem(edit, accel, "_Duplicate", GDK_KEY_d, ctrl,
            [this] { AfterChange(document.Duplicate(), "Duplicated"); });
    AddItem(edit, accel, "De_lete", GDK_KEY_Delete, none,
            [this] { AfterChange(document.Delete(), "Deleted"); });
    // Delete removes the selection. Shift+Delete removes the whole polygon.
    AddItem(edit, accel, "Delete the _polygon", GDK_KEY_Delete, Gdk::SHIFT_MASK,
            [this] { AfterChange(document.DeletePolygon(), "Polygon deleted"); });
    edit.append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
    AddItem(edit, accel, "To the _front", GDK_KEY_Page_Up, ctrl,
            [this] { AfterChange(document.ToFront(), "Moved to the front"); });
    AddItem(edit, accel, "_Back one", GDK_KEY_Page_Down, ctrl,
            [this] { AfterChange(document.BackOne(), "Moved back one"); });

    Gtk::Menu& view = AddMenu(menuBar, "_View");
    auto* outlines = Gtk::manage(new Gtk::CheckMenuItem("_Outlines", true));
    // The item starts checked, matching the initial value of showOutlines.
    outlines->set_active(true);
    outlines->signal_toggled().connect([this, outlines] {
        showOutlines = outlines->get_active();
        Redraw();
    });
    view.append(*outlines);
    AddItem(view, accel, "Preview _step (10 pixels on)", GDK_KEY_F6, none, [this] {
        // The level's own preview walks on from where it stands; the view follows it.
        document.PreviewStep();
        ScrollTo(document.PreviewLeft());
    });
    // Digit keys are consecutive, so GDK_KEY_0 + mode is that mode's digit. Mode 4, "Ground", gets
    // Alt+4.
    for (int32_t mode = 0; mode < kEditorModeCount; ++mode) {
        AddItem(view, accel, kModeLabels[mode], GDK_KEY_0 + static_cast<guint>(mode), Gdk::MOD1_MASK,
                [this, mode] { SetMode(mode); });
    }
    column.pack_start(menuBar, false, false);
}

void TLevelEditor::BuildModeBar() {
    for (int32_t mode = 0; mode < kEditorModeCount; ++mode) {
        // The buttons share modeGroup, so exactly one is active. They are kept in modeButtons,
        // which owns them.
        auto button = std::make_unique<Gtk::RadioButton>(modeGroup, kModeLabels[mode]);
        button->set_mode(false); // a toggle button, not a round indicator
        button->set_tooltip_text(ADEditorModeName(mode) + " (Alt+" + std::to_string(mode) + ")");
        // toggled fires on the button losing the state as well as on the one gaining it, so only
        // the active one acts. While refreshing, a button switched by the code does not call
        // SetMode again.
        button->signal_toggled().connect([this, mode, raw = button.get()] {
            if (raw->get_active() && !refreshing) {
                SetMode(mode);
            }
        });
        modeBar.pack_start(*button, false, false);
        modeButtons.push_back(std::move(button));
    }
    // The grid is shown and snapping is off at the start. The snap setting is read only when a
    // value is snapped, so it needs no handler.
    SetRange(gridSize, kMinGrid, kMaxGrid);
    gridSize.set_value(kDefaultGrid);
    gridCheck.set_active(true);
    snapCheck.set_active(false);
    // Changing the grid only redraws the view.
    gridCheck.signal_toggled().connect([this] { Redraw(); });
    gridSize.signal_value_changed().connect([this] { Redraw(); });
    viewBar.pack_start(gridCheck, false, false);
    viewBar.pack_start(gridSize, false, false);
    viewBar.pack_start(snapCheck, false, false, kMarginAround);
    // pack_end puts the play button at the bar's right end.
    viewBar.pack_end(playButton, false, false);
    playButton.set_tooltip_text("Save, then start the game here with the demo pupil (F5)");
    playButton.signal_clicked().connect([this] { PlayFromHere(); });
    modeBar.set_border_width(2);
    column.pack_start(modeBar, false, false);
}

void TLevelEditor::BuildPalettes() {
    // Both palettes use the shared columns. The tile list shows the name and the line column as
    // the id. The character list shows only the name, with the detail as its tooltip.
    tileStore = Gtk::ListStore::create(listColumns);
    characterStore = Gtk::ListStore::create(listColumns);
    tileList.set_model(tileStore);
    tileList.append_column("Animation", listColumns.name);
    tileList.append_column("Id", listColumns.line);
    // The lists say what they hold in their tabs; their column titles would only repeat it.
    tileList.set_headers_visible(false);
    characterList.set_headers_visible(false);
    characterList.set_model(characterStore);
    characterList.append_column("Character", listColumns.name);
    characterList.set_tooltip_column(1); // the character file
    tileScroller.add(tileList);
    characterScroller.add(characterList);
    palettes.append_page(tileScroller, "Tiles");
    palettes.append_page(characterScroller, "Characters");
    palettes.set_size_request(kPaletteWidth, -1);
    // Activating a row, by double-click or Enter, adds the item just as the button does.
    tileList.signal_row_activated().connect(
        [this](const Gtk::TreeModel::Path&, Gtk::TreeViewColumn*) { AddFromPalette(); });
    characterList.signal_row_activated().connect(
        [this](const Gtk::TreeModel::Path&, Gtk::TreeViewColumn*) { AddFromPalette(); });
    addButton.signal_clicked().connect([this] { AddFromPalette(); });
    paletteColumn.pack_start(palettes, true, true);
    paletteColumn.pack_start(addButton, false, false);
    body.pack_start(paletteColumn, false, false);
}

Gtk::Widget& TLevelEditor::AddRow(const char* label, Gtk::Widget& field) {
    // The label goes in column 0 and the field in column 1 of the next row. rowLabels grows in
    // call order, which ShowKindFields relies on.
    auto* text = Gtk::manage(new Gtk::Label(label));
    text->set_xalign(0);
    itemGrid.attach(*text, 0, itemRows);
    itemGrid.attach(field, 1, itemRows);
    field.set_hexpand(true);
    ++itemRows;
    rowLabels.push_back(text);
    return *text;
}

void TLevelEditor::BuildItemPanel() {
    itemGrid.set_row_spacing(3);
    itemGrid.set_column_spacing(6);
    itemGrid.set_border_width(kMarginAround);
    itemKind.set_xalign(0);
    // The kind label spans both columns of row 0, so the AddRow rows start at row 1. It is not in
    // rowLabels.
    itemGrid.attach(itemKind, 0, itemRows++, 2, 1);
    // Rectangle right and bottom share the coordinate range with x and y.
    for (Gtk::SpinButton* spin : {&xSpin, &ySpin, &rightSpin, &bottomSpin}) {
        SetRange(*spin, -kMaxCoordinate, kMaxCoordinate);
    }
    for (Gtk::SpinButton* spin : {&pointsSpin, &moveTypeSpin, &speedXSpin, &speedYSpin}) {
        SetRange(*spin, -kMaxSetting, kMaxSetting);
    }
    AddRow("Name", nameEntry);
    AddRow("X (left)", xSpin);
    AddRow("Y (top)", ySpin);
    AddRow("Right", rightSpin);
    AddRow("Bottom", bottomSpin);
    AddRow("Type", typeCombo);
    AddRow("Points", pointsSpin);
    AddRow("Move type", moveTypeSpin);
    AddRow("Speed X", speedXSpin);
    AddRow("Speed Y", speedYSpin);
    textLabel.set_xalign(0);
    textLabel.set_ellipsize(Pango::ELLIPSIZE_MIDDLE);
    AddRow("File / text", textLabel);
    // The check box, the apply button and the two boxes span both columns after the AddRow rows.
    // None of them is in rowLabels, so they are shown and hidden separately.
    itemGrid.attach(inFrontCheck, 0, itemRows++, 2, 1);
    itemGrid.attach(applyButton, 0, itemRows++, 2, 1);
    applyButton.signal_clicked().connect([this] { ApplyItemPanel(); });
    // Enter in the name applies the panel, like the button.
    nameEntry.signal_activate().connect([this] { ApplyItemPanel(); });

    for (const GroundTypeName& ground : kGroundTypes) {
        groundTypeCombo.append(std::to_string(ground.type), ground.name);
    }
    groundTypeCombo.set_active_id(std::to_string(GROUND_PLATFORM));
    groundTypeCombo.set_tooltip_text(
        "The ground type of a new polygon (Ctrl+click or Add point with no point selected)");
    groundBox.pack_start(groundTypeCombo, true, true);
    groundBox.pack_start(addPointButton, false, false);
    groundBox.pack_start(deletePolygonButton, false, false);
    // Adds at the snapped view centre. Whether it starts a new polygon depends on the selection,
    // as the tooltip says.
    addPointButton.signal_clicked().connect([this] {
        AddGroundPoint(Snap(viewLeft + ADEditCanvas::kViewWidth / 2), Snap(ADEditCanvas::kViewHeight / 2));
    });
    deletePolygonButton.signal_clicked().connect(
        [this] { AfterChange(document.DeletePolygon(), "Polygon deleted"); });
    itemGrid.attach(groundBox, 0, itemRows++, 2, 1);

    for (const RectTypeName& rect : kRectTypes) {
        rectTypeCombo.append(std::to_string(rect.type), rect.name);
    }
    rectTypeCombo.set_active_id(std::to_string(LOGIC_CLIMB_UP));
    logicBox.pack_start(rectTypeCombo, true, true);
    logicBox.pack_start(addRectButton, false, false);
    addRectButton.signal_clicked().connect([this] {
        // New rectangles start at the view's horizontal centre, a quarter of the view height down.
        AddLogicRect(Snap(viewLeft + ADEditCanvas::kViewWidth / 2), Snap(ADEditCanvas::kViewHeight / 4));
    });
    itemGrid.attach(logicBox, 0, itemRows++, 2, 1);

    itemFrame.add(itemGrid);
    // The order of these pack_start calls, here and in BuildCheckList, sets the side column from
    // top to bottom.
    sideColumn.pack_start(viewBar, false, false);
    sideColumn.pack_start(itemFrame, false, false);
}

void TLevelEditor::BuildCheckList() {
    // The check list uses the same columns: name holds the file, line the line, and detail the
    // finding with its "error: " or "warning: " prefix.
    checkStore = Gtk::ListStore::create(listColumns);
    checkList.set_model(checkStore);
    checkList.append_column("File", listColumns.name);
    checkList.append_column("Line", listColumns.line);
    checkList.append_column("Finding", listColumns.detail);
    checkList.set_tooltip_text("Double-click a row to select its item");
    // A double-click hands the row path to OnCheckRowActivated, which uses its index into
    // findings.
    checkList.signal_row_activated().connect(
        [this](const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*) { OnCheckRowActivated(path); });
    checkScroller.add(checkList);
    checkScroller.set_size_request(kSideWidth, kCheckHeight);
    checkFrame.add(checkScroller);
    sideColumn.pack_start(checkFrame, true, true);
    sideColumn.set_size_request(kSideWidth, -1);
}

void TLevelEditor::ShowKindFields() {
    // Shows only the rows that the mode's kind uses.
    const ADEditorKind kind = document.Kind();
    const bool tiles = kind == ADEditorKind::TILES;
    const bool characters = kind == ADEditorKind::CHARACTERS;
    const bool logic = kind == ADEditorKind::LOGIC;
    const bool ground = kind == ADEditorKind::GROUND;
    // Rows in the order AddRow made them: name, x, y, right, bottom, type, points, move type, speed
    // x, speed y, text.
    const std::vector<bool> shown = {!logic,
                                     true,
                                     true,
                                     logic,
                                     logic,
                                     logic || characters,
                                     characters,
                                     characters,
                                     characters,
                                     characters,
                                     tiles || characters};
    // fields[i], shown[i] and rowLabels[i] must describe the same row, in the order of the AddRow
    // calls. In the logic mode, for example, x, y, right, bottom and type are shown while name,
    // the character settings and the text are hidden.
    const std::vector<Gtk::Widget*> fields = {&nameEntry,  &xSpin,      &ySpin,      &rightSpin,
                                              &bottomSpin, &typeCombo,  &pointsSpin, &moveTypeSpin,
                                              &speedXSpin, &speedYSpin, &textLabel};
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i]->set_visible(shown[i]);
        rowLabels[i]->set_visible(shown[i]);
    }
    // The item frame is hidden in a mode that edits nothing. The palette button stays usable in
    // the tiles and characters modes and also in that mode.
    inFrontCheck.set_visible(tiles);
    groundBox.set_visible(ground);
    logicBox.set_visible(logic);
    itemFrame.set_visible(kind != ADEditorKind::NONE);
    addButton.set_sensitive(kind == ADEditorKind::TILES || kind == ADEditorKind::CHARACTERS ||
                            kind == ADEditorKind::NONE);
}
