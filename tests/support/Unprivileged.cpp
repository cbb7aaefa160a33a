/*
 * Runs a callable in a forked child that has given up root, and brings its outcome back over two
 * routes: the report text through a pipe, the verdict through the exit code. The parent reads the
 * pipe to its end, then reaps the child and turns its status into the returned struct. Without
 * root there is no fork, and the callable runs in the calling process. A folder the callable needs
 * must be handed over beforehand, while the process is still root.
 */
#include "tests/support/Unprivileged.h"

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// The child's exit codes; anything else is a child that went wrong.
constexpr int kBodyTrue = 0;
constexpr int kBodyFalse = 1;
constexpr int kCannotDrop = 2;

// Reads errno, so call it straight after the call that failed.
std::string failed(const char* call) {
  return std::string(call) + " failed: " + std::strerror(errno);
}

// Empty when the process now runs as the unprivileged user, with no way back to root.
std::string dropPrivileges() {
  const gid_t group = kUnprivilegedId;
  const uid_t user = kUnprivilegedId;
  // The groups first and the user last: once the user is dropped, nothing else may be changed.
  if (setgroups(0, nullptr) != 0) return failed("setgroups");
  if (setgid(group) != 0) return failed("setgid");
  if (setuid(user) != 0) return failed("setuid");
  if (geteuid() != user || getuid() != user || getegid() != group || getgid() != group)
    return "the ids did not change";
  // Getting root back must fail here; success would mean a saved id survived and permission checks
  // could still be bypassed.
  if (setuid(0) == 0) return "root could be taken back";
  return {};
}

void writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // A pipe may take only part of the text, so each round resumes at done.
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

// The report is filled by reference, so text written before a throw is kept: "step 1" followed by
// a runtime_error("x") gives "step 1 (threw: x)" and false.
bool runBody(const std::function<bool(std::string&)>& body, std::string& report) {
  try {
    return body(report);
  } catch (const std::exception& e) {
    report += std::string(" (threw: ") + e.what() + ")";
  } catch (...) {
    report += " (threw)";
  }
  return false;
}

}  // namespace

UnprivilegedRun runAsUnprivilegedUser(const std::function<bool(std::string& report)>& body) {
  UnprivilegedRun run;
  if (geteuid() != 0) {
    run.ran = true;
    run.result = runBody(body, run.report);
    return run;
  }
  int channel[2];
  if (pipe(channel) != 0) {
    run.report = failed("pipe");
    return run;
  }
  const pid_t child = fork();
  if (child < 0) {
    run.report = failed("fork");
    close(channel[0]);
    close(channel[1]);
    return run;
  }
  if (child == 0) {
    // The child leaves with _exit alone: no leak check, no gtest teardown, no flush of the
    // parent's buffered output a second time.
    close(channel[0]);
    const std::string why = dropPrivileges();
    if (!why.empty()) {
      writeAll(channel[1], "cannot run as user " + std::to_string(kUnprivilegedId) + ": " + why);
      _exit(kCannotDrop);
    }
    std::string report;
    const bool result = runBody(body, report);
    writeAll(channel[1], report);
    _exit(result ? kBodyTrue : kBodyFalse);
  }
  // The parent's write end must be closed first, or read would never see the end of the pipe.
  // Reading comes before waitpid because a report larger than the pipe holds would block the child
  // until someone reads it.
  close(channel[1]);
  run.report = readAll(channel[0]);
  close(channel[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      run.ran = true;
      run.report += "; " + failed("waitpid");
      return run;
    }
  }
  // ran stays false here, and the report already holds the child's reason.
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop) return run;
  run.ran = true;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kBodyTrue) {
    run.result = true;
  } else if (WIFEXITED(status) && WEXITSTATUS(status) != kBodyFalse) {
    // A body that calls exit(3), for example, adds "; the child exited with 3".
    run.report += "; the child exited with " + std::to_string(WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    run.report += "; the child was killed by signal " + std::to_string(WTERMSIG(status));
  }
  return run;
}

bool giveToUnprivilegedUser(const std::string& folder, std::string* error) {
  if (geteuid() != 0) return true;
  auto give = [&](const fs::path& path) {
    if (lchown(path.c_str(), kUnprivilegedId, kUnprivilegedId) == 0) return true;
    if (error != nullptr) *error = path.string() + ": " + failed("lchown");
    return false;
  };
  // The iterator yields only what lies inside the folder, so the folder itself is done first.
  if (!give(folder)) return false;
  std::error_code code;
  for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end;
       it.increment(code)) {
    if (!give(it->path())) return false;
  }
  if (code && error != nullptr) *error = folder + ": " + code.message();
  return !code;
}

}  // namespace testing_support
