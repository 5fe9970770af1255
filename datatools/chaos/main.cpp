// vollo-chaos-data: the game-data side of the random player (scripts/chaos.sh).
//   vollo-chaos-data pairs SCREENS_FILE...
//       prints the pairs of screen types the data can express, "LEFT ENTERED" a line
//   vollo-chaos-data shuffle SCREENS_FILE SEED SEEN_FILE OUT_FILE
//       writes a copy of the screens file whose targets are rewritten at random, steered toward the
//       pairs SEEN_FILE does not hold yet (its lines "switch LEFT ENTERED"; a missing file holds none)
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "ADScreenTargets.h"
#include "ADTargetShuffle.h"
#include "ParseInt.h"

namespace {
constexpr int kBadUse = 2;

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<ADScreenTargets::TypePair> ReadSeen(const std::string& path) {
    std::set<ADScreenTargets::TypePair> seen;
    std::ifstream in(path);
    std::string word, from, to;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        if (words >> word >> from >> to && word == "switch") {
            seen.emplace(from, to);
        }
    }
    return seen;
}

int Usage() {
    std::cerr << "usage: vollo-chaos-data pairs SCREENS_FILE...\n"
                 "       vollo-chaos-data shuffle SCREENS_FILE SEED SEEN_FILE OUT_FILE\n";
    return kBadUse;
}
} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "pairs" && argc > 2) {
        std::set<ADScreenTargets::TypePair> pairs;
        for (int i = 2; i < argc; ++i) {
            const std::optional<std::string> bytes = ReadFile(argv[i]);
            if (!bytes) {
                std::cerr << "vollo-chaos-data: cannot read " << argv[i] << '\n';
                return 1;
            }
            pairs.merge(ADScreenTargets(*bytes).ExpressiblePairs());
        }
        for (const auto& [from, to] : pairs) {
            std::cout << from << ' ' << to << '\n';
        }
        return 0;
    }
    if (command == "shuffle" && argc == 6) {
        const std::optional<std::string> bytes = ReadFile(argv[2]);
        if (!bytes) {
            std::cerr << "vollo-chaos-data: cannot read " << argv[2] << '\n';
            return 1;
        }
        int32_t seed = 0;
        if (!TryParseInt(argv[3], seed) || seed < 0) {
            std::cerr << "vollo-chaos-data: the seed is no whole number from 0: " << argv[3] << '\n';
            return Usage();
        }
        ADScreenTargets file(*bytes);
        const int32_t rewritten =
            ADTargetShuffle::Shuffle(file, static_cast<uint32_t>(seed), ReadSeen(argv[4]));
        std::ofstream out(argv[5], std::ios::binary | std::ios::trunc);
        out << file.Bytes();
        if (!out.flush()) {
            std::cerr << "vollo-chaos-data: cannot write " << argv[5] << '\n';
            return 1;
        }
        std::cout << "vollo-chaos-data: " << rewritten << " targets rewritten\n";
        return 0;
    }
    return Usage();
}
