#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "tests/support/Fakes.h"

namespace {

using testing_support::TempDir;

const std::string kLatinFolder =
    "Donn\xe9"
    "es";  // ISO 8859-1, as older archives unpack

std::string probeBytes() {
  std::ifstream in(TESSAVON_PROGRAM_FOLDER_PROBE, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies the probe into the folder open as folderFd: the folders here have names no single path
// call takes.
void copyProbeInto(int folderFd, const std::string& name) {
  static const std::string bytes = probeBytes();
  ASSERT_FALSE(bytes.empty()) << TESSAVON_PROGRAM_FOLDER_PROBE;
  const int out = openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
  ASSERT_GE(out, 0) << name;
  ASSERT_EQ(write(out, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(out);
}

std::string canonical(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  std::string result = resolved != nullptr ? resolved : "";
  std::free(resolved);
  return result;
}

// The probe run without a shell (its folder's name holds odd bytes), from the folder reached by
// entering each of steps in turn, by the name program.
struct ProbeRun {
  int status = -1;
  std::string output;
};

ProbeRun runProbe(const std::vector<std::string>& steps, const std::string& program) {
  ProbeRun run;
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) return run;
  const char* const arguments[] = {program.c_str(), nullptr};
  const pid_t child = fork();
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    for (const std::string& step : steps)
      if (chdir(step.c_str()) != 0) _exit(126);
    execv(program.c_str(), const_cast<char* const*>(arguments));
    _exit(127);
  }
  close(output[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, static_cast<size_t>(n));
  close(output[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
    run.status = WEXITSTATUS(status);
  return run;
}

TEST(ProgramFolder, TheFolderComesAsItsOwnBytes) {
  struct Case {
    const char* what;
    std::vector<std::string> names;  // the folders the probe sits in, outermost first
  };
  const Case cases[] = {
      {"ISO 8859-1 name", {kLatinFolder}},
      {"longer than a first guess", {std::string(250, 'a'), std::string(250, 'b'), kLatinFolder}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    std::string folder = canonical(temp.path()) + "/";
    for (const std::string& name : c.names) {
      folder += name + "/";
      ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    }
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folderFd, 0);
    copyProbeInto(folderFd, "probe");
    close(folderFd);

    const ProbeRun run = runProbe({"/"}, folder + "probe");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "folder:" + folder + "\n");
  }
}

// A folder whose path is beyond the system's limit, made, entered and removed one name at a time.
class DeepFolder {
 public:
  explicit DeepFolder(const std::string& root) : root_(root) {
    const std::string name(250, 'd');
    int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (size_t length = root.size(); length <= PATH_MAX + 500; length += name.size() + 1) {
      if (fd < 0 || mkdirat(fd, name.c_str(), 0755) != 0) break;
      names_.push_back(name);
      const int inner = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      close(fd);
      fd = inner;
    }
    deepestFd_ = fd;
  }
  ~DeepFolder() {
    if (deepestFd_ >= 0) close(deepestFd_);
    removeFrom(open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), 0);
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  int deepestFd() const { return deepestFd_; }
  const std::vector<std::string>& names() const { return names_; }
  size_t pathLength() const {
    size_t length = root_.size();
    for (const std::string& name : names_) length += 1 + name.size();
    return length;
  }

 private:
  // Empties and removes names_[level] inside the folder open as parentFd, deepest first.
  void removeFrom(int parentFd, size_t level) {
    if (parentFd < 0) return;
    if (level < names_.size()) {
      const int inner = openat(parentFd, names_[level].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (level + 1 == names_.size()) {
        if (inner >= 0) {
          unlinkat(inner, "probe", 0);
          close(inner);
        }
      } else {
        removeFrom(inner, level + 1);
      }
      unlinkat(parentFd, names_[level].c_str(), AT_REMOVEDIR);
    }
    close(parentFd);
  }

  std::string root_;
  std::vector<std::string> names_;
  int deepestFd_ = -1;
};

TEST(ProgramFolder, AFolderBeyondThePathLimitIsNotFoundAndNothingElseStandsIn) {
  TempDir temp;
  const std::string root = canonical(temp.path());
  {
    DeepFolder deep(root);
    ASSERT_GT(deep.pathLength(), static_cast<size_t>(PATH_MAX));
    ASSERT_GE(deep.deepestFd(), 0);
    copyProbeInto(deep.deepestFd(), "probe");

    std::vector<std::string> steps{root};
    steps.insert(steps.end(), deep.names().begin(), deep.names().end());
    const ProbeRun run = runProbe(steps, "./probe");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output,
              "not found:the path of its folder is longer than the system allows (4,096 bytes)\n");
  }
  struct stat removed {};
  EXPECT_NE(stat((root + "/" + std::string(250, 'd')).c_str(), &removed), 0)
      << "the deep folder is left behind";
}

// This test program stands for the program: its own file by any name, no other file.
TEST(ProgramFolder, TheRunningProgramIsToldByItsFile) {
  TempDir dir;
  const std::string self = canonical("/proc/self/exe");
  ASSERT_FALSE(self.empty());
  std::filesystem::create_symlink(self, dir.file("link"));
  dir.write("copy", testing_support::readFileBytes(self));  // the same bytes, another file
  struct Case {
    std::string path;
    bool running;
  } cases[] = {{self, true},
               {"/proc/self/exe", true},
               {dir.file("link"), true},
               {TESSAVON_PROGRAM_FOLDER_PROBE, false},
               {dir.file("copy"), false},
               {dir.file("missing"), false}};
  for (const Case& c : cases) EXPECT_EQ(platform::isRunningProgram(c.path), c.running) << c.path;
}

TEST(ProgramFolder, EnteringAFolderTakesItsBytes) {
  TempDir temp;
  const std::string folder = canonical(temp.path()) + "/" + kLatinFolder;
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const int saved = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(saved, 0);

  EXPECT_TRUE(platform::enterFolder(folder + "/"));
  char here[PATH_MAX];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(std::string(here), folder);

  EXPECT_FALSE(platform::enterFolder(""));
  EXPECT_FALSE(platform::enterFolder(folder + "/missing/"));
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(std::string(here), folder) << "a folder that cannot be entered moves nowhere";

  ASSERT_EQ(fchdir(saved), 0);
  close(saved);
}

}  // namespace
