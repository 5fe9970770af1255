#pragma once
// Module-wide switches of the choice order, flipped by F7 and F8 on any screen: problems and quick
// problems taken in file order instead of by chance, with their counters.
#include <cstdint>

struct ADQuizOrder {
    static inline bool sequentialProblems = false;
    static inline int32_t problemCounter = 1;
    static inline bool sequentialQuick = false;
    static inline int32_t quickTableCounter = 1;
    static inline int32_t quickVariantCounter = 0;

    static void Reset() {
        sequentialProblems = false;
        problemCounter = 1;
        sequentialQuick = false;
        quickTableCounter = 1;
        quickVariantCounter = 0;
    }
};
