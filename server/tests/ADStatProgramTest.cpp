// The vollo-statserver program itself: its command line, the files it makes, its password prompt on
// a terminal and its log, run as a child process the way an administrator or systemd runs it.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "ADStatService.h"
#include "ADStatStorage.h"
#include "StatTestDatabase.h"

namespace {
// Wraps word in single quotes for the shell, turning each ' into '\'' (close, escaped quote,
// reopen): it's becomes 'it'\''s'. The shell then passes the word through unchanged, spaces
// included.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

class StatProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vollo-program-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The trailing slash lets paths be built as folder + name.
        folder = std::string(pattern) + "/";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the program in the test's folder with input on standard input; its exit status, with
    // standard output and error in output. prefix: shell words run before it (limits).
    int Run(const std::vector<std::string>& args, const std::string& input, std::string& output,
            const std::string& prefix = "") {
        // printf '%s\n' gives the input as one line on standard input, which is not a terminal.
        // The pipeline's exit status is that of its last command, the program. prefix lands just
        // before the program's path, so a wrapper like bash -c '…exec "$0" "$@"' receives the
        // program and its arguments.
        std::string command = "cd " + Quoted(folder) + " && printf '%s\\n' " + Quoted(input) + " | " +
                              prefix + " " + Quoted(VOLLO_STATSERVER);
        for (const std::string& arg : args) {
            command += " " + Quoted(arg);
        }
        // Error output is merged in, so the messages the tests search for are in output.
        command += " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        output.clear();
        std::array<char, 512> buffer{};
        while (pipe != nullptr && std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
            output += buffer.data();
        }
        // pclose returns the wait status. A program ended by a signal, or a failed popen, gives
        // -1.
        const int status = pipe != nullptr ? pclose(pipe) : -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Starts "serve --db stats.db" on port in the test's folder, its log in server.log; prefix: shell
    // commands run before it. The server's process id, or -1.
    pid_t StartServer(int port, const std::string& prefix = "") const {
        // Both sh and bash end in exec, so the forked process becomes the server itself and
        // StopServer's SIGTERM reaches it, not a shell. prefix sits inside the single-quoted bash
        // script, so it must not contain a single quote.
        const std::string command =
            "cd " + Quoted(folder) + " && exec bash -c '" + prefix + "exec " + Quoted(VOLLO_STATSERVER) +
            " serve --db stats.db --listen 127.0.0.1:" + std::to_string(port) + " 2>server.log'";
        const pid_t server = fork();
        if (server == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            // Reached only when execl fails.
            _exit(127);
        }
        // fork's -1 on failure is passed through to the caller.
        return server;
    }
    static void StopServer(pid_t server) {
        kill(server, SIGTERM);
        // Reaps the child after SIGTERM so no zombie is left.
        waitpid(server, nullptr, 0);
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Sorted, so comparisons with an expected list do not depend on directory order.
        std::sort(names.begin(), names.end());
        return names;
    }
    static unsigned Mode(const std::string& path) {
        struct stat info {};
        // Only the permission bits; 0 when the file does not exist.
        return stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
    }

    std::string folder;
};

} // namespace

TEST_F(StatProgramTest, CommandLinesAreStrictAndNoDatabaseIsMadeByMistake) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"add-pupil", "--db", "--db", "x.db"}, 2, "--db needs a value"},
        {{"add-pupil", "Kari", "--db"}, 2, "--db needs a value"},
        {{"add-pupil", "Kari", "--db", "x.db", "--bogus"}, 2, "unknown option --bogus"},
        {{"add-pupil", "Kari", "Ola", "--db", "x.db", "--create"}, 2, "unexpected Ola"},
        {{"list", "--db", "x.db", "--db", "y.db"}, 2, "given twice"},
        {{"list", "--db", "x.db", "--listen", "0.0.0.0:1"}, 2, "unknown option --listen"},
        {{"serve", "--db", "x.db", "--create"}, 2, "unknown option --create"},
        {{"list", "--db", "x.db", "--several-pcs"}, 2, "unknown option --several-pcs"},
        {{"serve", "--db", "x.db", "--several-pcs", "--several-pcs"}, 2, "--several-pcs is given twice"},
        {{"remove-pupil", "--db", "x.db"}, 2, "needs NAME"},
        {{"lsit", "--db", "x.db"}, 2, "unknown command"},
        {{"list"}, 2, "--db DB is needed"},
        // A mistyped database is not made empty: only add-pupil / add-teacher with --create make one.
        {{"list", "--db", "x.db"}, 1, "no database x.db"},
        {{"export", "a.csv", "--db", "x.db"}, 1, "no database x.db"},
        {{"serve", "--db", "x.db", "--listen", "127.0.0.1:0"}, 1, "no database x.db"},
        {{"serve", "--db", "x.db", "--several-pcs", "--listen", "127.0.0.1:0"}, 1, "no database x.db"},
        {{"add-pupil", "Kari", "--db", "x.db"}, 1, "with --create makes a new database"},
        {{"remove-teacher", "Berit", "--db", "x.db"}, 1, "no database x.db"},
        {{"set-class", "Kari", "--db", "x.db"}, 2, "set-class needs --class"},
        {{"move-class", "5A", "--db", "x.db"}, 2, "move-class needs --to"},
        {{"list", "--db", "x.db", "--class", "5A"}, 2, "unknown option --class"},
        {{"serve", "--db", "x.db", "--keep-days", "a week"}, 2, "--keep-days wants a whole number"},
        {{"serve", "--db", "x.db", "--keep-days", "999999"}, 2, "--keep-days wants a whole number"},
    };
    // Every case runs in the still-empty folder with "pw" on standard input. Status 2 is a refused
    // command line; 1 is a failure at run time.
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(Run(c.args, "pw", output), c.status) << c.args[0] << " " << c.args.back();
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
    }
    // No case, not even those naming x.db or y.db, left a file behind.
    EXPECT_TRUE(Files().empty()) << Files().front();

    std::string output;
    ASSERT_EQ(Run({"add-pupil", "Kari", "--db", "stats.db", "--create"}, "pw", output), 0) << output;
    EXPECT_EQ(Run({"list", "--db", "stats.db"}, "", output), 0) << output;
    // A new pupil is listed with four zero columns.
    EXPECT_NE(output.find("Kari\t0\t0\t0\t0"), std::string::npos) << output;
    // Names a teacher could misread are refused.
    for (const std::string& name :
         {std::string("   "), std::string("Kari\xE2\x80\xAE"), std::string("\xC1\xB2"),
          std::string("A\xCC\x8A"), std::string(65, 'k')}) {
        // Each of these names is refused with status 1. The last has 65 characters, one more than
        // the 64 allowed.
        EXPECT_EQ(Run({"add-pupil", name, "--db", "stats.db"}, "pw", output), 1) << name;
        EXPECT_NE(output.find("a name has 1 to 64 characters"), std::string::npos) << output;
    }
}

TEST_F(StatProgramTest, AnAdministratorManagesPupilsAndClassesFromTheCommandLine) {
    std::string output;
    ASSERT_EQ(Run({"add-pupil", "Kari", "--class", "5A", "--db", "stats.db", "--create"}, "pw", output), 0)
        << output;
    ASSERT_EQ(Run({"add-pupil", "Ola", "--class", "5A", "--db", "stats.db"}, "pw", output), 0) << output;
    EXPECT_EQ(Run({"set-class", "Ola", "--class", "5B", "--db", "stats.db"}, "", output), 0) << output;
    // Ola is already in 5B, so only Kari is moved.
    EXPECT_EQ(Run({"move-class", "5A", "--to", "6A", "--db", "stats.db"}, "", output), 0) << output;
    EXPECT_NE(output.find("1 pupils moved from class 5A to class 6A"), std::string::npos) << output;
    // A second move finds no pupil left in 5A and fails with 1.
    EXPECT_EQ(Run({"move-class", "5A", "--to", "6A", "--db", "stats.db"}, "", output), 1) << output;
    EXPECT_EQ(Run({"set-class", "Nobody", "--class", "5B", "--db", "stats.db"}, "", output), 1) << output;
    // "ny" becomes Kari's password; the check at the end shows it replaced "pw".
    EXPECT_EQ(Run({"set-password", "Kari", "--db", "stats.db"}, "ny", output), 0) << output;
    EXPECT_EQ(Run({"set-password", "Nobody", "--db", "stats.db"}, "ny", output), 1) << output;

    EXPECT_EQ(Run({"export-pupil", "Kari", "--db", "stats.db"}, "", output), 0) << output;
    EXPECT_NE(output.find("\"class\": \"6A\""), std::string::npos) << output;
    EXPECT_NE(output.find("\"name\": \"Kari\""), std::string::npos) << output;
    // The export must never contain the stored hash.
    EXPECT_EQ(output.find("argon2id$"), std::string::npos) << output; // never the hash
    EXPECT_EQ(Run({"export-pupil", "Nobody", "--db", "stats.db"}, "", output), 1) << output;

    // Opens the same file directly, after the program has exited.
    const auto storage = ADOpenStatStorage(folder + "stats.db", ADStorageOpen::EXISTING);
    EXPECT_EQ(storage->Pupil("Ola")->className, "5B");
    ADStatService service(*storage, StatTestServiceOptions());
    // Result 0 for the new password.
    EXPECT_EQ(service.CheckPupil("Kari,ny", "127.0.0.1").result, 0);
}

TEST_F(StatProgramTest, TheDatabaseAndTheExportAreTheOwnersOnlyAndAFailedExportKeepsTheOldFile) {
    std::string output;
    // add-teacher with --create makes the database; the pupil and 3000 answers are then written
    // directly through storage.
    ASSERT_EQ(Run({"add-teacher", "Berit", "--db", "stats.db", "--create"}, "secret", output), 0) << output;
    {
        auto storage = ADOpenStatStorage(folder + "stats.db", ADStorageOpen::EXISTING);
        storage->AddPupil("Kari", "h");
        std::vector<ADAnswerRow> answers;
        // Every row carries a long question, so the export comes to well over 100 KiB.
        for (int i = 0; i < 3000; ++i) {
            answers.push_back({"Kari", 1000 + i, "Fractions", "P" + std::to_string(i), 2,
                               "What is " + std::to_string(i) + " + 1 in a long enough question?", "|1", "|1",
                               true});
        }
        storage->AddAnswers(answers);
    }
    // The program created the database under its umask of 077.
    EXPECT_EQ(Mode(folder + "stats.db"), 0600u);
    { std::ofstream(folder + "answers.csv") << "last week's export\n"; }

    // Writing stops at 100 KiB (as on a full disk): the export fails and the old file stays whole.
    EXPECT_EQ(Run({"export", "answers.csv", "--db", "stats.db"}, "", output,
                  "bash -c 'trap \"\" XFSZ; ulimit -f 100; exec \"$0\" \"$@\"'"),
              1)
        << output;
    // bash's ulimit -f counts 1024-byte blocks, so 100 allows 100 KiB. With SIGXFSZ ignored, a
    // write past that fails with an error the program reports, rather than the signal ending it.
    EXPECT_NE(output.find("cannot write answers.csv"), std::string::npos) << output;
    std::ifstream old(folder + "answers.csv");
    std::string line;
    std::getline(old, line);
    // The first line is still the one the test wrote.
    EXPECT_EQ(line, "last week's export");
    // Only the two files remain, so the failed export left no partial or extra file in the folder.
    EXPECT_EQ(Files(), (std::vector<std::string>{"answers.csv", "stats.db"})); // no temporary file left

    ASSERT_EQ(Run({"export", "answers.csv", "--db", "stats.db"}, "", output), 0) << output;
    EXPECT_NE(output.find("3000 answers written"), std::string::npos) << output;
    // The test itself first created answers.csv under its own umask; after a successful export it
    // is 0600.
    EXPECT_EQ(Mode(folder + "answers.csv"), 0600u);
    std::ifstream csv(folder + "answers.csv");
    std::getline(csv, line);
    // getline splits on \n only, so the \r of the CRLF line end stays in the line.
    EXPECT_EQ(line, "pupil,time,problem set,problem,difficulty,question,expected,given,right\r");
    std::getline(csv, line);
    // The first data row has problem set, problem P0 and difficulty 2 in their columns.
    EXPECT_NE(line.find(",Fractions,P0,2,"), std::string::npos) << line;

    // remove-teacher, once.
    EXPECT_EQ(Run({"remove-teacher", "Berit", "--db", "stats.db"}, "", output), 0) << output;
    // A second removal finds no teacher and fails with 1.
    EXPECT_EQ(Run({"remove-teacher", "Berit", "--db", "stats.db"}, "", output), 1) << output;
    EXPECT_NE(output.find("no teacher Berit"), std::string::npos) << output;
}

TEST_F(StatProgramTest, CtrlCAtThePasswordPromptGivesTheTerminalItsEchoBack) {
    int master = -1;
    int terminal = -1;
    // The test reads and writes master; the program is given terminal as its terminal.
    ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
    const std::string db = folder + "stats.db";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // setsid starts a new session with no controlling terminal, and TIOCSCTTY then makes the
        // pty that terminal. Only then does the \x03 byte below make the terminal send SIGINT to
        // the program.
        setsid();
        ioctl(terminal, TIOCSCTTY, 0);
        // All three standard streams go to the pty, so the program sees a terminal and prompts
        // there.
        dup2(terminal, STDIN_FILENO);
        dup2(terminal, STDOUT_FILENO);
        dup2(terminal, STDERR_FILENO);
        close(master);
        execl(VOLLO_STATSERVER, VOLLO_STATSERVER, "add-pupil", "Kari", "--db", db.c_str(), "--create",
              nullptr);
        _exit(127);
    }
    std::string shown;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Collects the program's output until the prompt appears, 20 s pass, or read reports end or an
    // error.
    while (shown.find("Password for Kari") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd ready{master, POLLIN, 0};
        // Each poll waits at most 200 ms, so the deadline is checked often.
        if (poll(&ready, 1, 200) > 0) {
            char buffer[256];
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            shown.append(buffer, static_cast<size_t>(n));
        }
    }
    ASSERT_NE(shown.find("Password for Kari"), std::string::npos) << shown;
    // Echo is off while the password is typed...
    termios during{};
    // The parent still holds the terminal side, so it can read the settings the program set.
    tcgetattr(terminal, &during);
    EXPECT_EQ(during.c_lflag & ECHO, 0u);
    // ...and back after Ctrl-C, which ends the program as Ctrl-C does.
    ASSERT_EQ(write(master, "\x03", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The program must end by SIGINT itself, not by a normal exit status.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    termios after{};
    tcgetattr(terminal, &after);
    // Echo is back on even though the signal ended the program.
    EXPECT_NE(after.c_lflag & ECHO, 0u);
    close(master);
    close(terminal);
}

TEST_F(StatProgramTest, ARequestThatTheDatabaseFailsIsLoggedOnOneLineWithItsCause) {
    std::string output;
    // The database is created before the file size limit applies.
    ASSERT_EQ(Run({"add-pupil", "Kari", "--db", "stats.db", "--create"}, "pw", output), 0) << output;
    // The database can grow only a little: the write-ahead log soon meets the file size limit.
    const int port = FreeLoopbackPort();
    // 96 blocks of 1024 bytes, with SIGXFSZ ignored so a write past the limit fails instead of
    // ending the server.
    const pid_t server = StartServer(port, "trap \"\" XFSZ; ulimit -f 96; ");
    ASSERT_GE(server, 0);
    httplib::Client http("127.0.0.1", port);
    http.set_connection_timeout(std::chrono::milliseconds(200));
    std::string id;
    // Retries every 100 ms, for about 10 s, until the server answers. server-id also gives Kari
    // the session used below.
    for (int i = 0; i < 100 && id.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto session = http.Post("/api/server-id", "{\"text\": \"Kari,pw\"}", "application/json");
        if (session && session->status == 200) {
            // dump gives the JSON result as text, ready to splice into the answers below.
            id = nlohmann::json::parse(session->body)["result"].dump();
        }
    }
    ASSERT_FALSE(id.empty()) << "the server did not start";
    int failedAt = -1;
    // Every answer carries a 900-character question, so the database grows with each stored answer
    // until a write fails. The loop stops at the first 500.
    for (int i = 0; i < 400 && failedAt < 0; ++i) {
        const std::string text =
            "Kari;" + id + ";Fractions;P" + std::to_string(i) + ";2;" + std::string(900, 'q') + ";|1;|1;Yes";
        const auto answer = http.Post("/api/send-result", "{\"text\": \"" + text + "\"}", "application/json");
        ASSERT_TRUE(answer);
        // Reset to -1 after each success, so only a 500 ends the loop.
        failedAt = answer->status == 500 ? i : -1;
    }
    // A line break sent in the path cannot start a line of its own.
    ASSERT_TRUE(http.Get("/report%0Avollo-statserver:%20forged"));
    // Stopped before the log is read, so everything the server wrote is in server.log.
    StopServer(server);
    ASSERT_GE(failedAt, 0) << "the limit was never met";
    std::ifstream log(folder + "server.log");
    std::string line;
    int failures = 0;
    bool escaped = false;
    while (std::getline(log, line)) {
        // Every line, the forged request's included, must begin with the program's prefix.
        EXPECT_EQ(line.rfind("vollo-statserver: ", 0), 0u) << line;
        // The break is logged as the text \x0a, keeping the request on one line.
        escaped = escaped || line.find("GET /report\\x0avollo-statserver: forged 404") != std::string::npos;
        if (line.find("POST /api/send-result 500") != std::string::npos) {
            ++failures;
            // The request and the database's own reason on one line.
            EXPECT_NE(
                line.find("127.0.0.1 POST /api/send-result 500 (the answer could not be stored: sqlite: "),
                std::string::npos)
                << line;
        }
    }
    // The loop stopped at the first 500, so exactly one failed request is logged.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(escaped);
}

TEST_F(StatProgramTest, ANewPasswordOrRemovalOnTheCommandLineEndsATeachersReportSessions) {
    std::string output;
    ASSERT_EQ(Run({"add-teacher", "Berit", "--db", "stats.db", "--create"}, "first", output), 0) << output;
    ASSERT_EQ(Run({"add-teacher", "Lars", "--db", "stats.db"}, "lars", output), 0) << output;
    const int port = FreeLoopbackPort();
    const pid_t server = StartServer(port);
    ASSERT_GE(server, 0);
    httplib::Client http("127.0.0.1", port);
    http.set_connection_timeout(std::chrono::milliseconds(200));
    // Posts the form and turns Set-Cookie into a Cookie header, keeping the name=value part before
    // the first ';' and dropping its attributes. With no answer the cookie is empty.
    const auto logIn = [&http](const std::string& form) {
        const auto login = http.Post("/report/login", form, "application/x-www-form-urlencoded");
        const std::string cookie = login ? login->get_header_value("Set-Cookie") : "";
        return httplib::Headers{{"Cookie", cookie.substr(0, cookie.find(';'))}};
    };
    // Logged in when the report page offers "Log out".
    const auto loggedIn = [&http](const httplib::Headers& cookie) {
        const auto page = http.Get("/report", cookie);
        return page && page->body.find("Log out") != std::string::npos;
    };
    httplib::Headers berit;
    // Repeats the log-in every 100 ms until the server has started and Berit's page shows her
    // logged in, giving up after 100 tries.
    for (int i = 0; i < 100 && !loggedIn(berit); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        berit = logIn("name=Berit&password=first");
    }
    const httplib::Headers lars = logIn("name=Lars&password=lars");
    EXPECT_TRUE(loggedIn(berit)) << "the server did not start";
    EXPECT_TRUE(loggedIn(lars));
    // Another process, as an administrator runs it while the server serves.
    EXPECT_EQ(Run({"add-teacher", "Berit", "--db", "stats.db"}, "second", output), 0) << output;
    // Berit's old session has ended; Lars's has not.
    EXPECT_FALSE(loggedIn(berit));
    EXPECT_TRUE(loggedIn(lars));
    // The new password works at once in the running server.
    EXPECT_TRUE(loggedIn(logIn("name=Berit&password=second")));
    EXPECT_EQ(Run({"remove-teacher", "Lars", "--db", "stats.db"}, "", output), 0) << output;
    // Removing Lars ends his session as well.
    EXPECT_FALSE(loggedIn(lars));
    StopServer(server);
}
