// The vessik process as a player or a script starts it: on a data folder it
// can not use, on a folder another copy is running on, and headless without
// an end.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/DataFolderLock.h"
#include "support/TestGame.h"

namespace Vessik::App {
namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A vessik process with its output in `out` and `err`.
class AppProcess {
 public:
  AppProcess(const std::vector<std::string>& arguments, const std::filesystem::path& out,
             const std::filesystem::path& err) {
    // Everything the child needs is made before the fork: it only opens, redirects and runs.
    std::vector<char*> argv{std::getenv("VESSIK_APP")};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid = ::fork();
    if (pid != 0) return;
    int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int errors = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(errors, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ~AppProcess() {
    if (pid > 0 && !ended) {
      ::kill(pid, SIGKILL);
      Wait();
    }
  }
  void Stop() { ::kill(pid, SIGTERM); }
  // The exit status, or -1 when it did not exit by itself.
  int Wait() {
    int status = 0;
    ::waitpid(pid, &status, 0);
    ended = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid = -1;
  bool ended = false;
};

class AppRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("VESSIK_APP")) GTEST_SKIP() << "VESSIK_APP is not set (ctest sets it)";
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(folder, ignored);
  }
  // Runs vessik headless on `dataDir` to its end.
  int Run(const std::string& dataDir, const std::vector<std::string>& more = {"--frames", "5"}) {
    std::vector<std::string> arguments{"--headless", "--data-dir", dataDir};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return AppProcess(arguments, out, err).Wait();
  }
  // True once a running copy holds the lock of `dataDir`.
  static bool IsHeld(const std::filesystem::path& dataDir) {
    int descriptor = ::open((dataDir / Engine::DataFolderLock::FileName).c_str(), O_RDWR);
    if (descriptor < 0) return false;
    bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
  }
  static bool WaitFor(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 500 && !condition(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return condition();
  }

  std::filesystem::path folder = Testing::MakeTempFolder("vessik-app-run");
  std::filesystem::path out = folder / "out.txt";
  std::filesystem::path err = folder / "err.txt";
};

TEST_F(AppRunTest, ADataFolderThatCanNotBeUsedIsOneErrorLineNamingItAndStatusOne) {
  std::ofstream(folder / "a-file") << "not a folder";
  std::filesystem::path locked = folder / "read-only";
  std::filesystem::create_directories(locked);
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root writes through a folder's mode; a system folder it can not write in stands in.
  const std::string unwritable = ::geteuid() == 0 ? "/sys" : locked.string();
  for (const std::string& dataDir : {(folder / "a-file").string(), (folder / "a-file" / "saves").string(), unwritable}) {
    EXPECT_EQ(Run(dataDir), 1) << dataDir;
    auto said = Lines(err);
    ASSERT_EQ(said.size(), 1u) << dataDir;
    EXPECT_EQ(said[0].rfind("vessik: ", 0), 0u) << said[0];
    EXPECT_NE(said[0].find(dataDir), std::string::npos) << said[0];
    EXPECT_TRUE(Lines(out).empty()) << "it played: " << Lines(out).front();
  }
}

TEST_F(AppRunTest, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheFirstRunning) {
  const std::filesystem::path data = folder / "data";
  AppProcess first({"--headless", "--data-dir", data.string()}, folder / "first-out.txt", folder / "first-err.txt");
  ASSERT_TRUE(WaitFor([&] { return IsHeld(data); }));

  EXPECT_EQ(Run(data.string()), 1);
  auto said = Lines(err);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find(data.string()), std::string::npos) << said[0];
  EXPECT_NE(said[0].find("in use"), std::string::npos) << said[0];

  first.Stop();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_FALSE(IsHeld(data));
  EXPECT_EQ(Run(data.string()), 0);
}

TEST_F(AppRunTest, AHeadlessRunWithoutAnEndTakesOneFrameForEachFrameOfRealTime) {
  const auto start = std::chrono::steady_clock::now();
  AppProcess run({"--headless", "--data-dir", (folder / "data").string()}, out, err);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  run.Stop();
  EXPECT_EQ(run.Wait(), 0);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  auto said = Lines(out);
  ASSERT_EQ(said.size(), 1u);
  long frames = std::stol(said[0].substr(said[0].find("ran ") + 4));
  // Paced to 1/60 s a frame: never ahead of real time by more than a frame.
  EXPECT_LE(frames, static_cast<long>(seconds * 60) + 2) << said[0];
  EXPECT_GT(frames, 0);
}

}  // namespace
}  // namespace Vessik::App
