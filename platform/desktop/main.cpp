/*
 * Hands the command line to `vellomiria_main` and returns its result as the exit status.
 */
#include "EntryPoint.h"

int main(int argumentCount, char** arguments) {
    return vellomiria_main(argumentCount, arguments);
}
