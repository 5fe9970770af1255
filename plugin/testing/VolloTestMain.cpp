// The main of every test program. Under CI (CI=true) a skipped test is a failed test: a test that
// skips because the display, the game data or a file of the repository is missing would otherwise
// let CI pass without having run it. Tests skipped because their suite's set-up failed count too.
// CTest marks a test skipped when its output shows gtest's "SKIPPED" tag, whatever the exit status,
// so under CI the skips are reported as failures instead of with that tag.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && (std::strcmp(ci, "true") == 0 || std::strcmp(ci, "1") == 0);
}

// gtest's own printer, except that a skipped test is printed and counted as a failure.
class SkipIsFailurePrinter : public testing::EmptyTestEventListener {
public:
    explicit SkipIsFailurePrinter(testing::TestEventListener* printer) : inner(printer) {}

    void OnTestProgramStart(const testing::UnitTest& run) override { inner->OnTestProgramStart(run); }
    void OnTestIterationStart(const testing::UnitTest& run, int iteration) override {
        inner->OnTestIterationStart(run, iteration);
    }
    void OnEnvironmentsSetUpStart(const testing::UnitTest& run) override {
        inner->OnEnvironmentsSetUpStart(run);
    }
    void OnEnvironmentsSetUpEnd(const testing::UnitTest& run) override { inner->OnEnvironmentsSetUpEnd(run); }
    void OnTestSuiteStart(const testing::TestSuite& suite) override { inner->OnTestSuiteStart(suite); }
    void OnTestStart(const testing::TestInfo& test) override { inner->OnTestStart(test); }
    void OnTestPartResult(const testing::TestPartResult& result) override { inner->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& test) override {
        if (test.result()->Skipped()) {
            ++skipped;
            std::cout << "[  FAILED  ] " << test.test_suite_name() << "." << test.name()
                      << " was skipped; under CI=true a skip is a failure" << std::endl;
            return;
        }
        inner->OnTestEnd(test);
    }
    void OnTestSuiteEnd(const testing::TestSuite& suite) override { inner->OnTestSuiteEnd(suite); }
    void OnEnvironmentsTearDownStart(const testing::UnitTest& run) override {
        inner->OnEnvironmentsTearDownStart(run);
    }
    void OnEnvironmentsTearDownEnd(const testing::UnitTest& run) override {
        inner->OnEnvironmentsTearDownEnd(run);
    }
    void OnTestIterationEnd(const testing::UnitTest& run, int iteration) override {
        if (skipped == 0) {
            inner->OnTestIterationEnd(run, iteration);
            return;
        }
        std::cout << "[==========] " << run.test_to_run_count() << " tests ran; " << run.failed_test_count()
                  << " failed, " << skipped << " skipped, which fails under CI=true" << std::endl;
    }
    void OnTestProgramEnd(const testing::UnitTest& run) override { inner->OnTestProgramEnd(run); }

    int skipped = 0;

private:
    std::unique_ptr<testing::TestEventListener> inner;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    SkipIsFailurePrinter* ciPrinter = nullptr;
    if (UnderCi()) {
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        ciPrinter = new SkipIsFailurePrinter(listeners.Release(listeners.default_result_printer()));
        listeners.Append(ciPrinter);
    }
    const int result = RUN_ALL_TESTS();
    if (ciPrinter != nullptr && ciPrinter->skipped > 0) {
        return 1;
    }
    return result;
}
