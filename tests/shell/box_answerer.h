#pragma once
// A person who reads every message box as it opens and presses OK; the
// texts are kept in the order they were read.
#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "qt_wait.h"

namespace shelltest {

class BoxAnswerer {
public:
    BoxAnswerer() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            answered.push_back(box->text().toStdString());
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    ~BoxAnswerer() { timer_.stop(); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    // Until a box with this text was answered and no box is open; the limit
    // only stops a broken transfer from hanging the test.
    bool waitForBox(const std::string& text, int limitMs) {
        return waitFor(
            [&] {
                return std::find(answered.begin(), answered.end(), text) != answered.end() &&
                       QApplication::activeModalWidget() == nullptr;
            },
            limitMs);
    }

    std::vector<std::string> answered;

private:
    QTimer timer_;
};

}  // namespace shelltest
