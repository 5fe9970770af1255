// The built program on SIGTERM and SIGINT: it closes as the window's close does (teardown, normal
// exit) instead of being ended by the signal.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(ProgramSignals, TerminationSignalsCloseTheProgramNormally) {
    const char* bin = std::getenv("VOLLO_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    const std::string program = std::string(bin) + "/vollo";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the launcher needs a display";
    char pattern[] = "/tmp/vollo-signal-XXXXXX";
    const std::string registry = std::string(mkdtemp(pattern));
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("VOLLO_REGISTRY_DIR", registry.c_str(), 1);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Long enough for the launcher to be up and its main loop running, also under the sanitizers.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        ASSERT_EQ(kill(child, signal), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    }
    std::filesystem::remove_all(registry);
}

} // namespace
