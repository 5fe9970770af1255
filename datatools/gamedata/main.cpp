// vollo_gamedata: makes the game data folder and the packed data file at build time.
//   vollo_gamedata <source folder> <data folder> [<data file>]
//   vollo_gamedata --hash-password     reads a password from standard input and prints the salted
//                                      hash that the settings password entries hold
#include "ADGameDataBuilder.h"
#include "Encoding.h"

#include <cstdio>
#include <iostream>
#include <string>

#include <sodium.h>

namespace {

int HashPassword() {
    std::string line;
    if (!std::getline(std::cin, line) || sodium_init() < 0) {
        std::fprintf(stderr, "vollo_gamedata: no password read\n");
        return 1;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // The prompt accepts the password in any letter case, so the hash is of the folded text.
    const std::string folded = Cp1252ToLower(Utf8ToCp1252(line));
    char hash[crypto_pwhash_STRBYTES];
    const int failed =
        crypto_pwhash_str(hash, folded.c_str(), folded.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE);
    sodium_memzero(line.data(), line.size());
    if (failed != 0) {
        std::fprintf(stderr, "vollo_gamedata: out of memory while hashing\n");
        return 1;
    }
    std::printf("%s\n", hash);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--hash-password") {
        return HashPassword();
    }
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr,
                     "usage: %s <source folder> <data folder> [<data file>]\n       %s --hash-password\n",
                     argv[0], argv[0]);
        return 2;
    }
    const ADGameDataBuilder builder(argv[1]);
    std::string error;
    if (!builder.Build(argv[2], argc == 4 ? argv[3] : "", error)) {
        std::fprintf(stderr, "vollo_gamedata: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
