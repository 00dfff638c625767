// The program that owns the test framework's precompiled header; every test program reuses it.
#include <gtest/gtest.h>

int main() {
    return 0;
}
