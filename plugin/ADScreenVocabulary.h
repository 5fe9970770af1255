#pragma once
// The words of a screens file that the problem-screen object acts on and vollo-check knows: the
// screen types of the key "Type", the action words of the key "Action" and the [Language] texts the
// screens show of themselves. Both read them from here, so a new word is one line in this file.
#include <cstdint>
#include <string_view>

// A screen's type (the value of its key "Type"); any word not in kScreenTypeNames gives SCREEN_PLAIN.
enum ScreenType : int32_t {
    SCREEN_PLAIN = 0,
    SCREEN_PROBLEM = 1,
    SCREEN_PROBLEMARK = 2,
    SCREEN_BOOK = 3,
    SCREEN_PROBLEMINGRESS = 4,
    SCREEN_PROBLEMFINISH = 5,
    SCREEN_HELP = 6,
    SCREEN_PRACTICE = 7,
    SCREEN_HIGHSCORE = 8,
    SCREEN_SCOREBOARD = 9,
    SCREEN_NOMOREPRACTICE = 10,
    // The end of the adventure: it is remembered as completed and the pupil's totals are shown.
    SCREEN_CELEBRATION = 11,
};

struct ADScreenTypeName {
    const char* word; // lower case; the data may write it in any case
    ScreenType type;
};

inline constexpr ADScreenTypeName kScreenTypeNames[] = {
    {"problem", SCREEN_PROBLEM},
    {"problemark", SCREEN_PROBLEMARK},
    {"book", SCREEN_BOOK},
    {"problemingress", SCREEN_PROBLEMINGRESS},
    {"problemfinish", SCREEN_PROBLEMFINISH},
    {"help", SCREEN_HELP},
    {"practice", SCREEN_PRACTICE},
    {"highscore", SCREEN_HIGHSCORE},
    {"scoreboard", SCREEN_SCOREBOARD},
    {"nomorepractice", SCREEN_NOMOREPRACTICE},
    {"celebration", SCREEN_CELEBRATION},
};

// The entry of a "Type" word already in lower case; null for a word the game does not know.
constexpr const ADScreenTypeName* ADScreenTypeNamed(std::string_view lowerCaseWord) {
    for (const ADScreenTypeName& name : kScreenTypeNames) {
        if (lowerCaseWord == name.word) {
            return &name;
        }
    }
    return nullptr;
}

// The word of a screen type; "plain" for SCREEN_PLAIN and any number without a word.
constexpr const char* ADScreenTypeWord(int32_t type) {
    for (const ADScreenTypeName& name : kScreenTypeNames) {
        if (type == name.type) {
            return name.word;
        }
    }
    return "plain";
}

// The action words: '|'-separated in "Action", compared exactly (letter case included).
inline constexpr const char* kActionWaitForTickerText = "WaitForTickerText";
inline constexpr const char* kActionStopLevel = "StopLevel";
inline constexpr const char* kActionSaveState = "SaveState";
inline constexpr const char* kActionResetPoints = "ResetPoints";
inline constexpr const char* kActionResetAllPoints = "ResetAllPoints";
inline constexpr const char* kActionDemoUser = "DemoUser";
inline constexpr const char* kActionUserSelect = "UserSelect";
inline constexpr const char* kActionDifficultySelect = "DifficultySelect";
inline constexpr const char* kActionNoEscape = "NoEscape";

inline constexpr const char* kActionWords[] = {
    kActionWaitForTickerText, kActionStopLevel,        kActionSaveState,
    kActionResetPoints,       kActionResetAllPoints,   kActionDemoUser,
    kActionUserSelect,        kActionDifficultySelect, kActionNoEscape,
};

// Only the first words of "Action" are read.
inline constexpr int32_t kMaxScreenActions = 10;

// The pictures and animations (by id) the screens show of themselves.
inline constexpr int32_t kQuickProblemBackground = 7999;
inline constexpr int32_t kQuickProblemTimer = 10; // an animation id
inline constexpr int32_t kHelpForwardImage = 402;
inline constexpr int32_t kHelpBackImage = 403;
// The buttons of a book page with "PageButtons=1": the next page, the previous page, the contents
// (they lead where numeric-pad +, numeric-pad - and 0 do).
inline constexpr int32_t kBookForwardImage = 404;
inline constexpr int32_t kBookBackImage = 405;
inline constexpr int32_t kBookContentsImage = 406;
inline constexpr const char* kBookContents = "Book Index";
// Click targets of the pictures screens show of themselves.
inline constexpr const char* kTargetHelpForward = "HelpForward";
inline constexpr const char* kTargetHelpBack = "HelpBack";
inline constexpr const char* kTargetPageForward = "PageForward";
inline constexpr const char* kTargetPageBack = "PageBack";
inline constexpr int32_t kCutSceneImage = 310;
// The pictures a "Character:" target gives kCutSceneImage: Vollo's and Guda's cut scene.
inline constexpr const char* kCutSceneVolloFile = "Graphics\\cutscene\\cs_vollo.tif";
inline constexpr const char* kCutSceneGudaFile = "Graphics\\cutscene\\cs_guda.tif";
inline constexpr const char* kCutSceneFiles[] = {kCutSceneVolloFile, kCutSceneGudaFile};

// The texts of the screens file's [Language] section that the screens show of themselves: the
// difficulty choice, "n of m" of a problem set, the login form's labels and the scoreboard's lines.
inline constexpr const char* kTextDifficulty = "Difficulty";
inline constexpr const char* kTextEasy = "Easy";
inline constexpr const char* kTextMiddle = "Middle";
inline constexpr const char* kTextHard = "Hard";
inline constexpr const char* kTextOf = "of";
inline constexpr const char* kTextUserName = "UserName";
inline constexpr const char* kTextUserPassWord = "UserPassWord";
inline constexpr const char* kTextScorePoints = "ScorePoints";
inline constexpr const char* kTextScoreQuick = "ScoreQuick";
inline constexpr const char* kTextScoreHits = "ScoreHits";
inline constexpr const char* kTextScoreItems = "ScoreItems";
inline constexpr const char* kTextScoreEnergy = "ScoreEnergy";
inline constexpr const char* kTextScoreHelp = "ScoreHelp";
inline constexpr const char* kTextScoreAnswer = "ScoreAnswer";

inline constexpr const char* kScreenLanguageTexts[] = {
    kTextDifficulty, kTextEasy,         kTextMiddle,      kTextHard,        kTextOf,
    kTextUserName,   kTextUserPassWord, kTextScorePoints, kTextScoreQuick,  kTextScoreHits,
    kTextScoreItems, kTextScoreEnergy,  kTextScoreHelp,   kTextScoreAnswer,
};

// Optional texts of the scoreboard: its title and the words under it that explain its lines.
inline constexpr const char* kTextScoreTitle = "ScoreTitle";
inline constexpr const char* kTextScoreExplain = "ScoreExplain";
inline constexpr const char* kScoreboardOptionalTexts[] = {kTextScoreTitle, kTextScoreExplain};

// The lines of the adventure's totals on a celebration screen: the points, the problems answered right,
// the levels played (%1%) and finished (%2%), the things found; %1% is the number in the others.
inline constexpr const char* kTextEndPoints = "EndPoints";
inline constexpr const char* kTextEndRight = "EndRight";
inline constexpr const char* kTextEndLevels = "EndLevels";
inline constexpr const char* kTextEndFound = "EndFound";
inline constexpr const char* kCelebrationTexts[] = {kTextEndPoints, kTextEndRight, kTextEndLevels,
                                                    kTextEndFound};

// The texts a screen with "TestResults" lists the test's questions with.
inline constexpr const char* kTextTestQuestion = "TestQuestion";
inline constexpr const char* kTextTestRight = "TestRight";
inline constexpr const char* kTextTestWrong = "TestWrong";
inline constexpr const char* kTextTestNotAnswered = "TestNotAnswered";
inline constexpr const char* kTestResultTexts[] = {kTextTestQuestion, kTextTestRight, kTextTestWrong,
                                                   kTextTestNotAnswered};

// The optional texts of the answer feedback: right and wrong marks, one more try ("TryAgainPoints"
// takes the points as %1%), the expected answers shown, a refused log-in.
inline constexpr const char* kTextAnswerRight = "AnswerRight";
inline constexpr const char* kTextAnswerWrong = "AnswerWrong";
inline constexpr const char* kTextTryAgain = "TryAgain";
inline constexpr const char* kTextTryAgainPoints = "TryAgainPoints";
inline constexpr const char* kTextRevealed = "Revealed";
inline constexpr const char* kTextLoginFailed = "LoginFailed";
// The optional texts of a log-in screen that shows the pupils' names to click: the heading over the
// names, and what a pupil who picked a name with a password reads.
inline constexpr const char* kTextLoginNames = "LoginNames";
inline constexpr const char* kTextLoginPassword = "LoginPassword";
inline constexpr const char* kLoginNamesTexts[] = {kTextLoginNames, kTextLoginPassword};
// Optional: the heading of the test's introduction when the teacher has chosen its difficulty.
inline constexpr const char* kTextTeacherDifficulty = "TeacherDifficulty";
inline constexpr const char* kFeedbackLanguageTexts[] = {
    kTextAnswerRight, kTextAnswerWrong, kTextTryAgain, kTextTryAgainPoints, kTextRevealed, kTextLoginFailed};

// The optional texts of a judged drawing (a problem's "Figure" lines): the drawing right, or wrong with
// what was to be drawn (%1%), each figure named with its size (%1%; a rectangle's two sides in one);
// one more try when only the drawing was wrong (in place of "TryAgain", which speaks of red boxes).
inline constexpr const char* kTextDrawingRight = "DrawingRight";
inline constexpr const char* kTextDrawingWrong = "DrawingWrong";
inline constexpr const char* kTextTryAgainDrawing = "TryAgainDrawing";
inline constexpr const char* kTextFigureCircle = "FigureCircle";
inline constexpr const char* kTextFigureSegment = "FigureSegment";
inline constexpr const char* kTextFigureRectangle = "FigureRectangle";
inline constexpr const char* kTextFigurePoints = "FigurePoints";
inline constexpr const char* kDrawingLanguageTexts[] = {
    kTextDrawingRight,  kTextDrawingWrong,    kTextTryAgainDrawing, kTextFigureCircle,
    kTextFigureSegment, kTextFigureRectangle, kTextFigurePoints};
