// Lets a test compare how an action failed.
#pragma once

#include "core/errors.h"

namespace zk::test {

/// The code with which a conversion would end that ran this action.
template <class Action>
ErrorCode ErrorOf(Action&& action)
{
    try {
        action();
        return Success;
    } catch (...) {
        return CurrentErrorCode();
    }
}

} // namespace zk::test
