// What existing hosts were compiled against. A change to the public header that breaks it does not build.
#include "core/errors.h"
#include "qz/filter.h"

#include <cstddef>

namespace zk {
namespace {

/// A field's offset, given the one in a 32-bit host and the number of pointers and handles before it.
constexpr std::size_t At(std::size_t offsetIn32Bits, std::size_t pointersBefore)
{
    // Each pointer or handle before a field moves it by four bytes in a 64-bit build and by none
    // in a 32-bit one. At(8, 1) is 8 + 1 * 4 = 12 with 8-byte pointers and 8 + 1 * 0 = 8 with
    // 4-byte ones. Alignment gaps are not allowed for, so the sum holds only for packed records.
    return offsetIn32Bits + pointersBefore * (sizeof(void*) - 4);
}

// To add a check, take the offset in a 32-bit host and count the pointers and handles that lie
// before the field, not the field itself. documentLocation therefore counts none, and linkBase
// behind it counts one.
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
// Between this field and exchangeFlags lie 146 bytes without a pointer: both count three, and 182
// - 36 is 146 in either build.
static_assert(offsetof(HostSettings, clearedByImport) == At(36, 3));
static_assert(offsetof(HostSettings, exchangeFlags) == At(182, 3));
static_assert(offsetof(HostSettings, furtherLinkBase) == At(194, 3));
// The count rises from three to four here because furtherLinkBase is itself a pointer. A 64-bit
// host finds this field at 206 + 4 * 4 = 222.
static_assert(offsetof(HostSettings, packageLength) == At(206, 4));
static_assert(offsetof(HostSettings, deviceContext) == At(210, 4));
static_assert(offsetof(HostSettings, editorWindow) == At(224, 5));
static_assert(offsetof(HostSettings, protectionFlags) == At(228, 6));
static_assert(offsetof(HostSettings, protectionText) == At(232, 6));
static_assert(offsetof(HostSettings, fieldKeywords) == At(254, 7));
static_assert(offsetof(HostSettings, documentInfo) == At(274, 8));
static_assert(offsetof(HostSettings, customProperties) == At(278, 9));
static_assert(offsetof(HostSettings, protectionString) == At(282, 10));
// All eleven pointers and handles count towards the size, which makes 286 + 11 * 4 = 330 bytes in
// a 64-bit build. That is no multiple of four, so ordinary alignment would break this check.
static_assert(sizeof(HostSettings) == At(286, 11), "a 32-bit host's settings record has 286 bytes");

static_assert(offsetof(QZ_LoadText, position) == At(2, 0));
static_assert(offsetof(QZ_LoadText, stream) == At(10, 0));
// The pointer in stream moves this field from 18 to 22 in a 64-bit build. The 30 bytes from here
// to the end hold no further pointer, as the size grows by the same four.
static_assert(offsetof(QZ_LoadText, format) == At(18, 1));
static_assert(sizeof(QZ_LoadText) == At(48, 1));

// These offsets are plain numbers because they are the same in both builds. GetFilterInfo relies
// on size being first, since it reads the caller's size from the start of the record.
static_assert(offsetof(FilterInfo, size) == 0 && offsetof(FilterInfo, interfaceVersion) == 4 &&
                  offsetof(FilterInfo, oldestInterfaceVersion) == 8 && offsetof(FilterInfo, traits) == 12 &&
                  sizeof(FilterInfo::traits) == 12 && offsetof(FilterInfo, revision) == 24 &&
                  sizeof(FilterInfo::revision) == 2 && offsetof(FilterInfo, reserved) == 26 && sizeof(FilterInfo) == 56,
              "FilterInfo is laid out as the host interface fixes it");

// The messages to the editor window, with what they carry.
static_assert(QZ_MSG_GET_MIN_MAX_INFO == 0x24 && QZ_MSG_PREPARE_MEASURING == 0x491 && QZ_MSG_MEASURE_TEXT == 0x514 &&
              QZ_MSG_SET_LAYOUT_WIDTH == 0x515 && QZ_MSG_LOAD_TEXT == 0x659 && QZ_MSG_GET_NEEDED_SIZE == 0x774);
static_assert(QZ_PREPARE_TEXT_BOXES == 16 && QZ_LAYOUT_FIXED_WIDTH == 21 && QZ_LAYOUT_RESTORE == 11 &&
              QZ_LOAD_FORMAT_STREAM == 10);
// Three sizes of 8 bytes fit before minTrackSize, and five make up the 40 bytes of the whole
// record.
static_assert(sizeof(QZ_Size) == 8 && sizeof(QZ_Rect) == 16 && offsetof(QZ_MinMaxInfo, minTrackSize) == 24 &&
              sizeof(QZ_MinMaxInfo) == 40);

// GetFilterInfo reports this number both as its own version and as the oldest one.
static_assert(QZ_INTERFACE_VERSION == 1800);
static_assert(QZ_EXCHANGE_TITLE == 0x80 && QZ_EXCHANGE_HYPERLINKS == 0x400 && QZ_EXCHANGE_NO_OLE_OBJECTS == 0x10000 &&
              QZ_EXCHANGE_FIELDS == 0x80000 && QZ_EXCHANGE_DOCUMENT_INFO == 0x2000000 &&
              QZ_EXCHANGE_BOOKMARKS == 0x4000000 && QZ_EXCHANGE_CUSTOM_PROPERTIES == 0x8000000 &&
              QZ_EXCHANGE_PROTECTION == 0x10000000);
// The rights fill the ten low bits, 0x3FF, and the three named here lie within them. The two flags
// about the text take the next bits, 0x400 and 0x800, so masking with QZ_PROTECT_RIGHTS removes
// them.
static_assert(QZ_PROTECT_FORMS == 0x2 && QZ_PROTECT_FREE_EDITING == 0x20 && QZ_PROTECT_FREE_FORMATTING == 0x100 &&
              QZ_PROTECT_RIGHTS == 0x3FF && QZ_PROTECT_TEXT_IS_STRING == 0x400 &&
              QZ_PROTECT_TEXT_IS_NO_PASSWORD == 0x800);
// Both marks lie above the 24 bits of an RGB value, so no plain colour can equal one of them.
static_assert(QZ_PAGE_COLOR_NONE == 0x80000000u && QZ_PAGE_COLOR_WINDOW == 0x40000000u);

// The result codes, and the library's own by them.
static_assert(QZ_SUCCESS == 0 && QZ_ERR_BAD_INPUT == 1 && QZ_ERR_BAD_DOCUMENT == 2 && QZ_ERR_OUT_OF_MEMORY == 3 &&
              QZ_ERR_READ == 4 && QZ_ERR_WRITE == 5 && QZ_ERR_INTERNAL == 9 && QZ_ERR_VERSION == 10);
// The exported functions return the library's code to the host as a number, without a table
// between them, so each pair has to be equal.
static_assert(Success == int{QZ_SUCCESS} && ErrBadInput == int{QZ_ERR_BAD_INPUT} &&
              ErrBadDocument == int{QZ_ERR_BAD_DOCUMENT} && ErrOutOfMemory == int{QZ_ERR_OUT_OF_MEMORY} &&
              ErrRead == int{QZ_ERR_READ} && ErrWrite == int{QZ_ERR_WRITE} && ErrInternal == int{QZ_ERR_INTERNAL} &&
              ErrVersion == int{QZ_ERR_VERSION});

} // namespace
} // namespace zk
