#pragma once
// The path settings dialog of the administrator and statistics programs:
// shows the RunFolder and the first lines of the three path files, and writes
// the lines back on "Ок". The running program keeps the folders it resolved at
// start; the new paths take effect at the next start.

#include "common/core/path_settings.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace examora {

class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    // The texts of the fields as they stand.
    PathSettings shownSettings() const;

public Q_SLOTS:
    void fillFromPathFiles();  // fills the fields from the path files (on every showing)
    void savePathFiles();      // "Ок": writes the path files, then closes
    void closeWithoutSaving(); // "Отмена": closes without writing
    void focusCancel();        // the text block hands the focus to "Отмена"

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSettings(const PathSettings& settings);
    QLineEdit* addField(int row, const QString& name, const QString& caption);

    QLabel* m_memo = nullptr;
    QLineEdit* m_runFolder = nullptr;
    QLineEdit* m_persons = nullptr;
    QLineEdit* m_tests = nullptr;
    QLineEdit* m_results = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace examora
