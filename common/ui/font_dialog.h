#pragma once
// The font dialog of the platform services: a family among the names tests
// use (each shown in the font that stands in for it here), a size in points,
// one style (a test's font carries at most one) and a colour, chosen through
// the platform services. It edits a FontSpec, so OK without a change gives
// the font back exactly as it was.

#include "common/core/test_format.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace examora {

class FontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FontDialog(const FontSpec& initial, QWidget* parent = nullptr);

    // The font as the controls give it now.
    FontSpec chosenFont() const;

private:
    void chooseColor();
    void showSample();

    FontSpec m_initial;
    int m_color;
    QComboBox* m_family;
    QSpinBox* m_size;
    QComboBox* m_style;
    QPushButton* m_colorButton;
    QLabel* m_sample;
};

} // namespace examora
