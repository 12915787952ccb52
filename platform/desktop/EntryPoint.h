#pragma once

/// The library's entry point for the desktop: a `main` that runs the game with the development host.
extern "C" [[gnu::visibility("default")]] int vellomiria_main(int argumentCount, char** arguments);
