#pragma once
// The server's log on standard error (the journal under systemd). Each line goes out in one write,
// so the lines of the threads serving requests at the same time never run into each other.
#include <string>

class ADLog {
public:
    // Writes "vollo-statserver: " + text + newline.
    static void Line(const std::string& text);
    // The cause of a failure met while serving the current request on this thread (the database's
    // own message, such as a full disk): the request's log line names it.
    static void NoteCause(const std::string& cause);
    // The noted cause, cleared for the thread's next request; empty when there was none.
    static std::string TakeCause();
    // Where lines go (a test's pipe); standard error by default.
    static void SetDescriptor(int fd);
};
