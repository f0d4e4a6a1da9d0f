#pragma once
// A person picking an item from a drop-down list: a click on the arrow, then
// one on the item once the list shows.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>

#include "qt_wait.h"

namespace shelltest {

// The list ignores a release that follows its opening press as closely as a
// double-click would, and it learns that the interval is over only from a
// timer the event loop delivers: on a busy machine a click on the item can
// come before that delivery and go unheard. So the click on the item waits
// for the interval with the loop running, and a click the list did not take
// (it stays open a whole interval later) is made again, as a person would.
// The limit only stops a broken test from hanging.
inline ::testing::AssertionResult pickFromList(QComboBox* box, int index, int limitMs = 10000) {
    if (!box) return ::testing::AssertionFailure() << "no list";
    if (index < 0 || index >= box->count()) return ::testing::AssertionFailure() << "no item " << index;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QAbstractItemView* view = box->view();
    if (!tools::waitFor([&] { return view->isVisible(); }, limitMs))
        return ::testing::AssertionFailure() << "the list did not drop down";
    const int interval = QApplication::doubleClickInterval();
    const QDeadlineTimer deadline(limitMs);
    QElapsedTimer sinceLastPress;
    sinceLastPress.start();
    while (view->isVisible()) {
        if (deadline.hasExpired()) return ::testing::AssertionFailure() << "the list stayed open";
        tools::waitFor([&] { return sinceLastPress.elapsed() > interval + 50; }, limitMs);
        const QModelIndex item = view->model()->index(index, box->modelColumn());
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        sinceLastPress.restart();
        tools::waitFor([&] { return !view->isVisible(); }, interval);
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult pickFromList(QComboBox* box, const QString& item, int limitMs = 10000) {
    if (!box) return ::testing::AssertionFailure() << "no list";
    const int index = box->findText(item);
    if (index < 0) return ::testing::AssertionFailure() << item.toStdString() << " is not in the list";
    return pickFromList(box, index, limitMs);
}

}  // namespace shelltest
