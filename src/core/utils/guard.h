#pragma once

#include <QCoroTask>

#include <exception>

// The top-level guard: work that nobody waits for must not take the program down. A
// failure that escapes it is written to the log under "runZonedGuarded" and the
// program goes on.
namespace Guard {

void reportEscaped(const std::exception_ptr &error);

// Runs a coroutine that nobody awaits; its failure goes to the log instead of vanishing.
void spawn(QCoro::Task<> task);

// Runs a callable (a slot body, a handler) and logs whatever it throws.
template<class F>
void run(F &&body) noexcept
{
    try {
        std::forward<F>(body)();
    } catch (...) {
        reportEscaped(std::current_exception());
    }
}

} // namespace Guard
