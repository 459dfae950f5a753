/*
 * Checks that the model library links and a default beam's end 1 condition is "N".
 */
#include "model/Beam.h"

#include <gtest/gtest.h>

TEST(Smoke, Builds) {
    EXPECT_EQ(CBeam().GetEnd1Cond(), "N");
}
