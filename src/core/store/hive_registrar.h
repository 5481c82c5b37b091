#pragma once

// Registers the adapters of every record and enumeration the app keeps in
// its boxes, under their fixed type ids. Must run before the first box opens:
// entries of an unregistered type cannot be read. Safe to call again.
namespace corvane {

class HiveRegistrar {
public:
    static void registerAdapters();
};

} // namespace corvane
