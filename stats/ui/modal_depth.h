#pragma once
// The message boxes and dialogs a window has open: no loading pass runs while
// one of them is.

#include <QScopeGuard>

namespace examora::stats {

class ModalDepth
{
public:
    bool anyOpen() const { return m_depth > 0; }

    // Runs `show`, which opens a message box or dialog, counting it as open.
    template <typename Show> auto run(Show show)
    {
        ++m_depth;
        const auto closed = qScopeGuard([this] { --m_depth; });
        return show();
    }

private:
    int m_depth = 0;
};

} // namespace examora::stats
