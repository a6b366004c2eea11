#pragma once
// The one way a core reports a failure: a Result holds the value asked for
// or the reason it could not be had, a text for the user. Result<void> is
// the form for a command that gives nothing back but may fail. A result is
// [[nodiscard]]: a reason dropped on the floor is a failure told as success.
//
//   Result<QString> read(...) { if (...) return Failure{tr("...")}; return text; }
//   const Result<QString> text = read(...);
//   if (!text) show(text.reason()); else use(*text);

#include <QString>

#include <optional>
#include <utility>

namespace examora {

// The reason of a failed Result; converts to a Result of any type.
struct Failure
{
    QString reason;
};

template <class T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_reason(std::move(failure.reason)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    const T& operator*() const& { return *m_value; }
    T& operator*() & { return *m_value; }
    const T* operator->() const { return &*m_value; }
    T* operator->() { return &*m_value; }

    // Only when !ok().
    const QString& reason() const { return m_reason; }

private:
    std::optional<T> m_value;
    QString m_reason;
};

template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default; // success
    Result(Failure failure) : m_failed(true), m_reason(std::move(failure.reason)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const QString& reason() const { return m_reason; }

private:
    bool m_failed = false;
    QString m_reason;
};

} // namespace examora
