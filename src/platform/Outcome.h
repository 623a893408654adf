#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// A failure a person may be told of: the file it concerns (empty when none
// does) and why, in words already translated.
struct Failure {
    QString file;
    QString reason;
};

// What became of a step that gives nothing back: done, or the failure that
// stopped it.
class [[nodiscard]] Outcome {
public:
    Outcome() = default;                                        // done
    Outcome(Failure failure) : m_failure(std::move(failure)) {} // NOLINT: a failure is an outcome

    static Outcome Success() { return {}; }
    static Outcome Failed(const QString& file, const QString& reason) {
        return Failure{file, reason};
    }

    bool Done() const { return !m_failure.has_value(); }
    // Only when not done.
    const Failure& Problem() const { return *m_failure; }
    // Why not done; empty when done.
    QString Reason() const { return m_failure ? m_failure->reason : QString(); }

private:
    std::optional<Failure> m_failure;
};

// A value, or the failure that kept it from being made.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : m_held(std::move(value)) {}           // NOLINT: a value is a result
    Result(Failure failure) : m_held(std::move(failure)) {} // NOLINT: so is a failure

    bool Done() const { return std::holds_alternative<T>(m_held); }
    // Only when done.
    const T& Value() const { return std::get<T>(m_held); }
    T& Value() { return std::get<T>(m_held); }
    // Only when not done.
    const Failure& Problem() const { return std::get<Failure>(m_held); }
    // Why not done; empty when done.
    QString Reason() const { return Done() ? QString() : Problem().reason; }
    Outcome AsOutcome() const { return Done() ? Outcome() : Outcome(Problem()); }

private:
    std::variant<T, Failure> m_held;
};
