// The native side of the browser build's check: the same entry point, compiled for this
// machine, prints the PSTH in the mode given as the only argument (0 or 1, see PsthProbe.h).
#include "PsthProbe.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    std::fputs(tessalyDefaultPsth(argc > 1 ? std::atoi(argv[1]) : 0), stdout);
    return 0;
}
