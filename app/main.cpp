#include <string>
#include <vector>

#include "app/launcher.h"

int main(int argc, char** argv) { return RunForno(std::vector<std::string>(argv + 1, argv + argc)); }
