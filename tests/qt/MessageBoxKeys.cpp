/*
 * Finds the modal QMessageBox and activates it, then waits until the focus lies inside it. Return
 * goes to the focused widget, or to the box itself when the focus never arrived.
 */
#include "MessageBoxKeys.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

QString PressEnterInTheBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        ADD_FAILURE() << "no message box is up";
        return {};
    }
    box->activateWindow();
    const bool bFocused = QTest::qWaitFor([box] {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && box->isAncestorOf(focus);
    });
    EXPECT_TRUE(bFocused) << "the box never took the focus";
    QTest::keyClick(bFocused ? QApplication::focusWidget() : box, Qt::Key_Return);
    return box->text();
}
