// The program's folder, and opening a file, folder or address with the desktop.
#pragma once

// Full paths are held in buffers of this many bytes: Linux's limit (PATH_MAX), 4095 bytes and
// the terminator.
constexpr int kMaxPath = 4096;

// Writes the folder of the running program, with its trailing '/', into szFolder (at least
// kMaxPath bytes). False, writing nothing, for a null buffer or when the path cannot be read.
bool GetModuleFolder(char* szFolder);

// Hands szTarget to the desktop's opener (xdg-open) as its one argument, without a shell and
// without waiting. False for a null or empty target and when no opener is installed, so that the
// caller can say where the target is; true otherwise.
bool OpenWithShell(const char* szTarget);
