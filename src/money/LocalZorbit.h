#pragma once

#include <memory>

// The local cash ledger of money users whose rewards the game books itself, one object for the whole
// run. For now only its creation; the money work fills it in.
class LocalZorbit {
public:
    // Creates the ledger if there is none.
    static void Init();
    // The ledger; null before Init.
    static LocalZorbit* Instance();
    // Destroys the ledger (end of the run, tests).
    static void Shutdown();

private:
    static std::unique_ptr<LocalZorbit>& Holder();
};
