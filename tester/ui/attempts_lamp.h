#pragma once
// Draws the attempts column of the catalogue: a round lamp in every cell,
// green for unlimited attempts, red when none are left, yellow otherwise;
// a limited number is written over the lamp in 9-point bold black.

#include <QStyledItemDelegate>

namespace examora::tester {

enum class LampColor
{
    Green,
    Yellow,
    Red
};

LampColor lampColorFor(int attemptsLeft);
// The text written over the lamp; empty for unlimited and used-up attempts.
QString lampTextFor(int attemptsLeft);

class AttemptsLampDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace examora::tester
