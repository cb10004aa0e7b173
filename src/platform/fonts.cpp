/*
 * Hands out the provider last set, of which only the address is kept, or else the system's fonts.
 */
#include "platform/fonts.h"

#include <atomic>

namespace zk::platform {
namespace {

std::atomic<const FontProvider*> replacement = nullptr;

} // namespace

const FontProvider& Fonts()
{
    const FontProvider* provider = replacement;
    return provider ? *provider : SystemFonts();
}

void UseFonts(const FontProvider& provider)
{
    replacement = &provider;
}

} // namespace zk::platform
