// The game's window, started as the program starts it, on Qt's offscreen
// platform: one fresh window a test.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "engine/advlib.h"
#include "ui/form1.h"

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        advlib::ResetState();
        form = std::make_unique<Form1>();
        form->Form_load();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        advlib::ResetState();
    }

    std::unique_ptr<Form1> form;
};
