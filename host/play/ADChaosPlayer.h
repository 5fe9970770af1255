#pragma once
// The random player of `vollo --chaos`: makes the next input as a play-script line (keys from the
// game's key table, clicks and drags anywhere on the frame, waits of random length) and learns from the
// game's coverage trace which inputs find something new. Inputs that found something on a type of
// screen get more weight there, and the longer a screen gives nothing new the more the player presses
// the keys that leave screens. Clicks go first to places of the screen not clicked
// yet.
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

class ADChaosPlayer {
public:
    // The kinds of input, each with a weight per screen.
    enum Kind : int { KEY_LEAVE, KEY_ANY, TYPE, CLICK, DRAG, WAIT_SHORT, WAIT_LONG, KIND_COUNT };
    // Clicks are counted on a grid of cells of this many pixels.
    static constexpr int32_t kCellPx = 40;

    ADChaosPlayer(uint32_t seed, std::vector<std::string> keyNames);

    // The size of the frame clicks land in.
    void SetFrameSize(int32_t width, int32_t height);
    // The next input, one play-script line.
    std::string NextInput();
    // A line of the game's coverage trace. Returns what it shows that is new to this run: "switch LEFT
    // ENTERED" for a pair of screen types, "screen NAME" for a screen, the line itself for a state.
    std::vector<std::string> Observe(const std::string& line);

    // The screen the game shows now (from the last switch), empty before the first switch.
    const std::string& ScreenName() const { return screen; }
    const std::set<std::string>& Seen() const { return seen; }
    const std::set<std::string>& ScreensEntered() const { return screensEntered; }

private:
    Kind ChooseKind();
    std::string KeyLine(Kind kind);
    std::string TypeLine();
    std::string PointerLine(Kind kind);
    std::string WaitLine(Kind kind);
    void Reward(bool found);
    std::vector<double>& WeightsOf(const std::string& name);
    int32_t Below(int32_t bound);

    std::mt19937 chance;
    std::vector<std::string> keys;
    int32_t width = 640;
    int32_t height = 480;
    std::string screen;
    std::string screenType;
    std::set<std::string> seen;
    std::set<std::string> screensEntered;
    std::map<std::string, std::vector<double>> weights;    // per screen type, per kind
    std::map<std::string, std::set<int32_t>> clickedCells; // per screen
    Kind lastKind = WAIT_SHORT;
    std::string pending;    // the input that must follow the last one, if any
    int32_t idleInputs = 0; // inputs since the last new coverage line
    bool foundSinceInput = false;
};
