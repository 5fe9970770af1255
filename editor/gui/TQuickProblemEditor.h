#pragma once
// The quick-problem table editor beside a level: every variant of every table as a row of a
// table (question, three answers, the table's time and layout), edited in place, saved whole.
#include <functional>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>
#include <string>

#include "ADQuickProblemSheet.h"

class TQuickProblemEditor : public Gtk::Window {
public:
    // Writes the file's bytes under its name; false when the file could not be written.
    using Saver = std::function<bool(const std::string& name, const std::string& bytes)>;

    TQuickProblemEditor(const std::string& fileName, const std::string& bytes, Saver saver);

    // The sheet as edited so far (tests and the screenshots).
    const ADQuickProblemSheet& Sheet() const { return sheet; }
    // Sets a cell as an edit in the table would (row from 0, column of the sheet).
    void EditCell(int32_t row, ADQuickProblemSheet::Column column, const std::string& utf8);
    bool Save();

private:
    struct Columns : Gtk::TreeModelColumnRecord {
        Columns();
        Gtk::TreeModelColumn<int> table;
        Gtk::TreeModelColumn<int> variant;
        Gtk::TreeModelColumn<Glib::ustring> cells[ADQuickProblemSheet::kColumns];
    };

    void Fill();
    void AddTextColumn(const char* title, ADQuickProblemSheet::Column column);
    void ShowFaults();

    std::string fileName;
    Saver saver;
    ADQuickProblemSheet sheet;
    Columns columns;
    Glib::RefPtr<Gtk::ListStore> store;
    Gtk::Box layout{Gtk::ORIENTATION_VERTICAL, 4};
    Gtk::ScrolledWindow scroller;
    Gtk::TreeView view;
    Gtk::Box buttons{Gtk::ORIENTATION_HORIZONTAL, 4};
    Gtk::Button addButton{"Add table"};
    Gtk::Button saveButton{"Save"};
    Gtk::Label status;
};
