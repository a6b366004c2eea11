#pragma once
// The editor program started in a temporary installation (path files, five
// accounts, an empty tests folder) with a user logged in, and helpers that
// find its controls and move the focus as the author does.

#include "editor/ui/editor_program.h"
#include "editor/ui/main_window.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/temp_folder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace examora::editor::testing {

class EditorWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the program with the LoginSession as it stands and starts it.
    void startProgram();
    // Logs the demo teacher in (the session, then the main window's activation).
    void startAsTeacher();

    EditorMainWindow* main() const { return m_program->mainWindow(); }
    TestEditor& editor() const { return main()->editor(); }
    const QStringList& text() const { return editor().text(); }

    template <typename T = QWidget> T* find(const QString& name) const
    {
        T* widget = main()->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    void click(const QString& name) const;
    // Gives the focus to a control, as a click or Tab into it would.
    void focus(QWidget* widget) const;
    // Moves the focus out of the control that has it.
    void leave() const;
    // Types into a line editor or a text editor that has the focus.
    void type(const QString& name, const QString& text) const;
    void setCell(const QString& grid, int row, int column, const QString& text) const;
    // A test text with the sections of a new test, the access section given, and variant 1.
    static QStringList testText(const QStringList& accessLines);

    TempFolder m_run;
    QString m_previousFolder;
    std::unique_ptr<EditorProgram> m_program;
    int m_endRequests = 0;
};

} // namespace examora::editor::testing
