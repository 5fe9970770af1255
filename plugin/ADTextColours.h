#pragma once
// The colours (0x00BBGGRR) the problem screens write their own texts in. Each stands out from what it
// is drawn on by a contrast ratio of at least 4.5:1, which the game data's tests check against the
// pictures: white and black for the screens' texts ("Text.n" colour 1 and any other), the menu's lines
// on the menu board, the quick problem's lines on its panel, the answer feedback on the sheet and the
// refused log-in on the board.
#include <cstdint>

inline constexpr uint32_t kTextWhite = 0xFFFFFF;
inline constexpr uint32_t kTextBlack = 0x000000;
// A menu's lines and its selected line (a warm yellow: the pure red it was read 3.5:1 on the board).
inline constexpr uint32_t kMenuLineColour = kTextWhite;
inline constexpr uint32_t kMenuSelectedColour = 0x3CD2FF;
// A quick problem: the question, the answers not chosen (a light grey: mid grey read 3.6:1 on the
// panel), the chosen answer, and a choice judged right or wrong with its word.
inline constexpr uint32_t kQuickQuestionColour = kTextWhite;
inline constexpr uint32_t kQuickAnswerColour = 0xC8C8C8;
inline constexpr uint32_t kQuickChosenColour = kTextWhite;
inline constexpr uint32_t kQuickRightColour = 0x40E040;
inline constexpr uint32_t kQuickWrongColour = 0x6E6EFF;
// The answer feedback under a problem's answer boxes, and the message of a refused log-in.
inline constexpr uint32_t kFeedbackWrongColour = 0x0000A0;
inline constexpr uint32_t kFeedbackRightColour = 0x006000;
inline constexpr uint32_t kLoginRefusedColour = 0x00FFFF;
// The pupils' names beside the log-in form (the teacher's names to click), and the one Enter logs in.
inline constexpr uint32_t kLoginNameColour = kTextWhite;
inline constexpr uint32_t kLoginNameChosenColour = 0x00FFFF;
// The request for a password after a pupil clicked a name, as the refusal is written.
inline constexpr uint32_t kLoginPromptColour = kLoginRefusedColour;
