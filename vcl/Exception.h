#pragma once

#include <stdexcept>
#include <string>

// The library's exceptions. A handler that raises one skips its remaining
// steps; the application object reports the message and the loop goes on.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
    // The whole message, even where it holds a NUL that what() would stop at.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// Text that is not a number where a number was asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A design that names something the library or the window class does not know.
class EDesignError : public Exception {
public:
    using Exception::Exception;
};

// No display answers to show the windows on; the message says which were tried.
class ENoDisplay : public Exception {
public:
    using Exception::Exception;
};

// A picture that the JPEG library could not decode; the code is the library's own.
class EJPEG : public Exception {
public:
    explicit EJPEG(int code) : Exception("JPEG error #" + std::to_string(code)), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};
