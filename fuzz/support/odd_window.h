// An editor window whose answers are those of no sensible host.
#pragma once

#include "chance.h"
#include "support/system.h"

namespace zk::fuzz {

/// Refuses now and then, and measures anything from nothing to the ends of the range. The seed decides.
class OddWindow {
public:
    explicit OddWindow(unsigned seed);

    QZ_Window Handle() const { return window_.Handle(); }

private:
    std::intptr_t Answer(std::uint32_t message, void* record);
    std::int32_t AnyLength();

    Chance chance_;
    test::TestWindow window_;
};

} // namespace zk::fuzz
