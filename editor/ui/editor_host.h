#pragma once
// What the tabs of the main window ask of it. The main window owns the
// editor's core (TestEditor); a tab copies its control values into the
// document, calls the core for the commands it has, and asks the main window
// to regenerate the text or to show what the core produced.

#include "editor/core/test_editor.h"

#include <QWidget>

namespace examora::editor {

class EditorHost
{
public:
    virtual ~EditorHost() = default;
    virtual TestEditor& editor() = 0;
    // True while the tabs are being filled from the document: control events do nothing.
    virtual bool isLoading() const = 0;
    // The control values of every tab into the document.
    virtual void storeControls() = 0;
    // Edit1Change: store the controls, generate, show the result.
    virtual void regenerate() = 0;
    // After a core command that generated: the text, the list of variants, the status bar.
    virtual void showGeneration() = 0;
    // After a core command that changed the document: every tab from the document.
    virtual void loadControls() = 0;
    // The access counters of the status bar, after a level changed.
    virtual void showStatusCounts() = 0;
};

// A page of the main tabs: filled from the document, copied back into it.
class EditorPage : public QWidget
{
    Q_OBJECT
public:
    EditorPage(EditorHost& host, QWidget* parent) : QWidget(parent), m_host(host) {}
    virtual void load(const EditorDocument& document) = 0;
    virtual void store(EditorDocument& document) const = 0;

protected:
    EditorHost& host() const { return m_host; }
    // Regenerates unless the tabs are being filled.
    void regenerate() const
    {
        if (!m_host.isLoading())
            m_host.regenerate();
    }

private:
    EditorHost& m_host;
};

} // namespace examora::editor
