#!/bin/sh
# The editor's play test: run-editor-play-test.sh BIN_DIR FAKE_DIR WORK EDIT_SCRIPT LEVEL PLAY_SCRIPT TRACE
# Copies the build's game data folder into WORK/bin (beside links to the program and its plug-ins, and
# without the packed file, so that the game reads the folder), applies the editing script to the level
# with vollo-editor, then plays the play script on that data as any play test (cmake/run-play-test.sh).
set -eu
bin=$1 fakes=$2 work=$3 edit=$4 level=$5 play=$6 trace=$7
here=$(dirname "$0")

rm -rf "$work"
mkdir -p "$work/bin/Plugins"
ln -s "$bin/vollo" "$work/bin/vollo"
for item in vollo.ini fonts.conf; do
    if [ -e "$bin/$item" ]; then ln -s "$bin/$item" "$work/bin/$item"; fi
done
for plugin in "$bin"/Plugins/*.so; do
    ln -s "$plugin" "$work/bin/Plugins/"
done
cp -R "$bin/GameData" "$work/bin/GameData"
"$bin/vollo-editor" --apply "$edit" "$level" --data "$work/bin/GameData"
if diff -rq "$bin/GameData" "$work/bin/GameData" >/dev/null; then
    echo "the editing script $edit changed nothing in the data" >&2
    exit 1
fi
sh "$here/../../cmake/run-play-test.sh" --trace "$trace" "$work/bin" "$fakes" "$work/play" "$play"
