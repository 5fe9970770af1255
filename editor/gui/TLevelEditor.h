#pragma once
// The level editor's window: the editor view of one level with its outlines, the modes, scrolling,
// picking and dragging with the mouse, the arrow keys, the edit menu, the item panel, the tile and
// character palettes, the grid, the check list and "play from here". Every change goes through the
// level document, which holds the undo history and saves.
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>
#include <gtkmm/frame.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/menubar.h>
#include <gtkmm/notebook.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/scrollbar.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/statusbar.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>
#include <memory>
#include <string>
#include <vector>

#include "ADEditCanvas.h"
#include "ADEditorDataFiles.h"
#include "ADLevelDocument.h"

class TQuickProblemEditor;

class TLevelEditor : public Gtk::Window {
public:
    // gameProgram: the game's program, started by "play from here".
    TLevelEditor(ADLevelDocument& document, ADEditorDataFiles& dataFiles, std::string gameProgram);
    ~TLevelEditor() override;

    // Opens a level of the data and shows it from its start.
    bool OpenLevel(const std::string& levelFile);
    void SetMode(int32_t mode);
    void ScrollTo(int32_t left);
    // Selects the item at the level point as a click there would, without starting a drag.
    bool SelectAt(int32_t x, int32_t y);
    int32_t ViewLeft() const { return viewLeft; }
    // Runs the check and fills its list (also after every save); the findings.
    const std::vector<ADEditorFinding>& RunCheck();
    // Opens the quick-problem table of the level's screen beside the window.
    void OpenQuickProblems();
    TQuickProblemEditor* QuickProblems() { return quickProblems.get(); }
    // Shows the message in the status bar (and the one the tests read).
    void Say(const std::string& text);
    const std::string& LastMessage() const { return lastMessage; }
    // The view (tests drive it with pointer events).
    ADEditCanvas& Canvas() { return canvas; }
    // What "play from here" runs: the game at this level and the view's position.
    std::vector<std::string> PlayCommand() const;

protected:
    bool on_key_press_event(GdkEventKey* event) override;
    bool on_delete_event(GdkEventAny* event) override;

private:
    struct ListColumns : Gtk::TreeModelColumnRecord {
        ListColumns();
        Gtk::TreeModelColumn<Glib::ustring> name;
        Gtk::TreeModelColumn<Glib::ustring> detail;
        Gtk::TreeModelColumn<int> line;
    };

    // Layout (TLevelEditorLayout.cpp)
    void BuildMenus();
    void BuildModeBar();
    void BuildPalettes();
    void BuildItemPanel();
    void BuildCheckList();
    Gtk::Widget& AddRow(const char* label, Gtk::Widget& field);

    // Showing the document
    void Redraw();
    void RefreshAll();
    void RefreshTitle();
    void RefreshPalettes();
    void RefreshItemPanel();
    void ShowKindFields();
    void AfterChange(bool changed, const std::string& what);

    // Input (TLevelEditorInput.cpp)
    void OnPointer(ADEditCanvas::Pointer pointer, int32_t x, int32_t y, ADEditCanvas::Keys keys);
    void OnPress(int32_t x, int32_t y, ADEditCanvas::Keys keys);
    bool OnArrow(guint key, bool shift);
    int32_t Snap(int32_t value) const;
    int32_t NudgeStep() const;
    void ApplyItemPanel();
    void AddFromPalette();
    void AddGroundPoint(int32_t x, int32_t y);
    void AddLogicRect(int32_t left, int32_t top);
    void OnCheckRowActivated(const Gtk::TreeModel::Path& path);

    // Commands (TLevelEditorCommands.cpp)
    void Save();
    void SaveAs();
    void NewLevel();
    void ChooseLevel();
    void PlayFromHere();
    void Undo();
    void Redo();
    void AfterHistoryStep(bool stepped, const std::string& done, const std::string& nothing);
    bool ConfirmDiscard();

    ADLevelDocument& document;
    ADEditorDataFiles& dataFiles;
    std::string gameProgram;
    int32_t viewLeft = 0;
    int32_t dragStartX = 0;
    int32_t dragStartY = 0;
    int32_t dragItemX = 0;
    int32_t dragItemY = 0;
    bool showOutlines = true;
    bool refreshing = false;
    std::string lastMessage;
    std::unique_ptr<TQuickProblemEditor> quickProblems;

    Gtk::Box column{Gtk::ORIENTATION_VERTICAL};
    Gtk::MenuBar menuBar;
    Gtk::Box modeBar{Gtk::ORIENTATION_HORIZONTAL, 2};
    Gtk::RadioButton::Group modeGroup;
    std::vector<std::unique_ptr<Gtk::RadioButton>> modeButtons;
    Gtk::Box viewBar{Gtk::ORIENTATION_HORIZONTAL, 4};
    Gtk::CheckButton gridCheck{"Grid"};
    Gtk::CheckButton snapCheck{"Snap"};
    Gtk::SpinButton gridSize;
    Gtk::Button playButton{"Play from here"};
    Gtk::Box body{Gtk::ORIENTATION_HORIZONTAL, 6};

    // Palettes
    Gtk::Notebook palettes;
    ListColumns listColumns;
    Glib::RefPtr<Gtk::ListStore> tileStore;
    Glib::RefPtr<Gtk::ListStore> characterStore;
    Gtk::TreeView tileList;
    Gtk::TreeView characterList;
    Gtk::ScrolledWindow tileScroller;
    Gtk::ScrolledWindow characterScroller;
    Gtk::Box paletteColumn{Gtk::ORIENTATION_VERTICAL, 4};
    Gtk::Button addButton{"Add at view centre"};

    // The view
    Gtk::Box viewColumn{Gtk::ORIENTATION_VERTICAL, 2};
    ADEditCanvas canvas;
    Gtk::Scrollbar scrollbar;
    Glib::RefPtr<Gtk::Adjustment> scrollAdjustment;

    // Item panel and check list
    Gtk::Box sideColumn{Gtk::ORIENTATION_VERTICAL, 6};
    Gtk::Frame itemFrame{"Item"};
    Gtk::Grid itemGrid;
    int itemRows = 0;
    Gtk::Label itemKind;
    Gtk::Entry nameEntry;
    Gtk::SpinButton xSpin;
    Gtk::SpinButton ySpin;
    Gtk::CheckButton inFrontCheck{"In front of the pupil"};
    Gtk::Label textLabel;
    Gtk::SpinButton rightSpin;
    Gtk::SpinButton bottomSpin;
    Gtk::ComboBoxText typeCombo;
    Gtk::SpinButton pointsSpin;
    Gtk::SpinButton moveTypeSpin;
    Gtk::SpinButton speedXSpin;
    Gtk::SpinButton speedYSpin;
    Gtk::Button applyButton{"Apply"};
    Gtk::Box groundBox{Gtk::ORIENTATION_HORIZONTAL, 4};
    Gtk::ComboBoxText groundTypeCombo;
    Gtk::Button addPointButton{"Add point"};
    Gtk::Button deletePolygonButton{"Delete polygon"};
    Gtk::Box logicBox{Gtk::ORIENTATION_HORIZONTAL, 4};
    Gtk::ComboBoxText rectTypeCombo;
    Gtk::Button addRectButton{"Add rectangle"};
    std::vector<Gtk::Widget*> rowLabels;

    Gtk::Frame checkFrame{"Check"};
    Glib::RefPtr<Gtk::ListStore> checkStore;
    Gtk::TreeView checkList;
    Gtk::ScrolledWindow checkScroller;
    std::vector<ADEditorFinding> findings;

    Gtk::Statusbar statusBar;
};
