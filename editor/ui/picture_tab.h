#pragma once
// Page "Картинка" of the tab "Вопросы": the question's picture Image2 in the
// panel Panel38 (its caption the picture's full path, "нет" without one),
// "Сменить картинку" and "Убрать картинку", its size (SpinEdit8, SpinEdit9),
// placement (RadioButton1..RadioButton4) and frame (RadioButton5..RadioButton8).

#include "editor_host.h"

class QRadioButton;
class QSpinBox;

namespace examora {
class StretchedPicture;
}

namespace examora::editor {

class ColorPanel;
class LeaveWatcher;

class PictureTab : public EditorPage
{
    Q_OBJECT
public:
    PictureTab(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;

public Q_SLOTS:
    void choosePicture();
    void removePicture();

private:
    void showPicture(const QString& path);

    ColorPanel* m_picturePanel;
    StretchedPicture* m_picture;
    QString m_picturePath;
    QString m_lastPictureName;
    QSpinBox* m_pictureWidth;
    QSpinBox* m_pictureHeight;
    QRadioButton* m_placements[4];
    QRadioButton* m_frames[4];
};

} // namespace examora::editor
