#pragma once
// The items a screen section lists: pictures, animations, texts, click areas, picture-menu entries and
// the position rules of pictures ("CENTER" and "MOVE:").
#include <cstdint>
#include <string>
#include <vector>

class ADBaseAnimations;
class ADBaseImageCache;

// One coordinate of a picture or animation: a number, "CENTER", or "MOVE:start:end:speed".
struct ADScreenAxis {
    int32_t start = 0;
    bool centred = false;
    int32_t end = -1;   // -1: no movement
    double step = -1.0; // pixels per drawn frame; -1.0 unless a speed above 0 was given

    static ADScreenAxis Parse(const std::string& text);
    // The coordinate in frame `frame` (frames drawn since entry); size is the picture's width or
    // height along this axis, screenSize 640 or 480, used only when centred and size > 0.
    int32_t At(int32_t frame, int32_t size, int32_t screenSize) const;
    // True while frame `frame` may still stand elsewhere than the frame drawn before it: a moving
    // coordinate whose end has not been drawn yet.
    bool MovesAt(int32_t frame) const {
        return end != -1 && !centred && (frame == 0 || At(frame - 1, 0, 0) != end);
    }
};

struct ADScreenImage {
    ADScreenAxis x;
    ADScreenAxis y;
    int32_t imageId = 0;
    ADBaseImageCache* cache = nullptr;
    bool hidden = false; // for this entry only: a choice the teacher has made for the pupil
};

struct ADScreenAnim {
    ADScreenAxis x; // CENTER or a number; never moves
    ADScreenAxis y;
    int32_t animationId = 0;
    ADBaseAnimations* animations = nullptr;
};

struct ADScreenText {
    std::string text;
    int32_t x = 0;
    int32_t y = 0;
    int32_t size = 15;
    uint32_t colour = 0; // RGB: 0xFFFFFF white or 0 black
    bool visible = true;
    bool hiddenInPractice = false; // named by the screen's "PracticeHide"
};

struct ADScreenMouse {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    std::string target;
    bool hidden = false; // for this entry only: answers no click

    bool Contains(int32_t px, int32_t py) const {
        return !hidden && left <= px && px <= right && top <= py && py <= bottom;
    }
};

struct ADScreenImageMenuItem {
    int32_t imageId = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::string target;
};

struct ADScreenImageMenu {
    std::vector<ADScreenImageMenuItem> entries;
    int32_t selected = 0;
    ADBaseImageCache* cache = nullptr;
};

// Readers of the '|'-separated item values (fields that are not numbers take their defaults).
namespace ADScreenItemReader {
ADScreenImage Image(const std::string& value);
ADScreenAnim Anim(const std::string& value);
ADScreenText Text(const std::string& value);
ADScreenMouse Mouse(const std::string& value);
// mark: set when the fifth field is "CURRENT" (any case).
ADScreenImageMenuItem ImageMenuItem(const std::string& value, bool& current);
} // namespace ADScreenItemReader
