#pragma once
// An editor window in the real shell with the simulated radio behind a
// pseudo-terminal: a person who answers every message box (keeping its
// text), clicks grid cells and takes pictures of the window.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QMdiSubWindow>
#include <QTest>

#include <set>
#include <string>
#include <vector>

#include "box_answerer.h"
#include "grid_cells.h"
#include "platform/grid.h"
#include "pty_program.h"
#include "shell/qt_message_boxes.h"
#include "shell/twips.h"
#include "test_screen.h"

namespace shelltest {

class PtyEditorTest : public ::testing::Test, protected tools::PtyProgram<shell::QtMessageBoxes> {
protected:
    void SetUp() override {
        const platform::ScreenInfo screen = shelltest::testScreen();
        ASSERT_TRUE(start(screen)) << pty.error();
        boxes.setOwner(renderer->mainWindow());
        answerer.start();
    }
    void TearDown() override {
        answerer.stop();
        stop();
    }

    void clickCell(QAbstractScrollArea* view, const platform::Grid& g, int row, int col) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(g, row, col));
    }

    // Saves the sub-window's picture and tells whether the grid's part of
    // it shows text.
    static bool snapshot(QMdiSubWindow* sub, QAbstractScrollArea* grid, const QString& name) {
        const QImage image = sub->grab().toImage();
        image.save(QString(KESTRA_SHOT_DIR) + "/" + name);
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
        const QImage cells = grid->viewport()->grab().toImage();
        int ink = 0;
        for (int y = 0; y < cells.height(); ++y)
            for (int x = 0; x < cells.width(); ++x) ink += qGray(cells.pixel(x, y)) < 100;
        return colours.size() > 3 && ink > 200;
    }

    BoxAnswerer answerer;
    std::vector<std::string>& answered = answerer.answered;
};

}  // namespace shelltest
