#pragma once
// An editor window in the real shell with the simulated radio behind a
// pseudo-terminal: a person who answers every message box (keeping its
// text), clicks grid cells and takes pictures of the window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <set>
#include <string>
#include <vector>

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
        answerer.setInterval(1);
        QObject::connect(&answerer, &QTimer::timeout, [this] { answerOpenBox(); });
        answerer.start();
    }
    void TearDown() override {
        answerer.stop();
        stop();
    }

    // A person reads each box and presses OK; the texts are kept.
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        answered.push_back(box->text().toStdString());
        box->button(QMessageBox::Ok)->click();
    }

    // The middle of a cell of the grid's first page, in viewport pixels.
    static QPoint cellCentre(const platform::Grid& g, int row, int col) {
        int y = 0;
        for (int r = 0; r < row; r = r == 0 ? g.topRow() : r + 1) y += shell::Twips::toPixels(g.rowHeight(r));
        int x = 0;
        for (int c = 0; c < col; c = c == 0 ? g.leftCol() : c + 1) x += shell::Twips::toPixels(g.colWidth(c));
        return {x + shell::Twips::toPixels(g.colWidth(col)) / 2, y + shell::Twips::toPixels(g.rowHeight(row)) / 2};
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

    QTimer answerer;
    std::vector<std::string> answered;
};

}  // namespace shelltest
