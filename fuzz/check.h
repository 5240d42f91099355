// A broken promise stops the fuzz run (and the replay) at once, with the
// promise and the input's place in it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                                 \
    do {                                                                                            \
        if (!(condition)) {                                                                         \
            std::fprintf(stderr, "%s:%d: broken: %s (%s)\n", __FILE__, __LINE__, what, #condition); \
            std::abort();                                                                           \
        }                                                                                           \
    } while (0)
