/*
 * Hands the command line, edition and version to runProgram() and returns its result as the exit
 * code.
 */
#include "app/start/Program.h"

int main(int argc, char** argv)
{
    return pictureboard::runProgram(argc, argv, PICTUREBOARD_EDITION, PICTUREBOARD_VERSION);
}
