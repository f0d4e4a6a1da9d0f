#pragma once
// A person in front of the real message boxes: each box that opens is read
// and answered with OK, and its text kept.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "qt_wait.h"

namespace shelltest {

class BoxAnswerer {
public:
    BoxAnswerer() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenBox(); });
    }
    void start() { timer_.start(); }
    void stop() { timer_.stop(); }

    // Waits until a box with this text has been answered and no box is
    // open; the limit only stops a broken test from hanging.
    bool waitForAnswer(const std::string& text, int limitMs) {
        return tools::waitFor(
            [&] {
                return std::find(answered.begin(), answered.end(), text) != answered.end() &&
                       QApplication::activeModalWidget() == nullptr;
            },
            limitMs);
    }

    std::vector<std::string> answered;

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        answered.push_back(box->text().toStdString());
        box->button(QMessageBox::Ok)->click();
    }

    QTimer timer_;
};

}  // namespace shelltest
