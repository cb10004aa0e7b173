// What existing hosts were compiled against. A change to the public header that breaks it does not build.
#include "core/errors.h"
#include "qz/filter.h"

#include <cstddef>

namespace zk {
namespace {

/// A field's offset, given the one in a 32-bit host and the number of pointers and handles before it.
constexpr std::size_t At(std::size_t offsetIn32Bits, std::size_t pointersBefore)
{
    return offsetIn32Bits + pointersBefore * (sizeof(void*) - 4);
}

static_assert(offsetof(HostSettings, version) == At(0, 0));
static_assert(offsetof(HostSettings, documentLocation) == At(4, 0));
static_assert(offsetof(HostSettings, linkBase) == At(8, 1));
static_assert(offsetof(HostSettings, pageWidth) == At(12, 2));
static_assert(offsetof(HostSettings, pageHeight) == At(16, 2));
static_assert(offsetof(HostSettings, leftMargin) == At(20, 2));
static_assert(offsetof(HostSettings, topMargin) == At(22, 2));
static_assert(offsetof(HostSettings, rightMargin) == At(24, 2));
static_assert(offsetof(HostSettings, bottomMargin) == At(26, 2));
static_assert(offsetof(HostSettings, title) == At(28, 2));
static_assert(offsetof(HostSettings, pageColor) == At(32, 3));
static_assert(offsetof(HostSettings, clearedByImport) == At(36, 3));
static_assert(offsetof(HostSettings, exchangeFlags) == At(182, 3));
static_assert(offsetof(HostSettings, furtherLinkBase) == At(194, 3));
static_assert(offsetof(HostSettings, packageLength) == At(206, 4));
static_assert(offsetof(HostSettings, deviceContext) == At(210, 4));
static_assert(offsetof(HostSettings, editorWindow) == At(224, 5));
static_assert(offsetof(HostSettings, protectionFlags) == At(228, 6));
static_assert(offsetof(HostSettings, protectionText) == At(232, 6));
static_assert(offsetof(HostSettings, fieldKeywords) == At(254, 7));
static_assert(offsetof(HostSettings, documentInfo) == At(274, 8));
static_assert(offsetof(HostSettings, customProperties) == At(278, 9));
static_assert(offsetof(HostSettings, protectionString) == At(282, 10));

static_assert(offsetof(QZ_LoadText, position) == At(2, 0));
static_assert(offsetof(QZ_LoadText, stream) == At(10, 0));
static_assert(offsetof(QZ_LoadText, format) == At(18, 1));
static_assert(sizeof(QZ_LoadText) == At(48, 1));

static_assert(sizeof(FilterInfo) == 56);

static_assert(Success == int{QZ_SUCCESS} && ErrBadInput == int{QZ_ERR_BAD_INPUT} &&
              ErrBadDocument == int{QZ_ERR_BAD_DOCUMENT} && ErrOutOfMemory == int{QZ_ERR_OUT_OF_MEMORY} &&
              ErrRead == int{QZ_ERR_READ} && ErrWrite == int{QZ_ERR_WRITE} && ErrInternal == int{QZ_ERR_INTERNAL} &&
              ErrVersion == int{QZ_ERR_VERSION});

} // namespace
} // namespace zk
