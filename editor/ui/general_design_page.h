#pragma once
// Tab "Общий дизайн": the title of the test with its font, position and
// shadow, and the look of the screen (header colour, main colour, texture).

#include "editor_host.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace examora {
class StretchedPicture;
}

namespace examora::editor {

class ColorPanel;
class ColorShape;
class FontPanel;
class LeaveWatcher;

class GeneralDesignPage : public EditorPage
{
    Q_OBJECT
public:
    GeneralDesignPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;

    QLineEdit* titleEdit() const { return m_title; }

public Q_SLOTS:
    void chooseTitleFont();
    void chooseShadowColor();
    void chooseHeaderColor();
    void chooseMainColor();
    void chooseTexture();
    void removeTexture();

private:
    void showTexture(const QString& path);

    QLineEdit* m_title;
    QCheckBox* m_showAtPosition;
    QSpinBox* m_x;
    QSpinBox* m_y;
    FontPanel* m_titleFont;
    QCheckBox* m_shadow;
    ColorPanel* m_shadowColor;
    QSpinBox* m_shadowOffset;
    ColorShape* m_headerSample;
    ColorShape* m_footerSample;
    ColorPanel* m_mainColor;
    StretchedPicture* m_texture;
    QString m_texturePath;
    QString m_lastPictureName;
};

} // namespace examora::editor
