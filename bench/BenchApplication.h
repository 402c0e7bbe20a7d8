// The one application object that every widget benchmark shares; the
// benchmark runner's main makes none.
#pragma once

// Creates it on the first call (off-screen platform, the program's font
// substitutes, numbers formatted with a decimal point as the program does).
void EnsureApplication();
