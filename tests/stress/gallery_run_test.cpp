// Random input against a window that holds every control.
#include <gtest/gtest.h>

#include <optional>

#include "tests/stress/gallery.h"
#include "tests/stress/random_user.h"

namespace {

TEST(RandomInputToEveryControl, NeitherCrashesNorHangs) {
    RandomUser user;
    std::optional<Gallery> gallery;
    const auto meddle = [&] {
        if (gallery && user.Luck().OneIn(2)) gallery->Meddle();
    };
    user.Run({.ownGesture = meddle}, [&] {
        gallery.emplace(user.Luck()).Run();
        gallery.reset();
    });
}

}  // namespace
