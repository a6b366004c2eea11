#pragma once
// How the administrator program ends: by default the event loop is left;
// tests install a handler that only records the request.

#include <functional>

namespace examora::admin {

class ProgramEnd
{
public:
    void request()
    {
        m_requested = true;
        if (m_handler)
            m_handler();
    }
    bool requested() const { return m_requested; }
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

private:
    std::function<void()> m_handler;
    bool m_requested = false;
};

} // namespace examora::admin
