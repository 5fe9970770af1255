#pragma once
// The compass (type 5501): moved, turned about its needle, opened and closed; its pencil draws arcs.
#include "ADBaseTool.h"

class ADBasePassare : public ADBaseTool {
public:
    // Keep the operation order of the interface; nothing calls them.
    virtual void Unused1() {}
    virtual void Unused2() {}
    virtual void Unused3() {}

    // Screen position of the pencil tip, updated whenever a press or move answers 5 (TA_ARC): the
    // problem-screen object starts and continues the arc stroke there.
    ADToolPoint tip;
    // Screen position of the needle, updated with the tip: the centre of the arc the pencil draws.
    ADToolPoint centre;
};
