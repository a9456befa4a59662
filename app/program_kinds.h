#pragma once
// The four kinds of puzzle grilpad offers and the dialogs each adds to the
// program's start-up, registered with the frame in one place: for the program
// and for the tests that run its frame as the user gets it.

void registerProgramKinds();
