// The game's window, started as the program starts it, on Qt's offscreen
// platform: one fresh window a test.  A modal box that a test leaves open
// is closed after a short wait and fails the test, naming the box.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "engine/advlib.h"
#include "support/boxes.h"
#include "ui/form1.h"

class WindowFixture : public ::testing::Test {
protected:
    // Long enough for any closer of the tests, short beside a test's timeout.
    static constexpr int kBoxWaitMs = 2000;

    void SetUp() override {
        advlib::ResetState();
        leftOpen_ = std::make_unique<LeftOpenBoxes>(kBoxWaitMs, [](const QString& title, const QString& text) {
            ADD_FAILURE() << "a box was left open: \"" << title.toStdString() << "\": " << text.toStdString();
        });
        form = std::make_unique<Form1>();
        form->Form_load();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        leftOpen_.reset();
        advlib::ResetState();
    }

    std::unique_ptr<Form1> form;

private:
    std::unique_ptr<LeftOpenBoxes> leftOpen_;
};
