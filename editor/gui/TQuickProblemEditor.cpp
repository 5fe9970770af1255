/*
 * Shows a quick-problem sheet, loaded from the given bytes, as an editable list with one row per
 * variant, and writes it back through the caller's saver. The constructor loads the sheet, builds
 * the store and its columns, wires the buttons and then fills the store. An edited cell goes to
 * the sheet through EditCell. When the sheet accepts the edit, the whole store is rebuilt from the
 * sheet, so the list never holds state of its own. Text is stored in the sheet as Cp1252 and shown
 * as UTF-8, and it is converted on every fill and every edit. The status label shows the sheet's
 * faults after each fill and the result of each save.
 */
#include "TQuickProblemEditor.h"

#include <gtkmm/cellrenderertext.h>

#include "Encoding.h"

namespace {
constexpr int kWidth = 900;
constexpr int kHeight = 420;
} // namespace

// The order of the add calls fixes the model's column indices. The cells array is indexed by the
// sheet's Column values, which is how AddTextColumn and Fill find the cell of a given sheet
// column.
TQuickProblemEditor::Columns::Columns() {
    add(table);
    add(variant);
    for (auto& cell : cells) {
        add(cell);
    }
}

TQuickProblemEditor::TQuickProblemEditor(const std::string& name, const std::string& bytes, Saver save)
    : fileName(name), saver(std::move(save)) {
    // The file name is held as Cp1252 bytes, as the sheet's text is, so it is converted for
    // display only.
    set_title("Quick problems - " + Cp1252ToUtf8(fileName));
    set_default_size(kWidth, kHeight);
    // The sheet must be loaded before the first Fill at the end of the constructor, because Fill
    // reads the sheet.
    sheet.Load(bytes);
    store = Gtk::ListStore::create(columns);
    view.set_model(store);
    // Table and Variant are added with the plain append_column, so they are read-only; only the
    // six text columns can change the sheet.
    view.append_column("Table", columns.table);
    view.append_column("Variant", columns.variant);
    AddTextColumn("Question", ADQuickProblemSheet::QUESTION);
    AddTextColumn("Answer A", ADQuickProblemSheet::ANSWER_A);
    AddTextColumn("Answer B", ADQuickProblemSheet::ANSWER_B);
    AddTextColumn("Answer C", ADQuickProblemSheet::ANSWER_C);
    AddTextColumn("Time (s)", ADQuickProblemSheet::TIME);
    AddTextColumn("Layout", ADQuickProblemSheet::LAYOUT);
    view.set_grid_lines(Gtk::TREE_VIEW_GRID_LINES_BOTH);
    scroller.add(view);
    scroller.set_vexpand(true);
    layout.pack_start(scroller, true, true);
    status.set_xalign(0);
    status.set_line_wrap(true);
    buttons.pack_start(addButton, false, false);
    buttons.pack_start(saveButton, false, false);
    buttons.pack_start(status, true, true);
    layout.pack_start(buttons, false, false);
    layout.set_border_width(6);
    add(layout);
    // Adding a table changes only the sheet; the refill makes its new variant rows appear in the
    // list.
    addButton.signal_clicked().connect([this] {
        sheet.AddTable();
        Fill();
    });
    saveButton.signal_clicked().connect([this] { Save(); });
    // The first fill shows the loaded rows and puts the sheet's faults in the status line before
    // the window is shown.
    Fill();
    show_all_children();
}

void TQuickProblemEditor::AddTextColumn(const char* title, ADQuickProblemSheet::Column column) {
    // append_column_editable returns the new number of columns, so subtracting one gives the new
    // column's index. For example, after Table and Variant, the Question column returns 3 and sits
    // at index 2.
    const int at = view.append_column_editable(title, columns.cells[column]) - 1;
    auto* renderer = dynamic_cast<Gtk::CellRendererText*>(view.get_column_cell_renderer(at));
    // A renderer that is not a text renderer gets no edited handler, so edits in that column never
    // reach the sheet.
    if (renderer == nullptr) {
        return;
    }
    renderer->signal_edited().connect([this, column](const Glib::ustring& path, const Glib::ustring& text) {
        // In a flat list store the path is the row's index as decimal text, for example "7", so
        // stoi yields the row counted from 0.
        EditCell(std::stoi(path.raw()), column, text.raw());
    });
}

void TQuickProblemEditor::EditCell(int32_t row, ADQuickProblemSheet::Column column, const std::string& utf8) {
    // Rows are laid out table by table, kVariants rows to a table, and both numbers count from 1.
    // With five variants a table, row 7 gives table 7/5+1 = 2 and variant 7%5+1 = 3.
    const int32_t table = row / ADQuickProblemSheet::kVariants + 1;
    const int32_t variant = row % ADQuickProblemSheet::kVariants + 1;
    // The list is refilled only when the sheet accepts the cell. Time and layout belong to a
    // table, so the refill shows an edit of either on every variant row of that table.
    if (sheet.SetCell(table, variant, column, Utf8ToCp1252(utf8))) {
        Fill();
    }
}

void TQuickProblemEditor::Fill() {
    // Every row is rebuilt from the sheet rather than patched in place.
    store->clear();
    for (const ADQuickProblemSheet::Row& row : sheet.Rows()) {
        Gtk::TreeModel::Row line = *store->append();
        line[columns.table] = row.table;
        line[columns.variant] = row.variant;
        line[columns.cells[ADQuickProblemSheet::QUESTION]] = Cp1252ToUtf8(row.question);
        line[columns.cells[ADQuickProblemSheet::ANSWER_A]] = Cp1252ToUtf8(row.answerA);
        line[columns.cells[ADQuickProblemSheet::ANSWER_B]] = Cp1252ToUtf8(row.answerB);
        line[columns.cells[ADQuickProblemSheet::ANSWER_C]] = Cp1252ToUtf8(row.answerC);
        // Time and layout are numbers in the sheet and are shown as decimal text; an edit sends
        // them back to SetCell as text.
        line[columns.cells[ADQuickProblemSheet::TIME]] = std::to_string(row.time);
        line[columns.cells[ADQuickProblemSheet::LAYOUT]] = std::to_string(row.layout);
    }
    // Faults are counted again after every fill, so the status line follows each accepted edit and
    // each added table.
    ShowFaults();
}

void TQuickProblemEditor::ShowFaults() {
    const std::vector<std::string> faults = sheet.Faults();
    // The status line shows only the count and the first fault, for example "8 to mend, first:
    // ..." for a sheet with eight faults.
    status.set_text(faults.empty() ? "Every variant has a question and one right answer (#)."
                                   : std::to_string(faults.size()) + " to mend, first: " + faults.front());
}

bool TQuickProblemEditor::Save() {
    // Without a saver, saved is false and nothing is written; otherwise the whole sheet's bytes go
    // to the saver under the file's name.
    const bool saved = saver && saver(fileName, sheet.Bytes());
    status.set_text(saved ? "Saved " + Cp1252ToUtf8(fileName) : "Could not save " + Cp1252ToUtf8(fileName));
    return saved;
}
