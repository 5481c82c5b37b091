#pragma once

#include <cctype>
#include <stdexcept>
#include <string>

// The generic error record: a kind and a message. Printed as the type name,
// "<", the capitalized kind, ">: " and the message, e.g. "SSHErr<Auth>: ...".
namespace corvane {

template <class Kind>
class Err : public std::runtime_error {
public:
    Err(std::string typeName, Kind type, std::string kindName, std::string message)
        : std::runtime_error(format(typeName, kindName, message)), type_(type), kindName_(std::move(kindName)),
          message_(std::move(message)) {}

    Kind type() const { return type_; }
    const std::string& kindName() const { return kindName_; }
    const std::string& message() const { return message_; }
    std::string toString() const { return what(); }

    static std::string format(const std::string& typeName, const std::string& kindName, const std::string& message) {
        std::string kind = kindName;
        if (!kind.empty()) kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
        return typeName + "<" + kind + ">: " + message;
    }

private:
    Kind type_;
    std::string kindName_;
    std::string message_;
};

} // namespace corvane
