/*
 * Runs the tests under a QApplication, except when they are merely to be listed.
 */
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))  // Listing needs no display.
        return RUN_ALL_TESTS();

    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
