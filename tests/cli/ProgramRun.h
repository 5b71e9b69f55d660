// Runs a program as a script does: arguments, standard input from a text, standard output and
// standard error kept in files, the exit status.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct ProgramRun {
    pid_t pid = -1;
    std::string outPath, errPath;  // where its standard output and error go
};

// Starts the program with the arguments and the input on standard input; the output files lie
// in folder.
ProgramRun StartProgram(const std::string& program, const std::vector<std::string>& args,
                        const std::string& input, const std::string& folder);

struct ProgramResult {
    int nStatus = -1;  // the exit status, or 128 + the signal that ended it
    std::string out, err;
};

// Waits for the program to end (killing it after two minutes: status -1).
ProgramResult WaitForProgram(const ProgramRun& run);
