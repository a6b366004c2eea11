#pragma once
// Input and reading helpers shared by the window tests.

#include <QPoint>
#include <QString>

class QTableWidget;
class QWidget;

namespace examora {

// A double click as the window system delivers it (press, release, double
// click, release); the offscreen platform needs all four to activate an
// item-view row.
void doubleClick(QWidget* widget, const QPoint& pos);

// The text of a grid cell, empty when the cell has no item.
QString cellText(const QTableWidget* grid, int row, int column);

} // namespace examora
