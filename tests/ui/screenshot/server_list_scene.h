#pragma once

#include <memory>

namespace corvane {
class ServerProvider;
}

// Servers for the server list's screenshots: stores in a temporary data
// directory and a provider whose entries hold statuses parsed from captured
// outputs, one busy and finished, one failed with its error, one connecting
// (nothing connects anywhere: the refresh timer is off).
class ServerListScene {
public:
    ServerListScene();
    ~ServerListScene();
    corvane::ServerProvider* provider();

private:
    struct Data;
    std::unique_ptr<Data> d_;
};
