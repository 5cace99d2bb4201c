// The program as it starts, ending as soon as its window is shown: timed
// against the bare dialog by tools/startup-ratio.sh.

#include "dialog/program.h"
#include "exit_when_shown.h"

int main(int argc, char** argv) { return runProgram(argc, argv, exitWhenShown); }
