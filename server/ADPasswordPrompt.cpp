#include "ADPasswordPrompt.h"

#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace {
std::optional<std::string> ReadHidden(const std::string& prompt) {
    std::cerr << prompt << std::flush;
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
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
