#pragma once
// Carries out the commands of a drawing text or script on an engine: keeps the current colour,
// fill, pen and text settings and makes the objects the commands describe.
#include <cstdint>

#include "ADDeviceContext.h"
#include "ADDrawingReader.h"

class ADBaseFileSystem;
class ADDrawEngine;
class ADInputGrid;

class ADDrawingRunner {
public:
    ADDrawingRunner(ADDrawEngine& engine, ADBaseFileSystem* files) : engine(engine), files(files) {}

    // Carries out one command at tick time at (tickers type from then on). Returns how long the
    // command holds a script in milliseconds: a ticker's typing time, otherwise 0. Wait commands are
    // the script's own and do nothing here.
    uint32_t Run(const ADDrawCommand& command, uint32_t at);

private:
    // The colour, fill, pen and text settings of the commands that follow.
    void SetStyle(const ADDrawCommand& command);
    void AddShape(const ADDrawCommand& command);
    // The diagram and the answer tables of a drawing.
    void RunTableCommand(const ADDrawCommand& command);
    // Returns the ticker's typing time in milliseconds.
    uint32_t AddTicker(const ADDrawCommand& command, uint32_t at);
    void AddText(const ADDrawCommand& command, bool centred, uint32_t at, uint32_t msPerCharacter);
    void AddAxes(const ADDrawCommand& command);
    ADInputGrid* LastTable() const;

    ADDrawEngine& engine;
    ADBaseFileSystem* files;
    uint32_t colour = 0x000000;
    bool filled = false;
    uint32_t fillColour = 0xFFFFFF;
    int32_t penWidth = 1;
    ADPenStyle penStyle = ADPenStyle::Solid;
    int32_t textSize = 15;
    bool bold = false;
    int32_t wrap = 0;
    // The table the cell commands fill; checked with the engine before each use.
    ADInputGrid* lastTable = nullptr;
};
