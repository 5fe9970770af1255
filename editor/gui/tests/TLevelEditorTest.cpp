// The editor window with real GTK widgets and the real level (run under xvfb-run; skipped without a
// display): what the teacher's mouse and keys do to the level, and undo.
#include <gtest/gtest.h>
#include <gtkmm/application.h>

#include <cstdlib>
#include <string>

#include "ADEditorDataFiles.h"
#include "ADLevelDocument.h"
#include "TLevelEditor.h"

#include "GtkTesting.h"

namespace {
// The folder of the build's binaries comes from VOLLO_BIN_DIR, or is the current folder. It always
// ends with a slash so names can be appended.
std::string BinFolder() {
    const char* bin = std::getenv("VOLLO_BIN_DIR");
    return std::string(bin != nullptr ? bin : ".") + "/";
}

// Level 1's question character on the play plane: 40 x 40 at (1200, 180).
constexpr int32_t kQuestionX = 1200;
// View coordinates are level coordinates minus kViewLeft, because SetUp scrolls the view to this
// x.
constexpr int32_t kQuestionY = 180;
constexpr int32_t kViewLeft = 700;

class LevelEditorTest : public testing::Test {
protected:
    void SetUp() override {
        // Without a display GTK cannot start, so the test is skipped rather than failed.
        if (!GtkReady("no.vollo.editortest")) {
            GTEST_SKIP() << "no display";
        }
        // The document and the data are both opened before the window is built from them.
        ASSERT_TRUE(document.OpenData(BinFolder() + "GameData", BinFolder() + "Plugins/"))
            << document.LastError();
        data.Open(BinFolder() + "GameData", "Norwegian");
        window = std::make_unique<TLevelEditor>(document, data, BinFolder() + "vollo");
        window->show();
        ASSERT_TRUE(window->OpenLevel("Levels\\Level1.txt"));
        // The mode is play-plane characters so the pointer hits the question character, and the
        // scroll makes the event coordinates view coordinates.
        window->SetMode(EDITOR_CHARACTERS_PLAY);
        window->ScrollTo(kViewLeft);
    }

    void Button(GdkEventType type, int32_t viewX, int32_t viewY, guint state = 0) {
        // The event is built by hand and given straight to the canvas. g_object_ref is needed
        // because gdk_event_free drops the event's reference to its window.
        GdkEvent* event = gdk_event_new(type);
        event->button.window = GDK_WINDOW(g_object_ref(window->Canvas().get_window()->gobj()));
        event->button.x = viewX;
        event->button.y = viewY;
        // Always button 1; state carries the modifier mask for clicks with keys held.
        event->button.button = 1;
        event->button.state = state;
        gtk_widget_event(GTK_WIDGET(window->Canvas().gobj()), event);
        gdk_event_free(event);
    }

    void Motion(int32_t viewX, int32_t viewY) {
        GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
        event->motion.window = GDK_WINDOW(g_object_ref(window->Canvas().get_window()->gobj()));
        event->motion.x = viewX;
        event->motion.y = viewY;
        gtk_widget_event(GTK_WIDGET(window->Canvas().gobj()), event);
        gdk_event_free(event);
    }

    void Key(guint keyval) {
        GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
        event->key.window = GDK_WINDOW(g_object_ref(window->get_window()->gobj()));
        event->key.keyval = keyval;
        gtk_widget_event(GTK_WIDGET(window->gobj()), event);
        gdk_event_free(event);
    }

    ADEditorItem Selected() {
        ADEditorItem item;
        // EXPECT rather than ASSERT, so a missing selection fails the test but still returns a
        // default item.
        EXPECT_TRUE(document.GetItem(item));
        return item;
    }

    ADLevelDocument document;
    ADEditorDataFiles data;
    std::unique_ptr<TLevelEditor> window;
};
} // namespace

TEST_F(LevelEditorTest, ADragMovesTheItemUnderThePointerAndUndoPutsItBack) {
    // This grabs the middle of the 40 x 40 character in view coordinates: 1200 + 20 - 700 = 520
    // and 180 + 20 = 200.
    const int32_t grabX = kQuestionX + 20 - kViewLeft;
    const int32_t grabY = kQuestionY + 20;
    Button(GDK_BUTTON_PRESS, grabX, grabY);
    ASSERT_TRUE(document.HasSelection());
    EXPECT_EQ(Selected().name, "question");
    Motion(grabX + 30, grabY);
    // The release point, not the last motion, decides the move: the item ends 40,10 from where it
    // started.
    Button(GDK_BUTTON_RELEASE, grabX + 40, grabY + 10);
    EXPECT_EQ(Selected().x, kQuestionX + 40);
    EXPECT_EQ(Selected().y, kQuestionY + 10);
    EXPECT_TRUE(document.Modified());

    ASSERT_TRUE(document.Undo());
    // The item is picked again by level coordinates so its restored place can be read.
    ASSERT_TRUE(window->SelectAt(kQuestionX + 1, kQuestionY + 1));
    EXPECT_EQ(Selected().x, kQuestionX);
    EXPECT_EQ(Selected().y, kQuestionY);
}

TEST_F(LevelEditorTest, ArrowKeysNudgeTheSelectionAndScrollTheViewWithout) {
    // With nothing selected, an arrow key scrolls the view.
    Key(GDK_KEY_Right); // nothing selected: the view scrolls
    EXPECT_GT(window->ViewLeft(), kViewLeft);
    window->ScrollTo(kViewLeft);
    ASSERT_TRUE(window->SelectAt(kQuestionX + 1, kQuestionY + 1));
    // With a selection, each arrow key moves the item by one and leaves the view where it was.
    Key(GDK_KEY_Left);
    Key(GDK_KEY_Down);
    EXPECT_EQ(Selected().x, kQuestionX - 1);
    EXPECT_EQ(Selected().y, kQuestionY + 1);
    EXPECT_EQ(window->ViewLeft(), kViewLeft);
}

TEST_F(LevelEditorTest, PlayFromHereStartsTheGameAtTheLevelAndTheView) {
    const std::vector<std::string> command = window->PlayCommand();
    ASSERT_EQ(command.size(), 5U);
    EXPECT_EQ(command[1], "--level");
    EXPECT_EQ(command[2], "Levels\\Level1.txt");
    EXPECT_EQ(command[3], "--at");
    // The start x is the view's left plus 100, so 800 here.
    EXPECT_EQ(std::stoi(command[4]), kViewLeft + 100);
}
