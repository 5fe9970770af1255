#pragma once
// Scripted editing (vollo-editor --apply): one command a line, applied to the open level of a
// document. Blank lines and lines starting with '#' are skipped.
//
//   mode N                  the edit mode 0 .. 9
//   select X Y              the item (ground: the point) at X, Y
//   move DX DY              the selected item (ground: point) moves by DX, DY
//   add-tile NAME X Y       a tile of the animation NAME (or its id) on the mode's plane
//   add-character NAME X Y  a character of the level's palette on the mode's plane
//   add-point X Y           ground: a point after the selected one's polygon, or a new polygon
//   set-name TEXT           the selected item's name (the rest of the line)
//   delete, copy, cut, paste, duplicate, to-front, back-one
//   undo, redo
//   save                    the level is written into the game data
//
// A script is first tried on the level without writing anything; only when every line succeeds is
// it applied again and its saves written. A script without a save line saves at its end.
#include <string>
#include <vector>

class ADLevelDocument;

class ADEditorScript {
public:
    // The script's lines (UTF-8).
    explicit ADEditorScript(const std::string& text);

    // Applies the script to the document's open level. False with "line N: reason" in error; then
    // nothing was written.
    bool Apply(ADLevelDocument& document, std::string& error) const;

private:
    // Runs every line; with dryRun the saves only check that the level could be saved.
    bool Run(ADLevelDocument& document, bool dryRun, std::string& error) const;
    bool RunLine(ADLevelDocument& document, const std::string& line, bool dryRun, bool& saved,
                 std::string& error) const;

    std::vector<std::string> lines;
};
