#pragma once
// A frame in a host window of the control's size, in a fresh registry, with
// a recorder for OnLoadComplete and every hook.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "frame/CNSDIMenuFrameWnd.h"
#include "platform/registry/tests/TempRegistry.h"

class FrameTest : public ::testing::Test, public FrameOwner {
  protected:
    void SetUp() override { host.resize(760, 560); }

    void Make(const ControlProperties& properties = {}) {
        frame = CNSDIMenuFrameWnd::Create(&host, this, properties);
        ASSERT_TRUE(frame);
        auto& h = frame->hooks();
        h.command = [this](unsigned id, unsigned code) {
            log.push_back("command " + std::to_string(id) + "/" + std::to_string(code));
        };
        h.dropDown = [this](unsigned id) { log.push_back("dropdown " + std::to_string(id)); };
        h.updateCommandUI = [this] { ++updates; };
        h.selectFormatCombos = [this] { log.push_back("combos"); };
        h.contextMenu = [this](int x, int y) {
            log.push_back("menu " + std::to_string(x) + "," + std::to_string(y));
        };
        h.documentComplete = [this] { log.push_back("complete"); };
        h.gotoLine = [this](int line, int column) {
            log.push_back("goto " + std::to_string(line) + ":" + std::to_string(column));
        };
        host.show();
    }
    // Runs the posted first layout.
    void Settle() { QCoreApplication::processEvents(); }

    void FireOnLoadComplete() override { ++loadCompletes; }

    TempRegistry registry;
    QWidget host;
    std::unique_ptr<CNSDIMenuFrameWnd> frame;
    std::vector<std::string> log;
    int updates = 0;
    int loadCompletes = 0;
};
