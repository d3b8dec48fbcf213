#include <gtest/gtest.h>
TEST(Bericht, Leeg) { SUCCEED(); }
