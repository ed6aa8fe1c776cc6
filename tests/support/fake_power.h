/*
 * Swaps the program's power request for a recorder that answers with `accepts`, and puts the
 * previous one back at the end.
 */
#pragma once

#include <vector>

#include "app/runtime/power.h"

// While it exists, power requests are written down here instead of being made.
class FakePower {
public:
    struct Request {
        PowerAction kind;
        bool force;

        bool operator==(const Request&) const = default;
    };

    FakePower()
        : previous(ReplacePowerRequest([this](PowerAction kind, bool force) {
              requests.push_back({kind, force});
              return accepts;
          })) {}
    ~FakePower() { ReplacePowerRequest(previous); }
    FakePower(const FakePower&) = delete;
    FakePower& operator=(const FakePower&) = delete;

    std::vector<Request> requests;
    bool accepts = true;

private:
    // Declared last, so that `requests` and `accepts` exist before the recorder is installed.
    PowerRequest previous;
};
