#pragma once
// What a key going down or up does in the game, for the window's key events and scripted play alike:
// the key state that modules read first, then the problem screens' key calls (ignored outside play).
class ADVolloHost;

// virtualKey 0: no KeyDown (the game has no code for the key); character -1: no KeyPress.
void ADKeyGoesDown(ADVolloHost& host, int virtualKey, int character);
void ADKeyGoesUp(ADVolloHost& host, int virtualKey);
