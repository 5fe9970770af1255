// The main of every test program. Under CI (CI=true) a skipped test is a failed test: a test that
// skips because the display, the game data or a file of the repository is missing would otherwise
// let CI pass without having run it. Tests skipped because their suite's set-up failed count too.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {

bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && (std::strcmp(ci, "true") == 0 || std::strcmp(ci, "1") == 0);
}

class SkipIsFailure : public testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.skipped()) {
            const char* why = result.message() != nullptr && *result.message() != '\0'
                                  ? result.message()
                                  : "(its suite's set-up failed)";
            ADD_FAILURE_AT(result.file_name() != nullptr ? result.file_name() : "unknown",
                           result.line_number())
                << "skipped under CI=true, which counts as a failure: " << why;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (UnderCi()) {
        testing::UnitTest::GetInstance()->listeners().Append(new SkipIsFailure);
    }
    return RUN_ALL_TESTS();
}
