// What a problem shows on the problem screens: its drawings, question, answer sheet, introduction and
// help pages, all made of draw-engine objects.
#include "ADProblem.h"

#include "ADBaseDrawEngine.h"
#include "ADBaseExcel.h"
#include "ADBaseScreen.h"
#include "ADQuizContext.h"
#include "ADQuizOrder.h"
#include "ADSheetLayout.h"

#include <algorithm>

namespace {
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
// Help pages stack down from kHelpTop; a page whose bottom plus its 10-pixel gap would pass
// kHelpBottom starts a new screenful.
constexpr int32_t kHelpTop = 100;
constexpr int32_t kHelpBottom = 300;
// Caps the number of screenful restarts; after that, pages keep stacking even when they run past
// kHelpBottom.
constexpr int32_t kMaxRestarts = 50;
constexpr int32_t kQuestionDrop = 40; // the question stands this much lower than its TextY

// Returns null and adds nothing when the engine makes no text, so callers check the result before
// setting a wrap width.
ADBaseDrawText* AddText(ADBaseDrawEngine* engine, ADBaseFileSystem* files, int32_t x, int32_t y,
                        const std::string& text, int32_t size, uint32_t colour) {
    ADBaseDrawText* object = engine->MakeText();
    if (object == nullptr) {
        return nullptr;
    }
    object->SetTextStyled(x, y, files, text, size, colour);
    engine->Add(object);
    return object;
}
} // namespace

// Drawings at the origin run straight into the target engine. With an offset they run into a
// second engine from the context, every object there is moved by (drawX, drawY), and the result is
// copied into the target before the second engine is returned. If no second engine can be had,
// nothing is drawn.
void ADProblem::RunDrawings(const std::vector<std::string>& texts, ADBaseDrawEngine* engine,
                            ADBaseFileSystem* files, ADQuizContext& context) {
    if (texts.empty()) {
        return;
    }
    if (drawX == 0 && drawY == 0) {
        for (const std::string& text : texts) {
            engine->RunDrawing(files, text);
        }
        return;
    }
    ADBaseDrawEngine* second = context.ObtainDrawEngine();
    if (second == nullptr) {
        return;
    }
    for (const std::string& text : texts) {
        second->RunDrawing(files, text);
    }
    for (int32_t i = 0; i < second->ObjectCount(); ++i) {
        if (ADBaseDrawObject* object = second->ObjectAt(i)) {
            object->MoveBy(drawX, drawY);
        }
    }
    engine->CopyDrawing(second);
    context.ReturnDrawEngine(second);
}

void ADProblem::ShowProblem(ADBaseDrawEngine* engine, ADBaseFileSystem* files, ADQuizContext& context) {
    if (engine == nullptr) {
        return;
    }
    // The object counts before and after the drawings bracket the indices of exactly the objects
    // they added.
    const int32_t firstDrawn = engine->ObjectCount();
    RunDrawings(Drawings(), engine, files, context);
    const int32_t lastDrawn = engine->ObjectCount();
    shownQuestion = QuestionText();
    // The question stands kQuestionDrop below textY and wraps in the space left up to
    // kQuestionRight, but never narrower than kMinQuestionWidth.
    if (ADBaseDrawText* question = AddText(engine, files, textX, textY + kQuestionDrop, shownQuestion,
                                           ADSheetLayout::kQuestionSize, kBlack)) {
        question->SetWrapWidth(
            std::max(ADSheetLayout::kMinQuestionWidth, ADSheetLayout::kQuestionRight - textX));
        // The drawings keep their places under the question, moved down by as much as the larger
        // question needs; the answer form stands under both.
        const bool drawn = lastDrawn > firstDrawn;
        const QuestionFit fit = FitQuestion(*question, files, context, drawn);
        // Only indices from firstDrawn up to lastDrawn move, so earlier objects and the question
        // stay put; with a growth of 30, each drawing moves down 30.
        for (int32_t i = firstDrawn; i < lastDrawn && fit.growth > 0; ++i) {
            if (ADBaseDrawObject* object = engine->ObjectAt(i)) {
                object->MoveBy(0, fit.growth);
            }
        }
        // If no question object could be made, the form keeps its previous y.
        form.y = fit.formTop;
    }
    // The problem's name ("131-3") means something to a teacher checking the order, not to a pupil.
    if (ADQuizOrder::sequentialProblems) {
        AddText(engine, files, 20, 110, name, ADBaseDrawText::kDefaultSize, kBlack);
    }
    AddText(engine, files, 140, 35, title, 25, kBlack);
}

// Example with a gap of 10, formY 300, a question ending at 320, growth 40, form height 100 and
// sheet bottom 420: needed = max(300, 330) = 330 and wanted = max(330, 340) = 340. min(340, 320)
// gives 320, which max lifts back to 330, so the form always stays under the question even when it
// then runs past the sheet.
int32_t ADProblem::FormTopBelow(int32_t questionBottom, int32_t growth, bool drawn) const {
    const int32_t height = form.HeightOf(formType);
    // Under the question in any case; under the moved drawings too while the sheet has room.
    const int32_t needed = std::max(formY, questionBottom + ADSheetLayout::kFormGap);
    const int32_t wanted = drawn ? std::max(needed, formY + growth) : needed;
    return std::max(needed, std::min(wanted, ADSheetLayout::kSheetBottom - height));
}

// Measures the question once without wrapping at the default size, giving the planned height. It
// then tries sizes from kQuestionSize down to kMinQuestionSize at its real wrap width and stops at
// the first size where the form ends on the sheet; if none fits, the smallest size's growth and
// form top are kept. Without a screen or device context the question is left as set and the form
// keeps formY with no growth.
ADProblem::QuestionFit ADProblem::FitQuestion(ADBaseDrawText& question, ADBaseFileSystem* files,
                                              ADQuizContext& context, bool drawn) const {
    QuestionFit fit;
    fit.formTop = formY;
    ADBaseScreen* screen = context.Screen();
    ADDeviceContext* dc = screen != nullptr ? screen->GetDC() : nullptr;
    if (dc == nullptr) {
        return fit;
    }
    const int32_t x = question.X();
    const int32_t y = question.Y();
    const std::string text = question.Text();
    const int32_t wrap = question.WrapWidth();
    question.SetWrapWidth(0);
    question.SetTextStyled(x, y, files, text, ADBaseDrawText::kDefaultSize, kBlack);
    const int32_t planned = question.MeasureText(dc).height;
    // The wrap width is off only for the planned measurement and is restored before the loop
    // measures the real sizes.
    question.SetWrapWidth(wrap);
    // The largest size at which the answer form still ends on the sheet.
    for (int32_t size = ADSheetLayout::kQuestionSize; size >= ADSheetLayout::kMinQuestionSize; --size) {
        question.SetTextStyled(x, y, files, text, size, kBlack);
        const int32_t height = question.MeasureText(dc).height;
        fit.growth = std::max(0, height - planned);
        fit.formTop = FormTopBelow(y + height, fit.growth, drawn);
        if (fit.formTop + form.HeightOf(formType) <= ADSheetLayout::kSheetBottom) {
            break;
        }
    }
    // The device context is released only on the path that obtained it.
    screen->ReleaseDC(dc);
    return fit;
}

void ADProblem::ShowAnswerSheet(ADBaseDrawEngine* engine, ADBaseFileSystem* files, ADQuizContext& context) {
    if (engine != nullptr) {
        RunDrawings(SheetDrawings(), engine, files, context);
    }
}

void ADProblem::ShowIngress(ADBaseDrawEngine* engine, ADBaseFileSystem* files) {
    if (engine == nullptr) {
        return;
    }
    AddText(engine, files, 120, 35, title, 30, kBlack);
    std::string text;
    for (const std::string& line : ingressLines) {
        text += line + "\r\n";
    }
    if (ADBaseDrawText* intro = AddText(engine, files, 130, 110, text, 18, kBlack)) {
        intro->SetWrapWidth(460);
    }
}

// Lays out pages 1 to helpPage, capped by the page count, from top to bottom. When a page doesn't
// fit under the ones before it, those are discarded and it restarts at kHelpTop, so only the last
// screenful is added to the engine.
void ADProblem::ShowHelpPages(ADBaseDrawEngine* engine, ADDeviceContext* dc, ADBaseFileSystem* files) {
    if (engine == nullptr) {
        return;
    }
    const int32_t last = std::min(helpPage, HelpPageCount());
    std::vector<ADBaseDrawText*> screenful;
    int32_t y = kHelpTop;
    int32_t restarts = 0;
    for (int32_t page = 1; page <= last; ++page) {
        ADBaseDrawText* text = engine->MakeText();
        if (text == nullptr) {
            return;
        }
        text->SetTextStyled(130, y + 100, files,
                            ReplacePlaceholders(helpPages[static_cast<size_t>(page - 1)]), 18, kWhite);
        text->SetWrapWidth(400);
        text->SetDisplaySetting(TD_SHADOW);
        // Without a device context every height counts as 0, so pages never overflow and each one
        // sits just 10 below the last.
        const int32_t height = dc != nullptr ? text->MeasureText(dc).height : 0;
        if (y + height + 10 > kHelpBottom && !screenful.empty() && restarts < kMaxRestarts) {
            // The screen is full: this page starts a new screenful at the top.
            for (ADBaseDrawText* old : screenful) {
                engine->Discard(old);
            }
            screenful.clear();
            ++restarts;
            y = kHelpTop;
            // Re-sets the text at the new y, reusing the text already in the object, with its
            // placeholders already replaced.
            const std::string pageText = text->Text();
            text->SetTextStyled(130, y + 100, files, pageText, 18, kWhite);
        }
        screenful.push_back(text);
        y += height + 10;
    }
    for (ADBaseDrawText* text : screenful) {
        engine->Add(text);
    }
}

void ADProblem::SpreadsheetData(ADBaseExcel* spreadsheet) {
    const std::string file = SpreadsheetFile();
    // Loads only when a spreadsheet is given and the problem names a file.
    if (spreadsheet != nullptr && !file.empty()) {
        spreadsheet->LoadFromGameFiles(file);
    }
}
