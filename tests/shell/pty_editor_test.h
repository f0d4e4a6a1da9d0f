#pragma once
// An editor window in the real shell with the simulated radio behind a
// pseudo-terminal: a person who answers every message box (keeping its
// text), clicks grid cells and takes pictures of the window.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "box_answerer.h"
#include "grid_cells.h"
#include "picture.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "pty_program.h"
#include "shell/qt_message_boxes.h"
#include "shell/renderer.h"
#include "shell/twips.h"
#include "test_screen.h"

namespace shelltest {

class PtyEditorTest : public ::testing::Test, protected tools::PtyProgram<shell::QtMessageBoxes> {
protected:
    void SetUp() override {
        const platform::ScreenInfo screen = shelltest::testScreen();
        ASSERT_TRUE(start(screen)) << pty.error();
        answerer.start();
    }
    void TearDown() override {
        answerer.stop();
        stop();
    }

    void clickCell(QAbstractScrollArea* view, const platform::Grid& g, int row, int col) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(g, row, col));
    }

    // A click on the window's Read button, then the wait until the box that
    // ends the read has been answered; a failure tells the window's counter.
    ::testing::AssertionResult clickReadAndAwait(QWidget* window, const platform::Label& counter,
                                                 const std::string& done, int limitMs = 60000) {
        auto* read = window->findChild<QPushButton*>("Command_read");
        if (!read) return ::testing::AssertionFailure() << "no Read button";
        QTest::mouseClick(read, Qt::LeftButton);
        if (answerer.waitForAnswer(done, limitMs)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no box \"" << done << "\"; boxes: " << answered.size()
                                             << ", counter: " << counter.caption();
    }

    // Saves the sub-window's picture and tells whether the grid's part of
    // it shows text.
    static bool snapshot(QMdiSubWindow* sub, QAbstractScrollArea* grid, const QString& name) {
        const QImage image = sub->grab().toImage();
        image.save(QString(KESTRA_SHOT_DIR) + "/" + name);
        const QImage cells = grid->viewport()->grab().toImage();
        int ink = 0;
        for (int y = 0; y < cells.height(); ++y)
            for (int x = 0; x < cells.width(); ++x) ink += qGray(cells.pixel(x, y)) < 100;
        return sampledColours(image) > 3 && ink > 200;
    }

    BoxAnswerer answerer;
    std::vector<std::string>& answered = answerer.answered;
};

}  // namespace shelltest
