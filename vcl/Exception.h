#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

// The library's exceptions. A handler that raises one skips its remaining
// steps; the application object reports the message and the loop goes on.
class Exception : public std::runtime_error {
public:
    // A part of the message, in bytes.
    struct Part {
        std::size_t start;
        std::size_t length;
    };

    explicit Exception(const std::string& message, std::optional<Part> quoted = std::nullopt)
        : std::runtime_error(message), message_(message), quoted_(quoted)
    {}
    // The whole message, even where it holds a NUL that what() would stop at.
    const std::string& Message() const { return message_; }
    // Where the message quotes someone's text as it stands (a field's), if
    // it does: shown apart from the sentence's own reading direction.
    const std::optional<Part>& Quoted() const { return quoted_; }

private:
    std::string message_;
    std::optional<Part> quoted_;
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
