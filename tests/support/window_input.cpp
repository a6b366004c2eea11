/*
 * Drives widgets the way user input would and reads grid and model cells back as text. The AsUser
 * helpers check with gtest ASSERTs before acting. Those ASSERTs return only from the helper
 * itself, so after a failure the calling test goes on unless it checks HasFatalFailure().
 */
#include "window_input.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace examora {

void doubleClick(QWidget* widget, const QPoint& pos)
{
    // A press and release come before the double-click event, and a final release follows it.
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

QString cellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    // A cell that has no item gives an empty string.
    return item ? item->text() : QString();
}

QString cellText(const QAbstractItemModel* model, int row, int column)
{
    // Past the model's ends the index is invalid, its data() is an invalid QVariant, and
    // toString() gives an empty string.
    return model->index(row, column).data().toString();
}

void triggerAsUser(QAction* action)
{
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << "disabled: " << action->text().toStdString();
    ASSERT_TRUE(action->isVisible()) << "hidden: " << action->text().toStdString();
    // Reached only when every check above passed; a failed ASSERT returns before the action fires.
    action->trigger();
}

void clickAsUser(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << "disabled: " << button->objectName().toStdString();
    ASSERT_TRUE(button->isVisible()) << "not visible: " << button->objectName().toStdString();
    button->click();
}

} // namespace examora
