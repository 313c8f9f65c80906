// Everything main() does, callable from tests: parse the command line, set up the engine and
// its backend, load the first scene, run the loop, and return the process's exit code.
#pragma once

#include <string>
#include <vector>

// Exit codes: 0 success, 1 a failure while running (a screenshot not written, progress not
// saved at the end), 2 a bad command line.
int RunForno(const std::vector<std::string>& args);
