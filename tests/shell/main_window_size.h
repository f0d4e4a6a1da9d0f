#pragma once
// The main window as a user sizes it: no longer maximised, then given its
// rectangle. The window system applies a change of state later, so its
// events are let through before the size is set and after.
#include <QApplication>
#include <QMainWindow>
#include <QRect>

namespace shelltest {

inline void sizeMainWindow(QMainWindow& window, const QRect& rect) {
    window.showNormal();
    QApplication::processEvents();
    window.setGeometry(rect);
    QApplication::processEvents();
}

}  // namespace shelltest
