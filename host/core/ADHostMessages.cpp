/*
 * Turns the messages plug-ins send their host into actions on the plug-in handler and the host
 * window. Obtain messages create an object of a type and hand it back through an ObtainResult.
 * Return messages give an object back to the handler for destruction. Window messages do nothing
 * when there is no window or no argument, yet still count as handled. Only messages this switch
 * does not know return false.
 */
#include "ADHostMessages.h"

#include "ADPluginHandler.h"
#include "HostMessages.h"

namespace {
// The call counts as handled even when Create yields null; the failure reaches the sender only
// through result->ok.
bool Obtain(ADPluginHandler& handler, int32_t typeId, void* param2) {
    auto* result = static_cast<ObtainResult*>(param2);
    ADPluginObject* object = handler.Create(typeId);
    if (result != nullptr) {
        result->object = object;
        result->ok = object != nullptr;
    } else if (object != nullptr) {
        // Nobody to hand it to: give it straight back rather than leak it.
        handler.Destroy(object);
    }
    return true;
}

bool GiveBack(ADPluginHandler& handler, void* param2) {
    handler.Destroy(static_cast<ADPluginObject*>(param2));
    return true;
}
} // namespace

bool ADHostDispatch(ADPluginHandler& handler, ADHostWindow* window, int32_t message, int32_t param1,
                    void* param2) {
    switch (message) {
    case HM_OBTAIN_IMAGE:
        // Fixed message kinds map to fixed type ids; the generic kind takes its type id from
        // param1 instead.
        return Obtain(handler, TYPE_GE256, param2);
    case HM_OBTAIN_ANIMATIONS:
        return Obtain(handler, TYPE_ANIMATIONS, param2);
    case HM_OBTAIN_BY_TYPE:
        return Obtain(handler, param1, param2);
    case HM_OBTAIN_DRAW_ENGINE:
        return Obtain(handler, TYPE_DRAW_ENGINE, param2);
    case HM_RETURN_IMAGE:
    case HM_RETURN_ANIMATIONS:
    case HM_RETURN_BY_TYPE:
    case HM_RETURN_DRAW_ENGINE:
        // Every return kind goes to the same Destroy, whatever type the object was obtained as.
        return GiveBack(handler, param2);
    case HM_CLOSE:
        if (window != nullptr) {
            window->Close();
        }
        return true;
    case HM_NOP:
        return true;
    case HM_SET_CURSOR:
        if (window != nullptr && param2 != nullptr) {
            // param2 points at the cursor id as an int16_t; it is read only when both pointers are
            // present.
            window->SetCursor(*static_cast<const int16_t*>(param2));
        }
        return true;
    case HM_DROP_DISPLAY_COPIES:
        if (window != nullptr) {
            window->DropDisplayCopies();
        }
        return true;
    case HM_STATUS_TEXT:
        if (window != nullptr && param2 != nullptr) {
            window->StatusText(static_cast<const char*>(param2));
        }
        return true;
    default:
        // Includes the probe messages 30010 and 30020, which this host does not answer.
        return false;
    }
}
