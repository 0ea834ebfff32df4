#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace tessaly {

// What went wrong, returned in place of a value: `return Failure{message};`.
template <class E>
struct Failure {
    E error;
};
template <class E>
Failure(E) -> Failure<E>;

// The outcome of an operation that can fail: true on success, when it holds the value (none for
// Result<void>); otherwise error() says what went wrong, in words for the user. Unlike an
// optional error, it reads the right way round: `if (!written) report(written.error());`.
template <class T, class E = QString>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure<E> failure) : error_(std::move(failure.error)) {}

    explicit operator bool() const { return value_.has_value(); }

    // The value of a success; asking a failure for it throws std::bad_optional_access.
    const T& value() const& { return value_.value(); }
    T&& value() && { return std::move(value_).value(); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    // The error of a failure; asking a success for it throws std::bad_optional_access.
    const E& error() const { return error_.value(); }

private:
    std::optional<T> value_;
    std::optional<E> error_;
};

template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(Failure<E> failure) : error_(std::move(failure.error)) {}

    explicit operator bool() const { return !error_.has_value(); }
    const E& error() const { return error_.value(); }

private:
    std::optional<E> error_;
};

}  // namespace tessaly
