#include "ADPasswordPrompt.h"

#include <csignal>
#include <iostream>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace {
// The terminal's settings while echo is off, for the signal handler to put back.
termios savedTerminal{};
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Ctrl-C (or any stop) at the prompt: give the terminal its echo back, then end as that signal would.
void RestoreTerminalAndStop(int signal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    const char newline = '\n';
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, &newline, 1);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

std::optional<std::string> ReadHidden(const std::string& prompt) {
    tcgetattr(STDIN_FILENO, &savedTerminal);
    struct sigaction restore {};
    restore.sa_handler = RestoreTerminalAndStop;
    sigemptyset(&restore.sa_mask);
    struct sigaction previous[std::size(kStopSignals)];
    for (size_t i = 0; i < std::size(kStopSignals); ++i) {
        sigaction(kStopSignals[i], &restore, &previous[i]);
    }
    termios quiet = savedTerminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    // Asked only now: whatever is typed after the prompt is hidden.
    std::cerr << prompt << std::flush;
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    for (size_t i = 0; i < std::size(kStopSignals); ++i) {
        sigaction(kStopSignals[i], &previous[i], nullptr);
    }
    std::cerr << '\n';
    if (!read) {
        return std::nullopt;
    }
    return line;
}
} // namespace

std::optional<std::string> ADReadNewPassword(const std::string& forWhom) {
    if (!isatty(STDIN_FILENO)) {
        std::string line;
        if (!std::getline(std::cin, line)) {
            return std::nullopt;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return line;
    }
    const auto first = ReadHidden("Password for " + forWhom + ": ");
    if (!first) {
        return std::nullopt;
    }
    const auto second = ReadHidden("Again: ");
    if (!second || *second != *first) {
        std::cerr << "The two passwords differ.\n";
        return std::nullopt;
    }
    return first;
}
