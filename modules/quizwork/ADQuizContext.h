#pragma once
// What a screen, a problem's drawings and a running quick problem reach of the problem-screen object:
// the services it borrows from the host, the pupil, the problems and the language, and the few things
// they ask of it. They hold this, never the problem-screen object, and change its state and its tools
// only through the operations below.
#include <cstdint>
#include <string>
#include <vector>

#include "ADBaseDrawEngine.h"

struct ADTeacherChoices;
class ADBaseAnimations;
class ADBaseDrawEngine;
class ADBaseFileSystem;
class ADBaseImageCache;
class ADBaseScreen;
class ADBaseSound;
class ADBaseStagework;
class ADBaseTable;
class ADBaseUser;
class ADBaseUsers;
class ADProblem;
class ADProblems;
class ADQuizwork;
class ADScreen;
class BHLanguage;

class ADQuizContext {
public:
    explicit ADQuizContext(ADQuizwork& quiz) : quiz(quiz) {}

    // The services borrowed from the host; any may be null.
    void* HostContext() const;
    ADBaseScreen* Screen() const;
    ADBaseImageCache* ImageCache() const;
    ADBaseAnimations* Animations() const;
    ADBaseFileSystem* Files() const;
    ADBaseDrawEngine* DrawEngine() const;
    ADBaseSound* Sound() const;
    ADBaseStagework* Level() const;
    ADBaseUsers* Users() const;
    const ADTeacherChoices& TeacherChoices() const;
    // The table tool an answer form writes its cells through; may be null.
    ADBaseTable* TableTool() const;

    // The game's state: the problems (null before screens are read), the pupil (null before one logs
    // in), the screens' texts and the screen being shown.
    ADProblems* Problems() const;
    // The problem being worked on, or null.
    ADProblem* CurrentProblem() const;
    ADBaseUser* User() const;
    BHLanguage& Language() const;
    ADScreen* CurrentScreen() const;

    // The pupil who plays from now on.
    void ChooseUser(ADBaseUser* user);
    // A scoreboard's total becomes the pupil's points; the series' points counted in it are cleared,
    // so that a second visit does not add them again. Nothing happens without a pupil.
    void BankPoints(int32_t total);
    // Messages to the host.
    void SetCursor(int16_t cursor);
    void SendStatusText(const std::string& text);
    ADBaseDrawEngine* ObtainDrawEngine();
    void ReturnDrawEngine(ADBaseDrawEngine* engine);
    // The diagram tool draws on the grid of the drawing shown, or on none.
    void ShowDiagramGrid();
    void HideDiagramGrid();
    // The table tool writes into the answer grid under the pointer, or into none.
    void PointTableAt(int32_t x, int32_t y);
    void ForgetTableGrid();
    // What the pupil drew for the current problem: on the screen shown and on its work sheet.
    std::vector<ADPupilFigure> PupilFigures() const;
    // The spreadsheet loads the file the problem's work sheet names.
    void LoadSpreadsheet(ADProblem& problem);

private:
    ADQuizwork& quiz;
};
