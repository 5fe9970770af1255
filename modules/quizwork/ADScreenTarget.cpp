#include "ADScreenTarget.h"

ADScreenTarget ADScreenTarget::Resolve(const std::string& target, const State& state) {
    // A returned-to sender is taken as it is, even when it is itself a special target.
    if (target == "ReturnToSender") {
        return {state.sender};
    }
    if (target == "Quit Problem") {
        return state.practice ? ADScreenTarget{"Practice", false, true} : ADScreenTarget{"Main Menu"};
    }
    if (target == "Quit") {
        return {target, true};
    }
    if (target == "Continue") {
        return {state.mapNumber > 0 ? "Karta " + std::to_string(state.mapNumber) : "Game Intro"};
    }
    return {target};
}
