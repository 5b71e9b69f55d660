/*
 * Runs a program with its standard streams tied to files and collects what it leaves. Starting
 * writes the input file, forks, and lets the child redirect its streams before it becomes the
 * program; waiting polls for the end and then reads both output files. Runs that share a folder
 * overwrite each other's files, so one has to be waited for before the next starts.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "TestFiles.h"

namespace {

void Redirect(const std::string& path, int nFd, int nFlags) {
    const int fd = open(path.c_str(), nFlags, 0644);
    // In the forked child _exit skips the exit handlers and buffers copied from the parent.
    if (fd < 0) _exit(126);
    dup2(fd, nFd);
    close(fd);
}

}  // namespace

ProgramRun StartProgram(const std::string& program, const std::vector<std::string>& args,
                        const std::string& input, const std::string& folder) {
    ProgramRun run{-1, folder + "/stdout.txt", folder + "/stderr.txt"};
    const std::string inPath = folder + "/stdin.txt";
    WriteText(inPath, input);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    run.pid = fork();
    if (run.pid == 0) {
        Redirect(inPath, STDIN_FILENO, O_RDONLY);
        Redirect(run.outPath, STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
        Redirect(run.errPath, STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
        execv(program.c_str(), argv.data());
        // Reached only when execv failed, since a successful call does not return.
        _exit(127);
    }
    return run;
}

ProgramResult WaitForProgram(const ProgramRun& run) {
    ProgramResult result;
    int nStatus = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (waitpid(run.pid, &nStatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(run.pid, SIGKILL);
            // Collects the killed child so that no zombie stays behind; the result keeps its
            // status -1 and empty texts.
            waitpid(run.pid, nullptr, 0);
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A program ended by SIGKILL (9) gives 137, as in a shell.
    result.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
    result.out = ReadText(run.outPath);
    result.err = ReadText(run.errPath);
    return result;
}
