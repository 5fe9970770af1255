#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ADGamePads.h"
#include "ADKeyState.h"
#include "ADPadKeys.h"
#include "ADVolloHost.h"

namespace {
constexpr SDL_JoystickID kPad = 3;
constexpr SDL_JoystickID kSecondPad = 7;

SDL_Event Button(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<uint8_t>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event Axis(SDL_JoystickID pad, SDL_GameControllerAxis axis, int16_t value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = static_cast<uint8_t>(axis);
    event.caxis.value = value;
    return event;
}

SDL_Event Removed(SDL_JoystickID pad) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = pad;
    return event;
}

using Keys = std::vector<ADPadKey>;
} // namespace

TEST(ADPadKeys, ButtonsPressTheKeysTheGameKnows) {
    struct Case {
        SDL_GameControllerButton button;
        int key;
        int character; // typed on the way down
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VK_LEFT, -1}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VK_RIGHT, -1},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, VK_UP, -1},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VK_DOWN, -1},
        {SDL_CONTROLLER_BUTTON_A, VK_UP, -1},           {SDL_CONTROLLER_BUTTON_B, VK_RETURN, 13},
        {SDL_CONTROLLER_BUTTON_START, VK_RETURN, 13},   {SDL_CONTROLLER_BUTTON_BACK, VK_ESCAPE, 27},
    };
    for (const Case& c : cases) {
        ADPadKeys keys;
        EXPECT_EQ(keys.Translate(Button(kPad, c.button, true)), (Keys{{c.key, c.character, true}}))
            << "button " << c.button;
        EXPECT_TRUE(keys.Holds(c.key));
        EXPECT_EQ(keys.Translate(Button(kPad, c.button, false)), (Keys{{c.key, -1, false}}))
            << "button " << c.button;
        EXPECT_FALSE(keys.Holds(c.key));
    }
    // Buttons the game has no use for, and events that are not a pad's, press nothing.
    ADPadKeys keys;
    EXPECT_TRUE(keys.Translate(Button(kPad, SDL_CONTROLLER_BUTTON_X, true)).empty());
    EXPECT_TRUE(keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_RIGHTX, 30000)).empty());
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    EXPECT_TRUE(keys.Translate(other).empty());
}

TEST(ADPadKeys, TheStickIsAnArrowBeyondHalfwayAndLetsGoNearTheMiddle) {
    ADPadKeys keys;
    EXPECT_TRUE(keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 8000)).empty()); // resting slack
    EXPECT_EQ(keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 20000)), (Keys{{VK_RIGHT, -1, true}}));
    // Between the two thresholds the arrow stays as it is.
    EXPECT_TRUE(keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 12000)).empty());
    EXPECT_TRUE(keys.Holds(VK_RIGHT));
    EXPECT_EQ(keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 2000)), (Keys{{VK_RIGHT, -1, false}}));
    // Straight from one side to the other: one arrow up, the other down.
    keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    EXPECT_EQ(keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, -32768)),
              (Keys{{VK_LEFT, -1, true}, {VK_RIGHT, -1, false}}));
    // Pushed up (SDL's y is negative upwards) climbs and jumps like the Up key.
    EXPECT_EQ(keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTY, -25000)), (Keys{{VK_UP, -1, true}}));
    EXPECT_EQ(keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTY, 25000)),
              (Keys{{VK_UP, -1, false}, {VK_DOWN, -1, true}}));
}

TEST(ADPadKeys, AKeyHeldTwiceGoesUpOnlyWhenBothLetGo) {
    ADPadKeys keys;
    // The d-pad and the stick of one pad, then a second pad, hold the same arrow.
    EXPECT_EQ(keys.Translate(Button(kPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true)),
              (Keys{{VK_RIGHT, -1, true}}));
    EXPECT_TRUE(keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 30000)).empty());
    EXPECT_TRUE(keys.Translate(Button(kSecondPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true)).empty());
    EXPECT_TRUE(keys.Translate(Button(kPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false)).empty());
    EXPECT_TRUE(keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 0)).empty());
    EXPECT_EQ(keys.Translate(Button(kSecondPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false)),
              (Keys{{VK_RIGHT, -1, false}}));
    // Jump held on the button and the d-pad: one Up.
    keys.Translate(Button(kPad, SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_TRUE(keys.Translate(Button(kPad, SDL_CONTROLLER_BUTTON_DPAD_UP, true)).empty());
    EXPECT_TRUE(keys.Translate(Button(kPad, SDL_CONTROLLER_BUTTON_A, false)).empty());
    EXPECT_TRUE(keys.Holds(VK_UP));
}

TEST(ADPadKeys, APadPulledOutLetsGoOfWhatItHeld) {
    ADPadKeys keys;
    keys.Translate(Axis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 30000));
    keys.Translate(Button(kPad, SDL_CONTROLLER_BUTTON_A, true));
    keys.Translate(Button(kSecondPad, SDL_CONTROLLER_BUTTON_A, true));
    // The second pad still holds jump: only Right goes up.
    EXPECT_EQ(keys.Translate(Removed(kPad)), (Keys{{VK_RIGHT, -1, false}}));
    EXPECT_TRUE(keys.Holds(VK_UP));
    EXPECT_TRUE(keys.Translate(Removed(kPad)).empty());
    EXPECT_EQ(keys.Translate(Removed(kSecondPad)), (Keys{{VK_UP, -1, false}}));
    EXPECT_FALSE(keys.Holds(VK_UP));
}

// The whole path of the window's pads: an SDL event in the queue becomes a key of the key state, and
// starting and stopping the pads leaves SDL's audio (the sound module's) as it was.
TEST(ADGamePads, PadEventsReachTheKeyStateAndAudioStaysOpen) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError(); // SDL_AUDIODRIVER=dummy in tests
    char pattern[] = "/tmp/vollo-pads-XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern)) + "/";
    {
        ADVolloHost host(folder);
        ADGamePads pads;
        ASSERT_TRUE(pads.Started()) << SDL_GetError();
        ADClearKeyStates();
        SDL_Event down = Button(kPad, SDL_CONTROLLER_BUTTON_A, true);
        ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
        pads.Poll(host);
        EXPECT_TRUE(ADIsKeyDown(VK_UP));
        SDL_Event gone = Removed(kPad);
        ASSERT_EQ(SDL_PushEvent(&gone), 1);
        pads.Poll(host);
        EXPECT_FALSE(ADIsKeyDown(VK_UP));
    }
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::filesystem::remove_all(folder);
}
