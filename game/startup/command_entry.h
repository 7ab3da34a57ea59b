// The game's command line as a whole: every option of the game and of the stand-in PC,
// checked before any part takes its own, and the texts of --help.
#pragma once

#include <cstdio>

enum CommandLineResult { COMMAND_RUN = 0, COMMAND_HELP, COMMAND_VERSION, COMMAND_BAD };

// The exit code of a command line that is wrong.
constexpr int CommandLineExitCode = 2;

// Every argument a known option with its value, and at most one SECONDS (a number). On
// COMMAND_BAD it has said what is wrong, and the usage, on standard error.
int checkCommandLine(int argc, char** argv);

// The synopsis, for the usage of a wrong command line.
void printUsage(FILE* out);
// Every option, one line each, and what the exit codes mean.
void printHelp(FILE* out);
