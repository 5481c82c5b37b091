#pragma once

#include <stdexcept>
#include <string>

namespace corvane {

// A caller passed an invalid argument: the argument's name and what is wrong
// with it. Printed as "Invalid argument (name): message".
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(std::string name, std::string message)
        : std::invalid_argument("Invalid argument (" + name + "): " + message), name_(std::move(name)),
          message_(std::move(message)) {}

    const std::string& name() const { return name_; }
    const std::string& message() const { return message_; }

private:
    std::string name_;
    std::string message_;
};

} // namespace corvane
