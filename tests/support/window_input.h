#pragma once
// Input and reading helpers shared by the window tests.

#include <QPoint>
#include <QString>

class QAbstractButton;
class QAbstractItemModel;
class QAction;
class QTableWidget;
class QWidget;

namespace examora {

// A double click as the window system delivers it (press, release, double
// click, release); the offscreen platform needs all four to activate an
// item-view row.
void doubleClick(QWidget* widget, const QPoint& pos);

// The text of a grid cell, empty when the cell has no item.
QString cellText(const QTableWidget* grid, int row, int column);
// The text of a model's cell (its display role), empty past the model's ends.
QString cellText(const QAbstractItemModel* model, int row, int column);

// Triggers an action as a user does: it fails the test when the action is
// disabled or hidden, since no user could reach it then.
void triggerAsUser(QAction* action);
// Clicks a button as a user does: it fails the test when the button is
// disabled or not visible.
void clickAsUser(QAbstractButton* button);

} // namespace examora
