#pragma once

#include <QString>

#include <exception>
#include <string>

namespace tiko {

// Content and stored-data errors. Each carries the fixed message that the
// program shows or logs; `what()` is the same text in UTF-8.
class TikoError : public std::exception {
public:
    explicit TikoError(QString message);
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// Malformed input: bad JSON, an unknown name, a pool that cannot make a question.
class FormatError : public TikoError {
public:
    using TikoError::TikoError;
};

// A JSON value of the wrong type.
class TypeError : public TikoError {
public:
    using TikoError::TikoError;
};

// A number outside what is possible (an empty range, n < 1 for a draw).
class RangeError : public TikoError {
public:
    using TikoError::TikoError;
};

// A caller passed something that makes no sense.
class ArgumentError : public TikoError {
public:
    using TikoError::TikoError;
};

// A service that was used before anything provided it.
class UnimplementedError : public TikoError {
public:
    using TikoError::TikoError;
};

// A platform service that did not answer in time.
class TimeoutError : public TikoError {
public:
    using TikoError::TikoError;
};

// Work given up before it finished, because its result was no longer wanted.
class CancelledError : public TikoError {
public:
    using TikoError::TikoError;
};

// The text of any exception, for error views and log lines.
QString errorText(const std::exception_ptr& error);

} // namespace tiko
