/*
 * Forwards every operation of the context to the ADQuizwork it was made with. The getters return
 * that object's fields as they stand, and most actions pass straight to its methods or set a
 * tool's target. BankPoints does the most: it writes the total, clears the series counters, tells
 * the problems their answers are paid and saves the users. PupilFigures gathers the figures of the
 * live drawing and, while the work sheet is not the screen shown, those of the sheet's saved copy.
 */
#include "ADQuizContext.h"

#include "ADBaseDiagram.h"
#include "ADBaseDrawEngine.h"
#include "ADBaseTable.h"
#include "ADBaseUsers.h"
#include "ADQuizwork.h"

void* ADQuizContext::HostContext() const {
    return quiz.hostContext;
}

ADBaseScreen* ADQuizContext::Screen() const {
    return quiz.screen;
}

ADBaseImageCache* ADQuizContext::ImageCache() const {
    return quiz.imageCache;
}

ADBaseAnimations* ADQuizContext::Animations() const {
    return quiz.animations;
}

ADBaseFileSystem* ADQuizContext::Files() const {
    return quiz.files;
}

ADBaseDrawEngine* ADQuizContext::DrawEngine() const {
    return quiz.drawEngine;
}

ADBaseSound* ADQuizContext::Sound() const {
    return quiz.sound;
}

ADBaseStagework* ADQuizContext::Level() const {
    return quiz.level;
}

ADBaseUsers* ADQuizContext::Users() const {
    return quiz.users;
}

const ADTeacherChoices& ADQuizContext::TeacherChoices() const {
    return quiz.teacherChoices;
}

ADBaseTable* ADQuizContext::TableTool() const {
    return quiz.tableTool;
}

ADProblems* ADQuizContext::Problems() const {
    // The unique_ptr stays with ADQuizwork, and its Load and FreeScreens replace or reset it. A
    // pointer held past either of them no longer points at the problems in use.
    return quiz.problems.get();
}

ADProblem* ADQuizContext::CurrentProblem() const {
    // Null before the problems are read, and also when they have no current problem.
    return quiz.problems ? quiz.problems->Current() : nullptr;
}

ADBaseUser* ADQuizContext::User() const {
    return quiz.currentUser;
}

BHLanguage& ADQuizContext::Language() const {
    return quiz.language;
}

ADScreen* ADQuizContext::CurrentScreen() const {
    return quiz.CurrentScreen();
}

void ADQuizContext::ChooseUser(ADBaseUser* user) {
    quiz.currentUser = user;
}

void ADQuizContext::BankPoints(int32_t total) {
    if (quiz.currentUser == nullptr) {
        return;
    }
    ADBaseUser& user = *quiz.currentUser;
    // The total replaces the points; it is not added to them. With points 40 and a board total of
    // 55 the pupil ends with 55, not 95.
    user.points = total;
    // What the board counted is paid: none of it is counted again by the next board or level.
    user.quickProblemsSolved = 0;
    user.hitsTaken = 0;
    user.itemsTaken = 0;
    user.levelEnergy = 0;
    user.helpCost = 0;
    if (quiz.problems) {
        // The problems are told after the counters are cleared, so nothing counted in this total
        // is left to be counted again.
        quiz.problems->AnswersPaid();
    }
    // The saved progress (the users file, or the statistics server) agrees with the board at once.
    if (quiz.users != nullptr) {
        quiz.users->Save();
    }
}

void ADQuizContext::SetCursor(int16_t cursor) {
    quiz.SetCursor(cursor);
}

void ADQuizContext::SendStatusText(const std::string& text) {
    quiz.SendStatusText(text);
}

ADBaseDrawEngine* ADQuizContext::ObtainDrawEngine() {
    return quiz.ObtainDrawEngine();
}

void ADQuizContext::ReturnDrawEngine(ADBaseDrawEngine* engine) {
    quiz.ReturnDrawEngine(engine);
}

void ADQuizContext::ShowDiagramGrid() {
    if (quiz.diagramTool != nullptr) {
        // Without a draw engine the grid becomes null, just as HideDiagramGrid leaves it.
        quiz.diagramTool->grid = quiz.drawEngine != nullptr ? quiz.drawEngine->DiagramGrid() : nullptr;
    }
}

void ADQuizContext::HideDiagramGrid() {
    if (quiz.diagramTool != nullptr) {
        quiz.diagramTool->grid = nullptr;
    }
}

void ADQuizContext::PointTableAt(int32_t x, int32_t y) {
    if (quiz.tableTool != nullptr && quiz.drawEngine != nullptr) {
        // With no table tool or no draw engine the table tool keeps whatever target it had before.
        quiz.tableTool->table = quiz.drawEngine->GridAt(x, y);
    }
}

void ADQuizContext::ForgetTableGrid() {
    if (quiz.tableTool != nullptr) {
        quiz.tableTool->table = nullptr;
    }
}

void ADQuizContext::LoadSpreadsheet(ADProblem& problem) {
    problem.SpreadsheetData(quiz.spreadsheetTool);
}

std::vector<ADPupilFigure> ADQuizContext::PupilFigures() const {
    std::vector<ADPupilFigure> drawn;
    const auto add = [&drawn](const ADBaseDrawEngine* engine) {
        if (engine != nullptr) {
            const std::vector<ADPupilFigure> figures = engine->PupilFigures();
            drawn.insert(drawn.end(), figures.begin(), figures.end());
        }
    };
    add(quiz.drawEngine);
    // The work sheet's drawing waits in its screen's copy while the problem screen is shown.
    if (quiz.lastSheetScreen != nullptr && quiz.lastSheetScreen != quiz.current) {
        add(quiz.lastSheetScreen->savedDrawing);
    }
    return drawn;
}
