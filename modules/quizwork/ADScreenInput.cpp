// What a screen does with keys, clicks and the targets of its items.
#include "ADScreen.h"

#include "ADBaseDrawEngine.h"
#include "ADBaseGEObject.h"
#include "ADBaseImageCache.h"
#include "ADBaseUsers.h"
#include "ADDrawingJudge.h"
#include "ADKeyState.h"
#include "ADProblems.h"
#include "ADQuizContext.h"
#include "ADQuizOrder.h"
#include "ADQuizwork.h"
#include "ADTrace.h"

#include <algorithm>

namespace {
// The log-in form's cells (form type 1).
constexpr int32_t kUserNameCell = 0;
// Cells of the log-in form: the name typed goes in cell 0 and the password in cell 1. UserSelect,
// PickName and LogIn read and write the form by these indexes.
constexpr int32_t kPasswordCell = 1;
} // namespace

// Gives the target of the text menu's selected line. While the completed menu is shown, its
// targets are tried first. A line outside both lists, or no menu at all, gives an empty target.
// Example: Selected() 2 with three completed targets gives completedMenuTargets[2]; with only two,
// it falls back to menuTargets[2] when that exists.
std::string ADScreen::MenuTarget() const {
    if (menuObject == nullptr) {
        return {};
    }
    const int32_t line = menuObject->Selected();
    if (completedMenuShown && line >= 0 && static_cast<size_t>(line) < completedMenuTargets.size()) {
        return completedMenuTargets[static_cast<size_t>(line)];
    }
    return line >= 0 && static_cast<size_t>(line) < menuTargets.size()
               ? menuTargets[static_cast<size_t>(line)]
               : std::string();
}

// Judges the current problem on Enter. A revealed problem moves on to secondNext. Otherwise the
// typed answers and any asked figures are checked, and a wrong answer with a try left offers that
// try. Only a final judgement reaches FinishAnswer.
void ADScreen::AnswerProblem() {
    ADProblems& problems = *context.Problems();
    ADProblem* problem = problems.Current();
    if (problem == nullptr) {
        return;
    }
    if (problem->revealed) {
        // The pupil has read the expected answers: the series goes on.
        Finish(secondNext);
        return;
    }
    const std::vector<std::string> given = problem->form.ReadAnswers();
    const int32_t result = problem->CheckAnswers(given);
    // When CheckAnswers gives -1, the screen stays as it is: no marks, no counted try and no
    // points.
    if (result == -1) {
        return;
    }
    // The typed cells and the pupil's drawing must both be right. The cells are marked before the
    // drawing is judged, so each part shows its own marks.
    bool right = result == 1;
    feedback.MarkCells(*problem, problem->CheckEach(given));
    const std::vector<ADAskedFigure> figures = problem->AskedFigures();
    if (!figures.empty()) {
        const bool drawingRight = ADDrawingJudge::Judge(figures, context.PupilFigures());
        feedback.MarkDrawing(*problem, drawingRight);
        right = right && drawingRight;
    }
    if (!right) {
        // wrongTries is raised before TryLeft is asked, so the count already includes this try
        // when FinishAnswer later reads it.
        ++problem->wrongTries;
        if (feedback.TryLeft(problems, *problem)) {
            // The offered try shows the points that PointsNow gives for the current mode.
            feedback.OfferTry(*problem, problems.PointsNow(practiceMode, true));
            return;
        }
    }
    FinishAnswer(*problem, given, right);
}

// Sends one statistics line and records the points. It then either reveals the expected answers or
// leaves for defaultNext on a right answer and secondNext on a wrong one.
void ADScreen::FinishAnswer(ADProblem& problem, const std::vector<std::string>& given, bool right) {
    ADProblems& problems = *context.Problems();
    // One statistics line per problem, with the answer that counted (a try before it is not sent).
    if (ADBaseUser* user = context.User()) {
        user->SendResult(problem.StatisticsLine(given, right));
        // Practice answers are not added to the pupil's count of right answers.
        if (right && !practiceMode) {
            ++user->problemsRight;
        }
    }
    // Any earlier wrong try makes this a later try for RecordAnswer. Example: a right answer after
    // one wrong try is recorded with laterTry true.
    const bool laterTry = problem.wrongTries > 0;
    const int32_t points = problems.RecordAnswer(right, practiceMode, context.User(), laterTry);
    ADTrace(right ? "answer RIGHT " + std::to_string(points) : std::string("answer WRONG 0"));
    problems.lastAnswerRight = right;
    // A wrong answer whose expected answers are revealed stays on this screen instead of
    // finishing.
    if (!right && feedback.RevealsAnswers(problems)) {
        feedback.Reveal(problem);
        return;
    }
    Finish(right ? defaultNext : secondNext);
}

// Handles Enter on the log-in screen. The name typed in cell 0 logs in. An empty name with the
// name list shown takes the list's selected name, as though it had been clicked.
void ADScreen::UserSelect() {
    const std::string typed = answerForm ? answerForm->ReadAnswer(0) : std::string();
    // Enter with no name typed takes the name chosen in the list, when the list is shown.
    if (typed.empty() && namePicker.Shown()) {
        PickName(namePicker.SelectedName());
        return;
    }
    LogIn(typed, false);
}

void ADScreen::PickName(const std::string& userName) {
    if (answerForm) {
        answerForm->SetAnswer(kUserNameCell, userName);
    }
    LogIn(userName, true);
}

void ADScreen::LogIn(const std::string& userName, bool picked) {
    // chosenNext is set to defaultNext first, so both a successful log-in and a missing user list
    // lead there. A refused log-in stays on the screen with the form's feedback.
    chosenNext = defaultNext;
    ADBaseUsers* users = context.Users();
    if (users == nullptr) {
        Finish(chosenNext);
        return;
    }
    const std::string password = answerForm ? answerForm->ReadAnswer(kPasswordCell) : std::string();
    if (ADBaseUser* user = users->Login(userName, password)) {
        context.ChooseUser(user);
        Finish(chosenNext);
        return;
    }
    // A name picked from the list with an empty password is asked for the password rather than
    // refused.
    if (picked && password.empty() && answerForm) {
        feedback.AskPassword(*answerForm);
        return;
    }
    ADTrace("login REFUSED");
    if (answerForm) {
        feedback.RefuseLogin(*answerForm);
    }
}

// A problem screen with a problem set answers its problem and stops there. On other screens the
// user-select or difficulty-select action runs first. Then a text menu and an image menu each act
// on their selection, in that order. These steps are not exclusive.
void ADScreen::EnterKey() {
    if (type == SCREEN_PROBLEM && !problemSet.empty() && context.Problems()) {
        AnswerProblem();
        return;
    }
    if (HasAction(kActionUserSelect)) {
        UserSelect();
    } else if (HasAction(kActionDifficultySelect)) {
        chosenNext = defaultNext;
        if (ADProblems* problems = context.Problems()) {
            // The text menu's selected line is taken as the difficulty; without a menu it is 0.
            problems->SetDifficulty(menuObject != nullptr ? menuObject->Selected() : 0);
        }
        Finish(chosenNext);
    }
    if (menuObject != nullptr) {
        Finish(MenuTarget());
    }
    if (imageMenu && !imageMenu->entries.empty()) {
        const int32_t last = static_cast<int32_t>(imageMenu->entries.size()) - 1;
        // The selection is clamped into the entries, so an index out of range picks the first or
        // last entry. Example: selected 5 with three entries picks entry 2.
        const int32_t selected = std::clamp(imageMenu->selected, 0, last);
        PerformAction(imageMenu->entries[static_cast<size_t>(selected)].target);
    }
}

void ADScreen::ScreenKeyDown(int32_t key) {
    // A screen with level data listens only to Escape.
    if (HasLevelData() && key != VK_ESCAPE) {
        return;
    }
    const bool book = type == SCREEN_BOOK;
    const bool problemScreen = type == SCREEN_PROBLEM || type == SCREEN_PROBLEMARK;
    // Up and Down move the name list's selection here. They also fall into the Left/Right branches
    // below and move any menu there.
    if (key == VK_UP || key == VK_DOWN) {
        key == VK_UP ? namePicker.SelectUp() : namePicker.SelectDown();
    }
    if (key == VK_RETURN) {
        EnterKey();
    } else if (key == VK_ESCAPE) {
        if (HasAction(kActionNoEscape)) {
            return;
        }
        // Escape leads to escTarget, else to defaultNext, else to the chosenNext already set. A
        // finish screen always keeps its chosenNext.
        if (type != SCREEN_PROBLEMFINISH) {
            if (!escTarget.empty()) {
                chosenNext = escTarget;
            } else if (!defaultNext.empty()) {
                chosenNext = defaultNext;
            }
        }
        Finish(chosenNext);
    } else if (key == VK_LEFT || key == VK_UP) {
        if (menuObject != nullptr) {
            menuObject->SelectUp();
        }
        if (imageMenu && imageMenu->selected > 0) {
            --imageMenu->selected;
        }
        if (type == SCREEN_HELP) {
            PerformAction(kTargetHelpBack);
        }
    } else if (key == VK_RIGHT || key == VK_DOWN) {
        if (menuObject != nullptr) {
            menuObject->SelectDown();
        }
        if (imageMenu && imageMenu->selected + 1 < static_cast<int32_t>(imageMenu->entries.size())) {
            ++imageMenu->selected;
        }
        if (type == SCREEN_HELP) {
            PerformAction(kTargetHelpForward);
        }
    } else if (book && (key == '0' || key == VK_NUMPAD0)) {
        Finish(kBookContents);
    } else if (book && ((key > '0' && key <= '9') || (key > VK_NUMPAD0 && key <= VK_NUMPAD9))) {
        // Top-row and numeric-pad digits map to the same chapter: '3' and VK_NUMPAD3 both give 3.
        const int32_t digit = key <= '9' ? key - '0' : key - VK_NUMPAD0;
        Finish(ADQuizwork::BookTarget(digit));
    } else if (book && key == VK_ADD) {
        PerformAction(kTargetPageForward);
    } else if (book && key == VK_SUBTRACT) {
        PerformAction(kTargetPageBack);
    } else if (problemScreen && key == VK_F1) {
        // A problem that names its book page opens it. Otherwise a work sheet, whose name holds no
        // chapter, opens the chapter of the problem it belongs to, and a problem screen its own.
        const ADProblem* problem = context.CurrentProblem();
        if (problem != nullptr && !problem->bookPage.empty()) {
            Finish(problem->bookPage);
            return;
        }
        // Example: on a work sheet whose problem has set 4, F1 opens BookTarget(4). On a problem
        // screen the chapter comes from the screen's own name.
        const int32_t chapter =
            type == SCREEN_PROBLEMARK && problem != nullptr ? problem->set : ADQuizwork::ChapterOfName(name);
        Finish(ADQuizwork::BookTarget(chapter));
    } else if (problemScreen && key == VK_F2) {
        Finish("Help");
    } else if (key == VK_F7) {
        // F7 and F8 flip the sequential order of problems or of quick problems and show a
        // confirming screen. Neither key does anything while chosenNext is ReturnToSender.
        if (chosenNext != "ReturnToSender") {
            ADQuizOrder::sequentialProblems = !ADQuizOrder::sequentialProblems;
            Finish(ADQuizOrder::sequentialProblems ? "Cheat On" : "Cheat Off");
        }
    } else if (key == VK_F8) {
        if (chosenNext != "ReturnToSender") {
            ADQuizOrder::sequentialQuick = !ADQuizOrder::sequentialQuick;
            Finish(ADQuizOrder::sequentialQuick ? "Cheat On" : "Cheat Off");
        }
    } else if (key == VK_F9) {
        // F9 leads to level selection only while a pupil is logged in.
        if (context.User() != nullptr) {
            Finish("Debug Select Level");
        }
    }
}

// A click is tried against the screen's click areas, then the name list, then the tool buttons;
// the first hit acts and returns. A click that hits none of these reaches the text menu, the image
// menu and the table tool, which can all act on the same click.
void ADScreen::ScreenMouseDown(int32_t x, int32_t y) {
    for (const ADScreenMouse& area : mouseAreas) {
        if (area.Contains(x, y)) {
            PerformAction(area.target);
            return;
        }
    }
    if (const std::string picked = namePicker.NameAt(x, y); !picked.empty()) {
        PickName(picked);
        return;
    }
    // Performing a target can add or remove tool buttons: take the target before acting on it.
    for (const ADScreenMouse& area : toolButtonAreas) {
        if (area.Contains(x, y)) {
            const std::string target = area.target;
            PerformAction(target);
            return;
        }
    }
    // The menu is hit where the draw engine shows it: the pointer and the list share the frame's pixels.
    if (menuObject != nullptr && menuObject->HitTest(x, y)) {
        Finish(MenuTarget());
    }
    // The image menu acts on the entry last selected by ScreenMouseMove, wherever the click lands.
    // The entry is clamped into range as in EnterKey.
    if (imageMenu && !imageMenu->entries.empty()) {
        const int32_t last = static_cast<int32_t>(imageMenu->entries.size()) - 1;
        PerformAction(
            imageMenu->entries[static_cast<size_t>(std::clamp(imageMenu->selected, 0, last))].target);
    }
    if (tools.IsToolOn(TOOL_TABLE)) {
        context.PointTableAt(x, y);
    }
}

// Hovering over an image-menu picture selects it, and pictures not yet in the cache are skipped.
// Where pictures overlap the later entry wins. The right and bottom edges count as inside.
void ADScreen::ScreenMouseMove(int32_t x, int32_t y) {
    ADBaseImageCache* cache = context.ImageCache();
    if (imageMenu && cache != nullptr) {
        for (size_t i = 0; i < imageMenu->entries.size(); ++i) {
            const ADScreenImageMenuItem& entry = imageMenu->entries[i];
            ADBaseGEObject* picture = cache->GetImage(entry.imageId);
            if (picture == nullptr) {
                continue;
            }
            if (entry.x <= x && x <= entry.x + picture->Width() && entry.y <= y &&
                y <= entry.y + picture->Height()) {
                imageMenu->selected = static_cast<int32_t>(i);
            }
        }
    }
    if (menuObject != nullptr) {
        menuObject->Hover(x, y);
    }
    namePicker.Hover(x, y);
}

// A Tool: target toggles a tool. A Character: target sets the pupil's character and its cut-scene
// picture. Help, book and introduction screens handle their own targets. Any other target finishes
// the screen with that target as the next.
void ADScreen::PerformAction(const std::string& target) {
    if (target.rfind("Tool:", 0) == 0) {
        // substr(5) drops the five-character "Tool:" prefix.
        tools.ToggleTool(ADScreenTools::ToolKindOf(target.substr(5)));
        return;
    }
    if (target.rfind("Character:", 0) == 0) {
        if (ADBaseUser* user = context.User()) {
            // Any Character: target other than Guda clears isGuda and picks the Vollo cut-scene
            // file.
            const bool guda = target == "Character:Guda";
            user->isGuda = guda ? 1 : 0;
            if (ADBaseImageCache* cache = context.ImageCache()) {
                cache->SetFileName(kCutSceneImage, guda ? kCutSceneGudaFile : kCutSceneVolloFile);
            }
        }
        Finish(defaultNext);
        return;
    }
    ADProblem* problem = context.CurrentProblem();
    if (type == SCREEN_HELP && target != "ReturnToSender" && problem != nullptr) {
        // Help pages run from 0 to HelpPageCount(): forward stops at the count and back stops at
        // 0. Example: with two pages, forward from page 2 stays at 2.
        if (target == kTargetHelpForward && problem->helpPage != problem->HelpPageCount()) {
            ++problem->helpPage;
        } else if (target == kTargetHelpBack && problem->helpPage != 0) {
            --problem->helpPage;
        }
        // Page 0 is the Help screen. Pages from 1 up go to Help Page and are recorded for the
        // pupil by SeeHelpPage.
        if (problem->helpPage != 0) {
            chosenNext = "Help Page";
            context.Problems()->SeeHelpPage(problem->helpPage, context.User());
        } else {
            chosenNext = "Help";
        }
        Finish(chosenNext);
        return;
    }
    if (type == SCREEN_BOOK && (target == kTargetPageForward || target == kTargetPageBack)) {
        // The page's buttons and the numeric pad's + and -: the last page has no next.
        const std::string& page = target == kTargetPageForward ? defaultNext : previous;
        if (!page.empty()) {
            Finish(page);
        }
        return;
    }
    // On a problem's introduction, Easy, Mid or Hard remakes the problem at that level. Any
    // target, with or without a difficulty, then leads to defaultNext.
    if (type == SCREEN_PROBLEMINGRESS) {
        ADProblems* problems = context.Problems();
        if (const int32_t level = DifficultyOfTarget(target); problems != nullptr && level != 0) {
            problems->MakeAgain(level);
        }
        Finish(defaultNext);
        return;
    }
    Finish(target);
}
