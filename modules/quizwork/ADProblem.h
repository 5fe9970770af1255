#pragma once
// One problem in one difficulty and data variant, made from its section of the problems file: what it
// shows on the problem screens, its expected answers and how a typed answer is judged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADAskedFigure.h"
#include "ADScreenTextInput.h"

class ADBaseDrawEngine;
class ADBaseDrawText;
class ADBaseExcel;
class ADBaseFileSystem;
class ADBaseTable;
class ADDeviceContext;
class ADIniTable;
class ADQuizContext;

class ADProblem {
public:
    // variant -1 takes a variant by chance. A missing section gives an empty problem.
    ADProblem(const ADIniTable& table, int32_t set, int32_t number, int32_t difficulty, int32_t variant);

    static std::string SectionName(int32_t set, int32_t number, int32_t difficulty);

    // Data field index, or the empty text when the data holds no such field.
    std::string DataField(int32_t index) const;
    // "%1%" ... "%Q%" replaced by the question values (nothing when the data has Q fields or fewer).
    std::string ReplacePlaceholders(const std::string& text) const;
    // The question lines joined, each followed by CR LF, placeholders replaced.
    std::string QuestionText() const;
    // The worked solution's lines joined the same way; empty when the problem has none.
    std::string SolutionText() const;
    // The figures the pupil is to draw ("Figure" lines, placeholders replaced); a line that cannot be
    // read is left out and reported on standard error.
    std::vector<ADAskedFigure> AskedFigures() const;
    bool AsksDrawing() const { return !figureLines.empty(); }
    // Drawing texts of the problem screen and of the answer sheet.
    std::vector<std::string> Drawings() const;
    std::vector<std::string> SheetDrawings() const;
    // The expected answer of cell j, trimmed (as written in the data).
    std::string ExpectedAnswer(int32_t j) const;
    // The file the work sheet's spreadsheet loads: the first drawing field (not a drawing text when
    // the sheet's tools name the spreadsheet).
    std::string SpreadsheetFile() const;
    bool SheetHasSpreadsheet() const;

    // What the problem shows (its drawings are moved by the drawing offset through a second engine
    // that the context obtains from the host).
    void ShowProblem(ADBaseDrawEngine* engine, ADBaseFileSystem* files, ADQuizContext& context);
    void ShowAnswerSheet(ADBaseDrawEngine* engine, ADBaseFileSystem* files, ADQuizContext& context);
    void ShowIngress(ADBaseDrawEngine* engine, ADBaseFileSystem* files);
    void ShowHelpPages(ADBaseDrawEngine* engine, ADDeviceContext* dc, ADBaseFileSystem* files);
    void SpreadsheetData(ADBaseExcel* spreadsheet);
    bool ShowProblemForm(ADBaseDrawEngine* engine, ADBaseTable* table) { return form.Show(engine, table); }
    void HideProblemForm() { form.Hide(); }

    // Whether the given text is a right answer for answer cell j.
    bool CheckAnswer(int32_t j, const std::string& given) const;
    // -1 when an answer is empty, 1 when all are right, else 0.
    int32_t CheckAnswers(const std::vector<std::string>& given) const;
    // Whether each given answer is right, in cell order.
    std::vector<bool> CheckEach(const std::vector<std::string>& given) const;
    // The statistics line of one judged answer.
    std::string StatisticsLine(const std::vector<std::string>& given, bool right) const;

    int32_t HelpPageCount() const { return static_cast<int32_t>(helpPages.size()); }
    // Cost of seeing one help page for the first time at this difficulty (before truncation).
    double HelpPageCost() const;
    // The pupil's cost of the next page: 0 when it has been seen.
    int32_t NextPageCost() const;
    // The answer form's top under a question ending at questionBottom that stands growth pixels taller
    // than planned: never above its planned place, under the question, and under drawings moved down by
    // growth (drawn) as long as the form still ends on the sheet.
    int32_t FormTopBelow(int32_t questionBottom, int32_t growth, bool drawn) const;

    std::string name;
    int32_t questions = 0;     // Q
    int32_t answers = 0;       // A
    int32_t drawings = 0;      // D
    int32_t sheetDrawings = 0; // K
    std::vector<std::string> data;
    std::vector<std::string> questionLines;
    std::vector<std::string> ingressLines;
    std::vector<std::string> helpPages;
    std::vector<std::string> solutionLines; // the worked solution, shown after the last wrong try
    std::vector<std::string> figureLines;   // the figures to draw, judged with the answer
    int32_t textX = 0;
    int32_t textY = 0;
    int32_t formY = 0; // the answer form's top as the problems file places it
    std::string title;
    int32_t drawX = 0;
    int32_t drawY = 0;
    bool plusMinus = false;
    int32_t formType = 0;
    std::string problemTools;
    std::string sheetTools;
    std::string bookPage; // the book page F1 opens for this problem; empty: the chapter of its set
    int32_t set = 0;
    int32_t number = 0;
    int32_t difficulty = 0;
    int32_t variant = 0;
    int32_t helpPage = 0;
    std::vector<bool> seen;
    std::string shownQuestion;     // the question text last shown
    int32_t wrongTries = 0;        // wrong answers given to this problem so far
    bool revealed = false;         // the expected answers are shown: Enter goes on
    std::vector<ADCellMark> marks; // how the last judged answer coloured each cell
    // How the last judged answer found the drawing: not judged (the problem asks none), right, wrong.
    enum class DrawingMark { None, Right, Wrong };
    DrawingMark drawingMark = DrawingMark::None;
    ADScreenTextInput form;

private:
    void RunDrawings(const std::vector<std::string>& texts, ADBaseDrawEngine* engine, ADBaseFileSystem* files,
                     ADQuizContext& context);
    // Where the question's size leaves the drawings under it and the answer form.
    struct QuestionFit {
        int32_t growth = 0;  // how much taller the question stands than the problems file planned for
        int32_t formTop = 0; // the answer form's top
    };
    // Writes the question as large as the sheet allows (the problems file planned for the default size,
    // unwrapped); drawn: the problem has drawings under the question, which move down by the growth.
    QuestionFit FitQuestion(ADBaseDrawText& question, ADBaseFileSystem* files, ADQuizContext& context,
                            bool drawn) const;
    int32_t AnswerFieldCount() const { return plusMinus ? answers * 2 : answers; }
    int32_t SpreadsheetFileField() const;
    // The drawing texts of count data fields from first on, without the spreadsheet's file.
    std::vector<std::string> DrawingTexts(int32_t first, int32_t count) const;
};

// Reads a cleaned answer text ("12", "2,5") as a number; false when it is not one.
bool ADParseCommaNumber(const std::string& text, double& value);
// An answer text cleaned for judging: '.' becomes ',', only the digits and ',' are kept.
std::string ADCleanAnswer(const std::string& text);
