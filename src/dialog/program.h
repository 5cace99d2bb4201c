#pragma once

// The program from its start to its end: what main does, kept here so that
// the benchmark's start-up probe runs exactly the program's own start.

#include <functional>

class QWidget;

// onShown runs once the window has been shown, before the event loop; the
// probe uses it to end the process there. Returns the exit status.
int runProgram(int& argc, char** argv, const std::function<void(QWidget&)>& onShown = {});
