// Running mirevo-cli as a user runs it, for the command-line benchmarks.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace mirevo {

// Runs the command with `args` (the program first); returns the number of lines
// it wrote on stdout, or -1 when it could not run or did not exit 0.
inline long RunCliCountingLines(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  long lines = 0;
  char buffer[65536];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0)
    for (ssize_t i = 0; i < n; ++i) lines += buffer[i] == '\n';
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? lines : -1;
}

}  // namespace mirevo
