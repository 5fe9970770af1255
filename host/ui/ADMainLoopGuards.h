#pragma once
// What keeps the running program from dying silently: an exception that reaches the main loop (from
// the game timer, a button, a module) is shown in the "Error" box and the game goes on; SIGTERM and
// SIGINT (a logout, a shutdown, Ctrl+C in a terminal) close the game as the window's close does, so
// the teardown runs and the users are saved.
class TVollo;

// Handles SIGTERM and SIGINT in the main loop from now on: they close the guarded window, or end the
// program when start-up has not opened it yet.
void ADCloseOnTerminationSignals();
// The window the guards act on (the signals close it; a main-loop exception re-arms its game timer),
// and the handler of exceptions that reach the main loop.
void ADGuardWindow(TVollo* window);
