#pragma once
// curat-engine --view: the engine's document shown in a window.

// Runs the view mode; argv[1] is "--view".
int RunViewMode(int argc, char** argv);
