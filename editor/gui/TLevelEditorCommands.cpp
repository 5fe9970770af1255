// The window's commands: save, check, new level, open, undo and redo, the quick problems and "play
// from here".
#include <glibmm/spawn.h>
#include <gtkmm/dialog.h>
#include <gtkmm/messagedialog.h>

#include "ADFindingPlace.h"
#include "TLevelEditor.h"
#include "TQuickProblemEditor.h"

namespace {
// Where the pupil's figure stands in the view when the game starts from it.
constexpr int32_t kPlayMargin = 100;

// A dialog asking for one line of text (a data name); empty when cancelled.
std::string AskText(Gtk::Window& parent, const std::string& title, const std::string& prompt,
                    const std::string& start) {
    // Runs a modal dialog and returns the typed text only when the answer is OK. Cancel, closing
    // the dialog and an OK with an empty entry all give an empty string, and every caller takes
    // that as "stop".
    Gtk::Dialog dialog(title, parent, true);
    Gtk::Label label(prompt);
    label.set_xalign(0);
    Gtk::Entry entry;
    entry.set_text(start);
    // Together with the default response set below, Enter in the entry answers OK, so the name can
    // be typed and confirmed without the mouse.
    entry.set_activates_default(true);
    dialog.get_content_area()->pack_start(label, false, false, 4);
    dialog.get_content_area()->pack_start(entry, false, false, 4);
    dialog.add_button("Cancel", Gtk::RESPONSE_CANCEL);
    dialog.add_button("OK", Gtk::RESPONSE_OK);
    dialog.set_default_response(Gtk::RESPONSE_OK);
    dialog.show_all_children();
    return dialog.run() == Gtk::RESPONSE_OK ? entry.get_text().raw() : std::string();
}
} // namespace

void TLevelEditor::Undo() {
    AfterHistoryStep(document.Undo(), "Undone", "Nothing to undo");
}

void TLevelEditor::Redo() {
    AfterHistoryStep(document.Redo(), "Redone", "Nothing to redo");
}

// An undo or redo may change the mode's items anywhere: everything is shown afresh.
void TLevelEditor::AfterHistoryStep(bool stepped, const std::string& done, const std::string& nothing) {
    // Only a step that really happened redraws the window. The status bar gets a message either
    // way.
    if (stepped) {
        RefreshAll();
    }
    Say(stepped ? done : nothing);
}

void TLevelEditor::Save() {
    // Without an open level there is nothing to save, and no message is shown either.
    if (!document.HasLevel()) {
        return;
    }
    // On failure the title and the check list are left as they were, and the reason comes from the
    // document.
    if (!document.Save()) {
        Say("Not saved: " + document.LastError());
        return;
    }
    // The check runs after every successful save, so the list always describes the file just
    // written. With 3 findings the message ends "; the check found 3".
    RefreshTitle();
    RunCheck();
    Say("Saved " + document.LevelFile() +
        (findings.empty() ? "; the check found nothing"
                          : "; the check found " + std::to_string(findings.size())));
}

void TLevelEditor::SaveAs() {
    // The current file name is offered as the start text, so confirming it unchanged saves under
    // the same name.
    const std::string name =
        AskText(*this, "Save the level as",
                "Data name of the level file (e.g. Levels\\MyLevel.txt):", document.LevelFile());
    if (name.empty()) {
        return;
    }
    if (!document.SaveAs(name)) {
        Say("Not saved: " + document.LastError());
        return;
    }
    RefreshTitle();
    RunCheck();
    Say("Saved as " + document.LevelFile());
}

const std::vector<ADEditorFinding>& TLevelEditor::RunCheck() {
    if (!document.HasLevel()) {
        findings.clear();
        return findings;
    }
    findings = document.Check();
    // The store is emptied and refilled in the order of findings, so row i of the list is
    // findings[i]. OnCheckRowActivated relies on this.
    checkStore->clear();
    for (const ADEditorFinding& finding : findings) {
        Gtk::TreeModel::Row row = *checkStore->append();
        row[listColumns.name] = finding.file;
        row[listColumns.line] = finding.line;
        row[listColumns.detail] = (finding.error ? "error: " : "warning: ") + finding.message;
    }
    // With 2 findings the frame reads "Check: 2 found".
    checkFrame.set_label(findings.empty() ? "Check: nothing found"
                                          : "Check: " + std::to_string(findings.size()) + " found");
    return findings;
}

void TLevelEditor::OnCheckRowActivated(const Gtk::TreeModel::Path& path) {
    // path[0] is the row index and matches an index into findings. A row beyond the current
    // findings is ignored.
    if (path.empty() || static_cast<size_t>(path[0]) >= findings.size()) {
        return;
    }
    const ADEditorFinding& finding = findings[static_cast<size_t>(path[0])];
    // The place of a finding is searched in the level's text and in the text of the named file, so
    // both must be readable.
    const std::optional<std::string> level = dataFiles.Read(document.LevelFile());
    std::optional<std::string> file = dataFiles.Read(finding.file);
    if (!file && level) {
        // A finding may name the file as the level does, relative to the level's folder.
        const std::string& levelFile = document.LevelFile();
        // For example, level "Levels\MyLevel.txt" and finding file "Tiles.txt" give a cut at 6, so
        // "Levels\Tiles.txt" is read. With no separator the same name is simply tried again.
        const size_t cut = levelFile.find_last_of("\\/");
        file = dataFiles.Read(cut == std::string::npos ? finding.file
                                                       : levelFile.substr(0, cut + 1) + finding.file);
    }
    // If either read failed there is no place, and only the line is reported.
    const std::optional<ADFindingPlace::Place> place =
        level && file ? ADFindingPlace::Find(*level, finding.file, *file, finding.line) : std::nullopt;
    if (!place) {
        Say(finding.file + " line " + std::to_string(finding.line) + ": not an item of the view");
        return;
    }
    // The mode is set first, so that the pick below looks at the plane the item belongs to. The
    // scroll then puts the item's x half a view width from the left edge, which is the view's
    // centre.
    SetMode(place->mode);
    ScrollTo(place->x - ADEditCanvas::kViewWidth / 2);
    // The pick can still miss, for example when nothing answers a click at that point. The
    // coordinates are reported instead.
    const bool found = SelectAt(place->x, place->y);
    Say(found ? "Selected the item of line " + std::to_string(finding.line)
              : "The item of line " + std::to_string(finding.line) + " is at " + std::to_string(place->x) +
                    ", " + std::to_string(place->y));
}

bool TLevelEditor::ConfirmDiscard() {
    // When there is no level or nothing is unsaved, the caller goes on without asking.
    if (!document.HasLevel() || !document.Modified()) {
        return true;
    }
    Gtk::MessageDialog ask(*this, "The level has changes that are not saved. Leave them?", false,
                           Gtk::MESSAGE_QUESTION, Gtk::BUTTONS_YES_NO, true);
    // Any answer but Yes, including closing the box, keeps the changes and stops the caller.
    return ask.run() == Gtk::RESPONSE_YES;
}

void TLevelEditor::ChooseLevel() {
    if (!ConfirmDiscard()) {
        return;
    }
    Gtk::Dialog dialog("Open a level", *this, true);
    Gtk::ComboBoxText levels;
    for (const std::string& level : document.LevelFiles()) {
        levels.append(level);
    }
    // This selects the first level. With an empty list nothing is active, and the empty-text test
    // below keeps OpenLevel from being called.
    levels.set_active(0);
    dialog.get_content_area()->pack_start(levels, false, false, 4);
    dialog.add_button("Cancel", Gtk::RESPONSE_CANCEL);
    dialog.add_button("Open", Gtk::RESPONSE_OK);
    dialog.show_all_children();
    if (dialog.run() == Gtk::RESPONSE_OK && !levels.get_active_text().empty()) {
        OpenLevel(levels.get_active_text().raw());
    }
}

void TLevelEditor::NewLevel() {
    if (!ConfirmDiscard()) {
        return;
    }
    // The template is the open level, or the fixed default name when no level is open.
    const std::string templateFile = document.HasLevel() ? document.LevelFile() : "Levels\\Level1.txt";
    const std::string name =
        AskText(*this, "New level from a template",
                "The new level copies " + templateFile +
                    " (its tiles, characters, ground and ladders).\nData name of the new level file:",
                "Levels\\MyLevel.txt");
    if (name.empty()) {
        return;
    }
    if (!document.NewLevel(name, templateFile)) {
        Say("No new level: " + document.LastError());
        return;
    }
    // The new level is shown from its start.
    viewLeft = 0;
    RefreshAll();
    Say("New level " + name + " from " + templateFile + ": save it to keep it");
}

void TLevelEditor::OpenQuickProblems() {
    if (!document.HasLevel()) {
        return;
    }
    // An empty name means no screen plays this level with quick problems, and then no read is
    // tried.
    const std::string name = dataFiles.QuickProblemFileOf(document.LevelFile());
    const std::optional<std::string> bytes = name.empty() ? std::nullopt : dataFiles.Read(name);
    if (!bytes) {
        Say(name.empty() ? "No screen of the game plays this level with quick problems"
                         : "Could not read " + name);
        return;
    }
    // Assigning to the unique_ptr destroys any table opened earlier. The table's saves are written
    // through dataFiles.
    quickProblems = std::make_unique<TQuickProblemEditor>(
        name, *bytes,
        [this](const std::string& file, const std::string& data) { return dataFiles.Write(file, data); });
    quickProblems->set_transient_for(*this);
    quickProblems->show();
}

std::vector<std::string> TLevelEditor::PlayCommand() const {
    // The game starts at the margin past the view's left edge. For example, viewLeft 400 gives
    // "--at 500".
    return {gameProgram, "--level", document.LevelFile(), "--at", std::to_string(viewLeft + kPlayMargin)};
}

void TLevelEditor::PlayFromHere() {
    if (!document.HasLevel()) {
        return;
    }
    // The game reads the level file, so unsaved changes would not be played.
    if (document.Modified()) {
        Say("Save the level first: the game plays the saved level");
        return;
    }
    try {
        // The empty working directory keeps the editor's own. Without SPAWN_SEARCH_PATH the
        // program name is not looked up on PATH. A failure to start comes back as a Glib::Error
        // and is reported.
        Glib::spawn_async("", PlayCommand(), Glib::SPAWN_DEFAULT);
        Say("The game starts at x " + std::to_string(viewLeft + kPlayMargin) + " with the demo pupil");
    } catch (const Glib::Error& error) {
        Say("Could not start the game: " + error.what());
    }
}
