#include <gtest/gtest.h>

#include <QApplication>

#include "app/main_frame.h"

namespace {

TEST(MainFrame, OpensAnEmptyWindow) {
    elm::CMainFrame frame;
    frame.show();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Elmsworth"));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
